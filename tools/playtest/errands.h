#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/object.h"

// A zone to stand in until something is done, or for as long as the builder's patience lasts.
struct Errand {
  Ref<Object> zone;
  std::function<bool()> isDone;
  float patience = 2;
  // To tap once there.
  std::string_view button;
};

// What the arrow asks for.
std::optional<Errand> GuidedErrand();
// What a sensible barista would do next: unload, buy, serve, clear, fetch or collect.
std::optional<Errand> UsefulErrand();
// A floor pad that offers something for a video.
std::optional<Errand> VideoErrand();
