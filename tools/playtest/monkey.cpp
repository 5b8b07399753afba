/*
 * A player that acts on random whims, drawn from a stream of its own that the run's seed starts.
 * Before each frame Think picks a new whim once the last has run out, and then keeps steering
 * towards the chosen zone, if there is one.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/triggers/triggers.h"
#include "engine/ui/button.h"
#include "game/director/game_manager.h"
#include "tools/playtest/finger.h"
#include "tools/playtest/players.h"
#include "tools/playtest/rider.h"

namespace {

// Drags, taps and switches away at random. Blind drags seldom meet anything, so it also darts at zones.
class Monkey : public PlaytestPlayer {
 public:
  explicit Monkey(uint64_t seed) : _random(seed * 7919) {}

  void LetGo() override { _finger.Lift(); }

  void Think() override {
    if (Time::RealNow() >= _nextWhim) ActOnAWhim();
    // Steering is renewed every frame and stops once the zone is no longer live or the game is
    // loading.
    if (_zone && _zone->IsLive() && !Game().isLoading) RideTo(_finger, _zone->WorldCenter());
  }

 private:
  void ActOnAWhim() {
    _zone = nullptr;
    _nextWhim = Time::RealNow() + _random.Range(0.02f, 1.2f);
    // Ends a loss of focus from the whim before, which has thus lasted 1.2 seconds at most.
    Engine::Get().SetFocus(true);
    const int whim = _random.Range(0, 100);
    if (whim < 35) {
      _zone = AnyLive<TriggerVolume>();
      // A ride takes time, so a zone may hold its attention for up to 5.2 seconds in all.
      _nextWhim += _random.Range(0.0f, 4.0f);
    } else if (whim < 55) {
      _finger.Press(AnyPixel());
      _finger.MoveTo(AnyPixel());
    } else if (whim < 70) {
      _finger.Tap(AnyPixel());
    } else if (whim < 90) {
      if (const Pressable* button = AnyLive<Pressable>()) _finger.TapButton(button->Owner().Name());
    } else if (whim < 98) {
      if (!_finger.TapButton("Close")) _finger.Lift();
    } else {
      _finger.Lift();
      Engine::Get().SetFocus(false);
    }
  }

  Vec2 AnyPixel() {
    return Vec2{_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)} * Vec2(Device::Get().screenSize);
  }

  template <class T>
  T* AnyLive() {
    std::vector<T*> all = Scene::Get().FindAll<T>();
    std::erase_if(all, [](const T* component) { return !component->IsLive(); });
    // Range leaves out its upper end for integers, so the index stays within the list.
    return all.empty() ? nullptr : all[_random.Range(0, static_cast<int>(all.size()))];
  }

  RandomStream _random;
  Finger _finger;
  Ref<TriggerVolume> _zone;
  double _nextWhim = 0;
};

}  // namespace

std::unique_ptr<PlaytestPlayer> MakeMonkey(const PlaytestOptions& options) {
  return std::make_unique<Monkey>(options.seed);
}
