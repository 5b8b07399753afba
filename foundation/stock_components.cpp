/*
 * Adds the movers, camera control, scrolling, particles and other interface components to a
 * scene's known types. None of them is covered by RegisterFoundationComponents, so a scene that
 * wants both sets needs both calls.
 */
#include "foundation/stock_components.h"

#include "engine/scene/scene.h"
#include "foundation/tween/camera_controller.h"
#include "foundation/tween/simple_transformer.h"
#include "foundation/tween/simple_transformer2.h"
#include "foundation/ui/currency_effector.h"
#include "foundation/ui/fitting.h"
#include "foundation/ui/mesh_effects.h"
#include "foundation/ui/snap_scroll_view.h"
#include "foundation/ui/sprite_animator.h"
#include "foundation/ui/ui_mono.h"
#include "foundation/ui/ui_particle.h"
#include "foundation/util/ui_extensions.h"

void RegisterStockComponents(Scene& scene) {
  using namespace Velquin;
  // SimpleTransformer finds its poses through SimpleTransformInfo components, so the two belong
  // together.
  scene.Register<Util::SimpleTF::SimpleTransformInfo, Util::SimpleTF::SimpleTransformer,
                 Util::SimpleTF::SimpleTransformer2>();
  // The controller reads a pose's field of view from CameraInfo when there is one.
  scene.Register<Util::SimpleCC::CameraInfo, Util::SimpleCC::CameraController>();
  scene.Register<Util::SimpleRotation, Util::SpriteImport, Util::SpriteAnimator, Util::RawImage>();
  scene
      .Register<UI::CurrencyParticle, UI::CurrencyEffector, UI::SnapScrollView, UI::FastButton, UI::UIMono>();
  scene.Register<UI::UISimpleRectMatchScaler, UI::UISimpleRotation, UI::UISimpleScaler>();
  scene
      .Register<UI::Util::SafeAreaFitter, UI::Util::UIParticle, UI::Util::UIGradient, UI::Util::SpriteFlip>();
}
