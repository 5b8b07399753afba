/*
 * Makes the library's basic component types known to a scene, in a single Register call.
 */
#include "foundation/foundation.h"

#include "engine/scene/scene.h"
#include "foundation/ui/simple_loading_view.h"

void RegisterFoundationComponents(Scene& scene) {
  using namespace Velquin;
  scene.Register<Localize::FontChangeListener, UIv2::UIBase, Util::SimpleLoadingView,
                 Util::SimpleLoadingTestMain>();
}
