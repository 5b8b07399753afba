#pragma once

#include "engine/core/time.h"
#include "game/characters/car.h"
#include "game/characters/customer.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/pads/money_area.h"
#include "game/stations/cafe.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/node.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "tests/game/game_test.h"

// A cafe with fixed orders and no tutorial, where nothing is built and nobody comes until a test says so.
// The barista carries 4 and a worker 3; a customer wants 3 coffees at 3 each, and a car 2 packages at 9.
class FloorTest : public GameTest {
 protected:
  FloorTest();

  void SetFrameRate(float framesASecond);
  void Build(std::string_view slot, int grade = 0) const { Find<Node>(slot).SetGrade(grade); }
  Table& OpenTable(std::string_view name) const;

  CoffeeMachine& Machine() const { return Find<CoffeeMachine>("Machine/Station"); }
  Counter& Till() const { return Find<Counter>("Counter/Station"); }
  DriveCarCounter& Window() const { return Find<DriveCarCounter>("Window/Station"); }
  PackageTable& Packing() const { return Find<PackageTable>("Packing/Station"); }

  // These wait until the zones have noticed.
  void Enter(std::string_view path) { Enter(At(path)); }
  void Enter(const Object& place);
  void Leave();

  static void Give(ItemType type, int count);
  static int Carried() { return Barista().GetItems().Count(); }
  static int InUse(ItemType type);
  static int Income(const MoneyArea& pile);
  static std::string BalloonText(const Guest& guest);

  // Each returns once the guest has ordered.
  Customer& BringCustomer(bool isVIP = false);
  Car& BringCar();
  // It has been handed that many coffees, and has left the queue for a table.
  Customer& BringServedCustomer(int coffees);
};
