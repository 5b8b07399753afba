/*
 * Keeps track of the mounted view and looks up child objects by path, logging an error when given
 * null.
 */
#include "foundation/ui/ui_base.h"

namespace Velquin::UIv2 {

bool AssignHelper::MountUI(IClickEventable* view) {
  if (!view) {
    Log::Error("[Velquin.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
    return false;
  }
  Get()._mountedScript = view;
  return true;
}

void AssignHelper::UnmountUI(const IClickEventable* view) {
  // If B has replaced A, a late unmount of A leaves B mounted.
  if (Mounted() == view) Get()._mountedScript = nullptr;
}

Object* UIComponentUtil::FindChild(const Object* self, std::string_view path) {
  if (self) return self->FindChild(path);
  Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
  return nullptr;
}

}  // namespace Velquin::UIv2
