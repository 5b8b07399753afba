#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/facility.h"
#include "engine/core/ref.h"

namespace Velquin::Util {

class SimpleLoadingView;

// A cover for waits: over the full screen, faded in and out, or a light dim with a spinning icon.
// Its view is made on first use and outlives scene loads.
class SimpleLoading : public Facility<SimpleLoading> {
 public:
  static constexpr std::string_view SettingsPath = "Velquin/SimpleLoadingSettings";

  SimpleLoading() = default;

  static void Init() { View(); }

  // The callback comes when the fade is over or replaced, and at once when there is nothing to fade.
  static void ShowFullOfScreen(const Action& doneCallback = {});
  static void HideFullOfScreen(const Action& doneCallback = {});
  // Neither does anything while the full screen is visible.
  static void ShowPartsOfScreen();
  static void HidePartsOfScreen();

  // These make no view.
  static bool IsVisibleFullOfScreen();
  static bool IsVisiblePartsOfScreen();

 private:
  // Null when it cannot be made.
  static SimpleLoadingView* View();

  Ref<SimpleLoadingView> _view;
};

}  // namespace Velquin::Util
