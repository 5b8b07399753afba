#pragma once

#include <string_view>

#include "engine/core/facility.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

class Button;
class Toggle;

namespace Velquin::UIv2 {

// A view that hears of all its buttons in one place, and of all its toggles in another.
class IClickEventable {
 public:
  virtual ~IClickEventable() = default;
  virtual void OnButtonEvent(Button& button) = 0;
  virtual void OnToggleEvent(Toggle& toggle) = 0;
};

class UIBase : public Component, public IClickEventable {
 public:
  void OnButtonEvent(Button&) override {}
  void OnToggleEvent(Toggle&) override {}
};

// Remembers the one view that is mounted. A view unmounts itself before it goes.
class AssignHelper : public Facility<AssignHelper> {
 public:
  AssignHelper() = default;

  // In place of any other. False for null.
  static bool MountUI(IClickEventable* view);
  static void UnmountUI(const IClickEventable* view);
  static IClickEventable* Mounted() { return Get()._mountedScript; }

 private:
  IClickEventable* _mountedScript = nullptr;
};

// Searches by a relative path, with an error that names the path.
namespace UIComponentUtil {

Object* FindChild(const Object* self, std::string_view path);

// A child that lacks the component is no error.
template <class T>
T* FindComponent(const Object* self, std::string_view path) {
  if (const Object* child = self ? self->FindChild(path) : nullptr) return child->Find<T>();
  Log::Error("[UIv2.UIComponentUtil.FindComponent<{}>] 오브젝트를 찾지 못했습니다. path: {}",
             TypeName(typeid(T)), path);
  return nullptr;
}

template <class T>
T* FindComponent(const Component* self, std::string_view path) {
  return FindComponent<T>(self ? &self->Owner() : nullptr, path);
}

}  // namespace UIComponentUtil
}  // namespace Velquin::UIv2
