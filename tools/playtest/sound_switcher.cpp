/*
 * Puts three taps in front of another player's work: open the settings, flip the first switch,
 * close them again. Until the last tap succeeds, Think drives only its own finger, and afterwards
 * it hands its calls to the wrapped player, which it owns.
 */
#include <array>
#include <string_view>

#include "engine/core/time.h"
#include "tools/playtest/finger.h"
#include "tools/playtest/players.h"

namespace {

// Seconds for a panel to open or close.
constexpr double kPanelTime = 0.6;
// The sound switch is the first of the settings.
constexpr std::array<std::string_view, 3> kTaps = {"OpenSettings", "Switch", "CloseSettings"};

class SoundSwitcher : public PlaytestPlayer {
 public:
  explicit SoundSwitcher(std::unique_ptr<PlaytestPlayer> then) : _then(std::move(then)) {}

  void Think() override {
    if (_taps == kTaps.size()) return _then->Think();
    // A failed tap changes neither the count nor the time, so the same button is tried again at
    // the next call.
    if (Time::RealNow() < _nextTap || !_finger.TapButton(kTaps[_taps])) return;
    ++_taps;
    _nextTap = Time::RealNow() + kPanelTime;
  }

 private:
  std::unique_ptr<PlaytestPlayer> _then;
  Finger _finger;
  size_t _taps = 0;
  double _nextTap = 0;
};

}  // namespace

std::unique_ptr<PlaytestPlayer> MakeSoundSwitcher(std::unique_ptr<PlaytestPlayer> then) {
  return std::make_unique<SoundSwitcher>(std::move(then));
}
