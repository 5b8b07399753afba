#include <fmt/core.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/triggers/triggers.h"
#include "game/characters/player.h"
#include "game/stations/cafe.h"
#include "game/stations/walk_in_zone.h"
#include "tools/playtest/errands.h"
#include "tools/playtest/finger.h"
#include "tools/playtest/players.h"
#include "tools/playtest/rider.h"

namespace {

// Seconds.
constexpr float kReactionTime = 0.3f;
constexpr float kLongestRide = 20;

constexpr std::string_view kPanelVideos[] = {"VideoPlayer", "VideoWorker", "VideoHire"};

// Follows the guide, then earns, builds, upgrades and hires, and moves on when the cafe is complete.
class Builder : public PlaytestPlayer {
 public:
  explicit Builder(bool takesVideos) : _takesVideos(takesVideos) {}

  void LetGo() override { _finger.Lift(); }

  void Think() override {
    if (Game().isLoading || !IsPlayUninterrupted()) {
      _errand.reset();
      return _finger.Lift();
    }
    if (Time::RealNow() >= _nextGlance) GlanceAtScreen();
    if (Time::RealNow() < _pausedUntil) return;
    if (!_errand) TakeOnErrand();
    if (_errand) RunErrand();
  }

 private:
  void GlanceAtScreen() {
    _nextGlance = Time::RealNow() + kReactionTime;
    if (!TapWhatIsWanted()) return;
    _pausedUntil = _nextGlance + kReactionTime;
    _nextGlance += kReactionTime / 2;
  }

  bool TapWhatIsWanted() {
    if (Finger::FindButton("CloseVideo")) return !_takesVideos && _finger.TapButton("CloseVideo");
    if (_finger.TapButton("Claim")) return true;
    const int next = Game().StageIndex() + 1;
    if (Game().StageProgress() >= 1 && next < Game().StageCount()) {
      if (_finger.TapButton("Enter") || _finger.TapButton(fmt::format("Stage{}", next)) ||
          _finger.TapButton("OpenMap"))
        return true;
    }
    const bool isShopping = _errand && !_errand->button.empty();
    if (isShopping && _finger.TapButton(_errand->button)) return true;
    // The panels give level after level for videos; a player would tire of that, so it takes only offers.
    const bool seesPanel = std::ranges::any_of(kPanelVideos, Finger::FindButton);
    if (_takesVideos && !seesPanel && _finger.TapButton("Video")) return true;
    return !(isShopping && _arrivedAt) && _finger.TapButton("Close");
  }

  // The arrow and its own judgement take turns, so it also does whatever the arrow's step needs first.
  void TakeOnErrand() {
    _wasGuided = !_wasGuided && (_errand = GuidedErrand());
    if (!_errand && _takesVideos) _errand = VideoErrand();
    if (!_errand) _errand = UsefulErrand();
    if (!_errand) return _finger.Lift();
    _setOutAt = Time::RealNow();
    _arrivedAt.reset();
    _stepOut = WayOutOf(Zone());
  }

  void RunErrand() {
    const double now = Time::RealNow();
    const bool isDone = _errand->isDone();
    if (isDone || !_errand->zone->IsActiveInScene() ||
        (_arrivedAt ? now > *_arrivedAt + _errand->patience : now > _setOutAt + kLongestRide)) {
      _wasGuided &= !isDone;
      _errand.reset();
      _finger.Lift();
      _pausedUntil = now + kReactionTime;
    } else if (_stepOut) {
      if (RideTo(_finger, *_stepOut) || !IsIn(Zone())) _stepOut.reset();
    } else if (!_arrivedAt && RideTo(_finger, Zone().WorldCenter())) {
      _arrivedAt = now;
    }
  }

  // The arrow may point at a mark that lies inside its station's zone.
  const TriggerVolume& Zone() const { return *_errand->zone->FindAbove<TriggerVolume>(); }

  static bool IsIn(const TriggerVolume& zone) {
    return zone.Touches(Barista().Owner().Position(), Barista().Owner().FindBelow<Collider>()->radius);
  }

  // A zone starts its work when it is entered, so standing in it already is no use.
  static std::optional<Vec3> WayOutOf(const TriggerVolume& zone) {
    if (!IsIn(zone)) return std::nullopt;
    for (int distance = 1; distance < 8; ++distance) {
      for (int heading = 0; heading < 360; heading += 45) {
        const Vec3 point =
            Barista().Owner().Position() + TurnAbout(kUp, heading) * kForward * static_cast<float>(distance);
        if (!zone.Touches(point, 1) && CanRideTo(point, 0.1f)) return point;
      }
    }
    return std::nullopt;
  }

  bool _takesVideos;
  Finger _finger;
  std::optional<Errand> _errand;
  std::optional<Vec3> _stepOut;
  std::optional<double> _arrivedAt;
  double _setOutAt = 0;
  double _nextGlance = 0;
  double _pausedUntil = 0;
  bool _wasGuided = false;
};

}  // namespace

std::unique_ptr<PlaytestPlayer> MakeBuilder(const PlaytestOptions& options) {
  return std::make_unique<Builder>(options.takesVideos);
}
