/*
 * Gathers the library's long-lived facilities into one struct and declares the function that
 * registers its basic components with a scene.
 */
#pragma once

#include "foundation/localize/font_manager.h"
#include "foundation/localize/locale_helper.h"
#include "foundation/ui/simple_loading.h"
#include "foundation/ui/ui_base.h"
#include "foundation/util/frame_helper.h"
#include "foundation/util/prefab_loader.h"
#include "foundation/util/scene_util.h"

namespace Velquin {

// What the library keeps for as long as the program runs.
struct Foundation {
  // The members are constructed in the order written here and destroyed in reverse.
  Localize::FontManager fontManager;
  Localize::LocaleHelper localeHelper;
  UIv2::AssignHelper assignHelper;
  Util::FrameHelper frameHelper;
  Util::PrefabLoader prefabLoader;
  Util::SceneUtil sceneUtil;
  Util::SimpleLoading simpleLoading;
};

}  // namespace Velquin

class Scene;
void RegisterFoundationComponents(Scene& scene);
