/*
 * Covers the screen in two ways: panels and icons that slide in from both sides, and a canvas
 * group that fades. The tweens run on after the call returns. Sliding is guarded by the left panel
 * and fading by the canvas group, so neither holds up the other.
 */
#include "game/director/transition_manager.h"

#include "engine/assets/fields.h"
#include "engine/ui/widget.h"
#include "game/director/singletons.h"

namespace {

constexpr float kOpenOffset = 550;

struct Swing {
  float delay;
  float angle;
  float seconds;
};
// The delays count from the call, as all six tweens are created at once. From 0.5 on, each swing
// starts as the one before ends, and the decoration rests at 1.0 seconds, whatever time the panels
// take.
constexpr Swing kClosingSwings[] = {{0, 12, 0.25f},   {0.5f, -12, 0.1f}, {0.6f, 7, 0.1f},
                                    {0.7f, -3, 0.1f}, {0.8f, 1, 0.1f},   {0.9f, 0, 0.1f}};
constexpr Swing kOpeningSwing{0, -12, 0.25f};

void Play(Object& decoration, const Swing& swing) {
  Tween::RotateLocal(decoration, {0, 0, swing.angle}, swing.seconds).After(swing.delay);
}

void SlideIn(Widget& part, float x, float time) {
  part.Owner().SetActive(true);
  Tween::MoveLocal(part.Owner(), Tween::X, x, time);
}

// The part is switched off only when it is out of sight. The callback refers to it, so it must
// outlive the slide.
void SlideOut(Widget& part, float x, float time) {
  Tween::MoveLocal(part.Owner(), Tween::X, x, time).OnComplete([&part] { part.Owner().SetActive(false); });
}

}  // namespace

void TransitionManager::Declare(Fields& f) {
  f("leftTransfom", _leftTransfom);
  f("rightTransfom", _rightTransfom);
  f("leftIconTransfom", _leftIconTransfom);
  f("rightIconTransfom", _rightIconTransfom);
  f("rightDecoTransfom", _rightDecoTransfom);
  f("fadeCanvasGroup", _fadeCanvasGroup);
  f("transitionTime", transitionTime);
}

void TransitionManager::Validate() const {
  Require(_leftTransfom && _rightTransfom && _leftIconTransfom && _rightIconTransfom && _rightDecoTransfom &&
              _fadeCanvasGroup,
          "needs both panels, both icons, the decoration and the fade");
}

void TransitionManager::OnCreate() { Singletons::transitionManager = Instance(); }

void TransitionManager::TransitionClose(float time) {
  // All four slides start together and last equally long, so the left panel speaks for them.
  if (Tween::IsTweening(_leftTransfom->Owner())) return;
  // An icon 200 wide stops at 100 on the left and -100 on the right.
  const float halfIcon = _leftIconTransfom->Size().x / 2;
  SlideIn(*_leftTransfom, 0, time);
  SlideIn(*_rightTransfom, 0, time);
  SlideIn(*_leftIconTransfom, halfIcon, time);
  SlideIn(*_rightIconTransfom, -halfIcon, time);
  for (const Swing& swing : kClosingSwings) Play(*_rightDecoTransfom, swing);
}

void TransitionManager::TransitionOpen(float time) {
  if (Tween::IsTweening(_leftTransfom->Owner())) return;
  SlideOut(*_leftTransfom, -kOpenOffset, time);
  SlideOut(*_rightTransfom, kOpenOffset, time);
  SlideOut(*_leftIconTransfom, -kOpenOffset, time);
  SlideOut(*_rightIconTransfom, kOpenOffset, time);
  Play(*_rightDecoTransfom, kOpeningSwing);
}

void TransitionManager::FadeOut(float timer) {
  if (Tween::IsTweening(*_fadeCanvasGroup)) return;
  _fadeCanvasGroup->alpha = 0;
  // Touches are blocked from the start of this fade until a later FadeIn has finished.
  _fadeCanvasGroup->blocksRaycasts = true;
  _fadeCanvasGroup->Fade(1, timer);
}

void TransitionManager::FadeIn(float timer) {
  if (Tween::IsTweening(*_fadeCanvasGroup)) return;
  _fadeCanvasGroup->alpha = 1;
  _fadeCanvasGroup->Fade(0, timer).OnComplete([group = _fadeCanvasGroup] { group->blocksRaycasts = false; });
}
