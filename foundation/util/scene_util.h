#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/facility.h"

namespace Velquin::Util {

// Loads a scene in place of everything, even what is usually kept across loads.
class SceneUtil : public Facility<SceneUtil> {
 public:
  SceneUtil() = default;

  // By the last part of its path. An unknown one is an error in the log, and changes nothing.
  static void LoadSceneCompletely(std::string_view sceneName);
  static void LoadSceneCompletely(int buildIndex);
  // Switches everything off and stops keeping it.
  static void CancelDontDestroyObject();

  // Raised in between, so that the application can bring its own object back.
  Event<> everythingWasDropped;
};

}  // namespace Velquin::Util
