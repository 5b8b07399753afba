/*
 * Decides when the next guest comes and of which kind, then takes it from the pool and sets it on
 * its entry path. SpawnStart launches a routine that waits for a counter and then lets OnFrame
 * count down. When the time is up, SpawnNext draws a VIP or a normal guest and calls Spawn, which
 * the customer and car spawners fill in with their own lists and counters. Settings are read again
 * on each frame of spawning, so a change of cafe takes effect at once.
 */
#include "game/characters/spawners.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/util/yielders.h"
#include "game/characters/car.h"
#include "game/characters/customer.h"
#include "game/characters/customer_movement.h"
#include "game/director/tutorial.h"
#include "game/stations/cafe.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/object_pool_manager.h"

namespace {

constexpr float kCounterPoll = 0.1f;
// The tutorial's customer starts this far from the last stretch, so that nobody waits long for it.
constexpr Vec3 kTutorialShortcut{0, 0, 10};

int Size(const auto& list) { return static_cast<int>(list.size()); }

Customer& PlaceCustomer(auto type) {
  const Waypoints path = CurStage().customerInPath;
  // The length is tested first, so a path that is too short leaves the tutorial step alone. With 5
  // waypoints, the shortcut starts at index 3.
  const bool takesShortcut = Size(path) >= 2 && Tutorial::Complete(TutorialStep::CustomerSpawns);
  const int first = takesShortcut ? Size(path) - 2 : 0;
  Customer& customer =
      Pools().PopFromPool(type, path[first]->Position() + (takesShortcut ? kTutorialShortcut : Vec3{}));
  // Must be set before WaveStart, which picks the first target by it.
  customer.wavepointIndex = first;
  customer.movement->WaveStart();
  return customer;
}

Car& PlaceCar(auto type) {
  // The path needs at least one waypoint, as front() has no meaning on an empty one.
  Car& car = Pools().PopFromPool(type, CurStage().driveInPath.front()->Position());
  car.movement->WaveStart();
  return car;
}

}  // namespace

void GuestSpawner::SpawnStart() {
  // Starts at the full chance, so the very first guest can already be a VIP.
  _vipRate = CurrentSettings().vipRate;
  StartRoutine("SpawnStartCoroutine", SpawnStartCoroutine());
}

void GuestSpawner::SpawnStop() {
  StopRoutine("SpawnStartCoroutine");
  // A zero timer lets the first guest after a restart come without a wait.
  _countdownTimer = 0;
  _spawnEnable = false;
}

Routine GuestSpawner::SpawnStartCoroutine() {
  co_await Yielders::WaitForEndOfFrame;
  for (bool isOpen = false; !isOpen;) {
    isOpen = BestCounter() != nullptr;
    // This wait also follows a successful look, so spawning begins 0.1 seconds after a counter is
    // found.
    co_await Yielders::WaitForSeconds(kCounterPoll);
  }
  _spawnEnable = true;
}

void GuestSpawner::OnFrame() {
  if (!_spawnEnable) return;
  const Settings settings = CurrentSettings();
  const SalePoint* counter = BestCounter();
  // If even the best queue is full, the countdown stands still and resumes from the same value
  // when a place opens.
  if (!counter || Size(counter->Queue()) >= settings.maxQueue) return;
  if (_countdownTimer > 0) {
    _countdownTimer -= Time::Delta();
  } else {
    _countdownTimer = settings.spawnTime;
    SpawnNext(settings);
  }
}

void GuestSpawner::SpawnNext(const Settings& settings) {
  // At a rate of 5, draws of 0 to 4 win, and a rate of 0 cannot win. If the interstitial check
  // fails, a normal guest comes instead and the rate goes on rising.
  if (settings.vipKinds > 0 && _vipRate > static_cast<float>(Random::Range(0, 100)) &&
      Game().CheckInterstitialTime()) {
    Spawn(true, Random::Range(0, settings.vipKinds));
    _vipRate = 0;
  } else if (settings.normalKinds > 0) {
    Spawn(false, Random::Range(0, settings.normalKinds));
    // With a cafe rate of 5, it takes five normal guests after a VIP to get back to the full
    // chance.
    _vipRate = std::min(_vipRate + 1, settings.vipRate);
  }
}

// Customers

void CustomerSpawner::Declare(Fields& f) { f("customerSize", customerSize); }

void CustomerSpawner::OnCreate() { Singletons::customerSpawner = Instance(); }

GuestSpawner::Settings CustomerSpawner::CurrentSettings() const {
  const Stage& stage = CurStage();
  // The values follow the order of the members in Settings. The two list sizes at the end are both
  // ints, so swapping them would still compile.
  return {stage.customerSpawnTime, stage.maxCustomerCount, stage.customerVIPRate, Size(stage.customerType),
          Size(stage.customerVIPType)};
}

const SalePoint* CustomerSpawner::BestCounter() const { return ShortestQueue(Game().Counters()); }

void CustomerSpawner::Spawn(bool isVIP, int kind) {
  isVIP ? SpawnCustomerVIP(CurStage().customerVIPType[kind]) : SpawnCustomer(CurStage().customerType[kind]);
}

Customer& CustomerSpawner::SpawnCustomer(CustomerType type) { return PlaceCustomer(type); }

Customer& CustomerSpawner::SpawnCustomerVIP(CustomerVIPType type) { return PlaceCustomer(type); }

// Cars

void DriveCarSpawner::Declare(Fields& f) { f("carSize", carSize); }

void DriveCarSpawner::OnCreate() { Singletons::driveCarSpawner = Instance(); }

GuestSpawner::Settings DriveCarSpawner::CurrentSettings() const {
  const Stage& stage = CurStage();
  return {stage.carSpawnTime, stage.maxCarCount, stage.driveCarVIPRate, Size(stage.driveCarType),
          Size(stage.driveCarVIPType)};
}

const SalePoint* DriveCarSpawner::BestCounter() const { return ShortestQueue(Game().DriveCarCounters()); }

void DriveCarSpawner::Spawn(bool isVIP, int kind) {
  isVIP ? SpawnCarVIP(CurStage().driveCarVIPType[kind]) : SpawnCar(CurStage().driveCarType[kind]);
}

Car& DriveCarSpawner::SpawnCar(CarType type) { return PlaceCar(type); }

Car& DriveCarSpawner::SpawnCarVIP(CarVIPType type) { return PlaceCar(type); }
