/*
 * Init copies the settings and puts both screens into their hidden state, and must come before any
 * show. The full screen is driven by one routine, "Fade", and a flag that holds where it is
 * heading; the partial one is simply switched on and off, with a "Spin" routine for its icon. The
 * full screen takes precedence: showing it hides the partial one, which then refuses to show.
 */
#include "foundation/ui/simple_loading_view.h"

#include <cmath>

#include "engine/core/time.h"

namespace Velquin::Util {

void SimpleLoadingSettings::FullOfScreen::Declare(Fields& f) {
  f("dimdColor", DimdColor);
  f("thumbnail", Thumbnail);
  f("duration_show", Duration_show);
  f("duration_hide", Duration_hide);
}

void SimpleLoadingSettings::PartsOfScreen::Declare(Fields& f) {
  f("dimdColor", DimdColor);
  f("loadingIcon", LoadingIcon);
  f("directingStyle", DirectingStyle);
  f("directingSpeed", DirectingSpeed);
}

void SimpleLoadingSettings::Declare(Fields& f) {
  f("fullOfScreen", FullOfScreenInfo);
  f("partsOfScreen", PartsOfScreenInfo);
}

void SimpleLoadingView::ScreenInfo::Declare(Fields& f) {
  f("group", group);
  f("dimd", dimd);
  f("thumbnail", thumbnail);
}

void SimpleLoadingView::Declare(Fields& f) {
  f("fullOfScreen", _fullOfScreen);
  f("partsOfScreen", _partsOfScreen);
}

// Init and Self() use these references without checking them.
void SimpleLoadingView::Validate() const {
  for (const ScreenInfo& screen : {_fullOfScreen, _partsOfScreen}) {
    Require(screen.group && screen.dimd && screen.thumbnail,
            "each screen needs a group, a dimd and a thumbnail");
  }
}

void SimpleLoadingView::Init(const SimpleLoadingSettings& settings) {
  _settings = settings;
  // Filled in here because FadeFullScreen reads the section unchecked. The partial section may
  // stay empty, which leaves that screen's look as it was built and its icon still.
  if (!_settings.FullOfScreenInfo) _settings.FullOfScreenInfo = SimpleLoadingSettings::FullOfScreen{};
  const SimpleLoadingSettings::FullOfScreen& full = *_settings.FullOfScreenInfo;
  _fullOfScreen.group->alpha = 0;
  _fullOfScreen.dimd->color = full.DimdColor;
  _fullOfScreen.thumbnail->sprite = full.Thumbnail;
  _fullOfScreen.thumbnail->Owner().SetActive(full.Thumbnail != nullptr);
  _fullOfScreen.Self().SetActive(false);

  if (const auto& parts = settings.PartsOfScreenInfo) {
    _partsOfScreen.dimd->color = parts->DimdColor;
    // Without an icon of its own the screen keeps the sprite it has, whereas a missing full screen
    // thumbnail is switched off.
    if (parts->LoadingIcon) _partsOfScreen.thumbnail->sprite = parts->LoadingIcon;
  }
  _partsOfScreen.Self().SetActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(const Action& doneCallback) {
  HidePartsOfScreen();
  FadeFullScreen(true, doneCallback);
}

void SimpleLoadingView::FadeFullScreen(bool shows, const Action& doneCallback) {
  // The flag turns before anything else runs, so a callback that asks for the state sees the new
  // goal. A repeated request calls back at once, even while the first fade is still under way.
  if (std::exchange(_isVisibleFull, shows) == shows) {
    if (doneCallback) doneCallback();
    return;
  }
  // The replaced fade's callback may itself start a fade, which then replaces this one.
  StopRoutine("Fade");
  RunOnce(_doneCallback);
  // Either test shows that the old callback began another fade. The flag alone would miss a
  // callback that hides and then shows again, which ends on the same value with a new fade
  // running. This request then counts as replaced, and its own callback comes now.
  if (_isVisibleFull != shows || IsRoutineRunning("Fade")) {
    if (doneCallback) doneCallback();
    return;
  }
  _doneCallback = doneCallback;
  const SimpleLoadingSettings::FullOfScreen& full = *_settings.FullOfScreenInfo;
  StartRoutine("Fade", Co_ChangeFullScreenAlpha(shows, shows ? full.Duration_show : full.Duration_hide));
}

Routine SimpleLoadingView::Co_ChangeFullScreenAlpha(bool shows, float duration) {
  if (shows) _fullOfScreen.Self().SetActive(true);
  // Starting from the present alpha avoids a jump when a fade is turned round: a hide that
  // interrupts a show at 0.4 goes from 0.4 to 0, over the full hide duration. A duration of 0
  // skips the loop, and with it the division.
  const float begin = _fullOfScreen.group->alpha;
  const float end = shows ? 1 : 0;
  for (float timer = 0; timer < duration; timer += Time::Delta()) {
    _fullOfScreen.group->alpha = std::lerp(begin, end, timer / duration);
    co_await NextFrame();
  }
  _fullOfScreen.group->alpha = end;
  _fullOfScreen.Self().SetActive(shows);
  // Comes last, since the callback may start the opposite fade, whose state the lines above would
  // otherwise overwrite.
  RunOnce(_doneCallback);
}

void SimpleLoadingView::ShowPartsOfScreen() {
  if (_isVisibleFull || IsVisiblePartsOfScreen()) return;
  _partsOfScreen.Self().SetActive(true);
  Object& icon = _partsOfScreen.thumbnail->Owner();
  // The last spin stopped at whatever angle it had reached, so the icon is set upright again.
  icon.SetLocalScale(Vec3(1));
  icon.SetLocalRotation(kNoRotation);
  const auto& parts = _settings.PartsOfScreenInfo;
  if (parts && parts->DirectingStyle == EPartsOfScreenIconDirectingStyle::Rotation)
    StartRoutine("Spin", Spin(parts->DirectingSpeed));
}

void SimpleLoadingView::HidePartsOfScreen() {
  StopRoutine("Spin");
  _partsOfScreen.Self().SetActive(false);
}

Routine SimpleLoadingView::Spin(float turnsPerSecond) {
  for (float angle = 0;;) {
    // Negative angles turn clockwise: at 1 turn a second and a frame of 0.02 s, each step is -7.2
    // degrees. The remainder keeps the angle small however long the wait lasts.
    angle = std::fmod(angle - 360 * turnsPerSecond * Time::Delta(), 360.0f);
    _partsOfScreen.thumbnail->Owner().SetLocalRotation(Euler({0, 0, angle}));
    co_await NextFrame();
  }
}

}  // namespace Velquin::Util
