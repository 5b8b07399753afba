/*
 * Runs a drive-through visit on both sides, how a car moves and what it orders. CarMovement
 * follows the in path, stands still at the window until Depart calls DriveOff, then follows the
 * out path to its end, where the car goes back to its pool. The out path is counted with the
 * guest's own wavepointIndex.
 */
#include "game/characters/car.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "game/characters/spawners.h"
#include "game/director/sound_manager.h"
#include "game/director/tutorial.h"
#include "game/stations/cafe.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/prices.h"

namespace {
// A package is four coffees, and each of them takes the price bonus.
constexpr int kCoffeesInPackage = 4;
}  // namespace

void CarMovement::OnEnable() {
  QueueFollower::OnEnable();
  _outPathStart = false;
}

void CarMovement::OnFrame() {
  if (IsAtWindow() || !Advance()) return;
  _outPathStart ? FollowOutPath() : GetNextWaypoint();
}

Waypoints CarMovement::InPath() const { return CurStage().driveInPath; }

float CarMovement::Spacing() const { return Singletons::driveCarSpawner->carSize; }

void CarMovement::DriveOff() {
  // Set first because it makes IsAtWindow false, which lets OnFrame advance the car again, now
  // along the out path.
  _outPathStart = true;
  _guest->LeaveQueue();
  FollowOutPath();
}

void CarMovement::FollowOutPath() {
  const Waypoints path = CurStage().driveOutPath;
  // The index moves on before it is read: on a path of 4 points, arriving at index 3 makes it 4,
  // and the car is pooled.
  const int next = ++_guest->wavepointIndex;
  next < std::ssize(path) ? HeadFor(path[next]->Position()) : _guest->ReturnToPool();
}

void Car::Declare(Fields& f) {
  Guest::Declare(f);
  f("movement", movement);
}

SalePoint* Car::ChooseCounter() const { return ShortestQueue(Game().DriveCarCounters()); }

const OrderBalloon& Car::Balloon() const { return Singletons::orderBalloonManager->CarOrder(); }

void Car::DrawOrder() {
  const StageItem& line = CurStage().driveCarCoffeeOrder;
  // The upper bound is exclusive. With a line of 1 to 3, a normal car draws 1 to 3 and a VIP 4 to
  // 6; the tutorial's cap of 1 does not touch VIPs.
  int count = Random::Range(line.minCount, line.maxCount + 1);
  if (isVIP) {
    count += line.maxCount;
  } else if (Tutorial::IsBefore(TutorialStep::PickUpCoffeeToPack)) {
    count = std::min(count, 1);
  }
  OrderDrinks(line.itemType, count, UnitPrice(line, kCoffeesInPackage));
}

void Car::Receive(Item& item, bool completesOrder) {
  if (completesOrder) Singletons::soundManager->PlayFX(SoundId::CarHorns);
  item.ReturnToPool();
}

void CarNormal::Declare(Fields& f) {
  Car::Declare(f);
  f("carType", carType);
}

void CarNormal::ReturnToPool() { Pools().PushToPool(carType, Owner()); }

void CarVIP::Declare(Fields& f) {
  Car::Declare(f);
  f("carType", carType);
  f("skins", _skins);
}

void CarVIP::ReturnToPool() { Pools().PushToPool(carType, Owner()); }
