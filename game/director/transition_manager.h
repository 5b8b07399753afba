#pragma once

#include "game/director/singleton.h"

class CanvasGroup;
class Widget;

// The curtain that hides the game while the world behind it changes. Nothing reports its end: callers wait
// out the time themselves. A call while it is still moving is ignored.
class TransitionManager : public Singleton<TransitionManager> {
 public:
  void TransitionClose() { TransitionClose(transitionTime); }
  void TransitionClose(float time);
  void TransitionOpen() { TransitionOpen(transitionTime); }
  void TransitionOpen(float time);

  void FadeOut() { FadeOut(transitionTime); }
  void FadeOut(float timer);
  void FadeIn() { FadeIn(transitionTime); }
  void FadeIn(float timer);

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

  float transitionTime = 0.5f;

 private:
  Ref<Widget> _leftTransfom;
  Ref<Widget> _rightTransfom;
  Ref<Widget> _leftIconTransfom;
  Ref<Widget> _rightIconTransfom;
  Ref<Object> _rightDecoTransfom;
  Ref<CanvasGroup> _fadeCanvasGroup;
};
