/*
 * Registers the director's component types with a scene in a single call, from the game director
 * and its stages to the guide, the touch input and small visual helpers. A type can be named in
 * these lists only if a header above declares it; Manager and AppInfomation come from
 * device_facts.h.
 */
#include "game/director/components.h"

#include "game/director/analytics_manager.h"
#include "game/director/device_facts.h"
#include "game/director/follow_camera.h"
#include "game/director/game_manager.h"
#include "game/director/guide_manager.h"
#include "game/director/guide_text.h"
#include "game/director/scene_helpers.h"
#include "game/director/sound_manager.h"
#include "game/director/stage_progress_ui.h"
#include "game/director/touch_manager.h"
#include "game/director/transition_manager.h"

void RegisterDirectorComponents(Scene& scene) {
  scene.Register<GameManager, Stage, FollowCamera, SoundManager, AnalyticsManager, TransitionManager>();
  scene.Register<GuideManager, GuideData, StageGuide, GuideArrow, GuideText, StageProgressUI>();
  scene.Register<TouchManager, Manager, AppInfomation>();
  scene.Register<FollowTarget, LookAtTheCamera, WorldRotation, AppearanceAnimation, CheckAnimation,
                 ParticleSystemAutoDestroy>();
}
