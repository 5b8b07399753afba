/*
 * Shows the built share as a bar that fades in, holds and fades out again. Init builds three
 * tweens once; ShowProgress, HideProgress and SetProgress then only restart or pause them, so Init
 * has to come first. SetProgress either sets the bar at once or lets a background run ahead of the
 * slider, with the text read from the slider as it moves.
 */
#include "game/director/stage_progress_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/director/stage_progress.h"
#include "game/ui/string_manager.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kHoldTime = 10;
// The punch comes as the stars arrive.
constexpr float kPunchDelay = 1.4f;
constexpr float kPunchTime = 0.5f;
constexpr int kPunchVibration = 5;
// The background fills first, and the slider then follows it.
constexpr float kLeadTime = 0.25f;
constexpr float kSlideTime = 0.5f;

}  // namespace

void StageProgressUI::Declare(Fields& f) {
  f("slider", _slider);
  f("sliderBackground", _sliderBackground);
  f("slideImage", _slideImage);
  f("progressGroup", _progressGroup);
  f("progressTransform", _progressTransform);
  f("currentImage", _currentImage);
  f("nextImage", _nextImage);
  f("progressText", _progressText);
  f("progressStageSprites", _progressStageSprites);
  f("commingsoonSprite", _commingsoonSprite);
  f("progressText100", progressText100);
}

void StageProgressUI::Validate() const {
  Require(_slider && _sliderBackground && _slideImage && _progressGroup && _progressTransform &&
              _currentImage && _nextImage && _progressText,
          "needs every one of its parts");
}

void StageProgressUI::Init() {
  CanvasGroup& group = *_progressGroup;
  const auto thenHoldAndFadeOut = [&group](Tween sequence) {
    return sequence.AppendInterval(kHoldTime).Append(group.Fade(0, kFadeTime).From(Vec4(1))).Kept().Pause();
  };
  // Runs for 11 s: 0.5 in, 10 held, 0.5 out. Its twin below starts at the hold and takes 10.5 s.
  _fadeInAndOut = thenHoldAndFadeOut(Tween::Sequence(*this).Append(group.Fade(1, kFadeTime).From(Vec4(0))));
  _holdAndFadeOut = thenHoldAndFadeOut(Tween::Sequence(*this));

  Object& bar = _progressTransform->Owner();
  _punch =
      Tween::Sequence(*this)
          .Insert(kPunchDelay, Tween::MoveLocal(bar, {0, 2.5f, 0}, kPunchTime).AsPunch(kPunchVibration, 1))
          .Insert(kPunchDelay, Tween::PunchScale(bar, Vec3(0.1f), kPunchTime, kPunchVibration))
          .Kept();
  // Also pauses `_punch`, which is built without the Pause that the two fades get.
  HideProgress();
}

void StageProgressUI::ShowProgress() {
  // A fully visible bar only has its hold started over, so it doesn't blink. At a partial alpha it
  // fades in again from 0. The other sequence is paused first, as both drive the same alpha.
  const bool isShown = _progressGroup->alpha >= 1;
  (isShown ? _fadeInAndOut : _holdAndFadeOut).Pause();
  (isShown ? _holdAndFadeOut : _fadeInAndOut).Restart();
}

void StageProgressUI::HideProgress() {
  // Paused before alpha is cleared, or a running fade would write it again.
  for (const Tween tween : {_fadeInAndOut, _holdAndFadeOut, _punch}) tween.Pause();
  _progressGroup->alpha = 0;
}

void StageProgressUI::SetStage(int stageIndex) {
  const auto iconOf = [this](int stage) {
    // With three sprites, stage 2 shows the last of them as current and `_commingsoonSprite` as
    // next.
    return stage < std::ssize(_progressStageSprites) ? _progressStageSprites[stage] : _commingsoonSprite;
  };
  const std::vector<Color>& colors = GameUi().stageGaugeColors;
  if (stageIndex < std::ssize(colors)) _slideImage->color = colors[stageIndex];
  _currentImage->sprite = iconOf(stageIndex);
  _nextImage->sprite = iconOf(stageIndex + 1);
}

void StageProgressUI::SetProgress(float value, bool isUseTween, float delay) {
  // A tween left from an earlier call would pull the bar back towards its old value.
  Tween::KillAll(*_slider);
  Tween::KillAll(*_sliderBackground);
  if (!isUseTween) {
    _slider->SetValue(value);
    _sliderBackground->fillAmount = value;
    return WriteResult();
  }
  ShowProgress();
  _punch.Restart();
  // With a delay of 1 the background fills from 1 to 1.25 s and the slider from 1.25 to 1.75 s.
  _sliderBackground->FillTo(value, kLeadTime).After(delay);
  _slider->ValueTo(value, kSlideTime)
      .Eased(Ease::Linear)
      .After(delay + kLeadTime)
      .OnUpdate([this] { WritePercent(); })
      .OnComplete([this] { WriteResult(); });
}

Object& StageProgressUI::GetCurrentImageTransform() const { return _currentImage->Owner(); }

void StageProgressUI::WritePercent() {
  // Reads the slider and not the target, so the number counts along: at 0.5 it is "50 / 100".
  TMP_IntegerText::SetText(*_progressText, ToPercent(_slider->Value()), {}, progressText100);
}

void StageProgressUI::WriteResult() {
  // Used only once the bar has settled; while it still counts, the text stays a number.
  ToPercent(_slider->Value()) >= kOpenPercent ? StringManager::Localize(*_progressText, "Max")
                                              : WritePercent();
}
