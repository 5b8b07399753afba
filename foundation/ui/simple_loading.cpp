/*
 * Static calls are passed on to a single view, which View() makes from a prefab when first needed
 * and then keeps in the facility. Showing and hiding both go through View(), so even a hide can
 * create it. The two visibility queries read the stored reference directly. Failures are logged,
 * and a caller that waits for a callback still gets it.
 */
#include "foundation/ui/simple_loading.h"

#include "foundation/ui/simple_loading_view.h"
#include "foundation/util/object_util.h"

namespace Velquin::Util {

SimpleLoadingView* SimpleLoading::View() {
  const auto settings = Assets::Get().TryLoad<SimpleLoadingSettings>(SettingsPath);
  if (!settings) Log::Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
  Ref<SimpleLoadingView>& view = Get()._view;
  if (view) return view;

  const Prefab prefab = TryLoadPrefab("SimpleLoadingView");
  // view refers to the stored member, so this also caches the result. After a failure it stays
  // null and the next call tries again.
  view = prefab ? ObjectUtil::Instantiate<SimpleLoadingView>(prefab.Get()) : nullptr;
  if (!view) {
    Log::Error("[SimpleLoading.InitView] {}",
               prefab ? "뷰 생성에 실패했습니다." : "뷰 프리팹을 로드하지 못했습니다.");
    return nullptr;
  }
  Scene::Get().KeepAcrossLoads(view->Owner());
  // Missing settings are not fatal: the view then starts with the defaults. It takes settings only
  // here, when it is made.
  view->Init(settings ? *settings : SimpleLoadingSettings());
  return view;
}

void SimpleLoading::ShowFullOfScreen(const Action& doneCallback) {
  if (SimpleLoadingView* view = View()) return view->ShowFullOfScreen(doneCallback);
  // Without a view there is no fade to wait for, so the caller goes on at once.
  if (doneCallback) doneCallback();
}

void SimpleLoading::HideFullOfScreen(const Action& doneCallback) {
  if (SimpleLoadingView* view = View()) return view->HideFullOfScreen(doneCallback);
  if (doneCallback) doneCallback();
}

void SimpleLoading::ShowPartsOfScreen() {
  if (SimpleLoadingView* view = View()) view->ShowPartsOfScreen();
}

void SimpleLoading::HidePartsOfScreen() {
  if (SimpleLoadingView* view = View()) view->HidePartsOfScreen();
}

bool SimpleLoading::IsVisibleFullOfScreen() { return Get()._view && Get()._view->IsVisibleFullOfScreen(); }
bool SimpleLoading::IsVisiblePartsOfScreen() { return Get()._view && Get()._view->IsVisiblePartsOfScreen(); }

}  // namespace Velquin::Util
