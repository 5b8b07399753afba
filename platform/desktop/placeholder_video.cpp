/*
 * Shows a card that plays the part of a video and reports whether it was watched to the end. Show
 * creates it and hands over the callback, OnFrame runs the countdown, and both the countdown and
 * the close button end in Close, with true and false respectively.
 */
#include "platform/desktop/placeholder_video.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void PlaceholderVideo::Show(std::function<void(bool)> closed) {
  Scene& scene = Scene::Get();
  scene.Register<PlaceholderVideo>();
  Object& card = scene.Instantiate(*scene.LoadPrefab("prefabs/ads/placeholder_video"));
  scene.KeepAcrossLoads(card);
  card.Find<PlaceholderVideo>()->_closed = std::move(closed);
}

void PlaceholderVideo::Declare(Fields& f) {
  f("title", _title);
  f("message", _message);
  f("countdown", _countdown);
  f("progress", _progress);
  f("close", _close);
}

void PlaceholderVideo::Validate() const {
  Require(_title && _message && _countdown && _progress && _close,
          "it needs a title, a message, a countdown, a progress and a close");
}

void PlaceholderVideo::OnCreate() {
  _close->onClick.Subscribe(this, [this] { Close(false); });
  if (!localize) return;
  localize(*_title, "Placeholder_Video");
  localize(*_message, "Placeholder_Video_Message");
}

void PlaceholderVideo::OnFrame() {
  if (Engine::Get().HasFocus()) _secondsLeft -= Time::UnscaledDelta();
  if (_secondsLeft <= 0) return Close(true);
  // Rounded up, so 2.4 seconds left reads 3, and 0 is never shown.
  _countdown->SetText(std::to_string(std::lround(std::ceil(_secondsLeft))));
  _progress->fillAmount = _secondsLeft / kSeconds;
}

void PlaceholderVideo::Close(bool wasWatched) {
  Owner().SetActive(false);
  Owner().Destroy();
  // Taken out before the call, so it runs at most once even if Close comes again.
  if (const auto closed = std::exchange(_closed, nullptr)) closed(wasWatched);
}
