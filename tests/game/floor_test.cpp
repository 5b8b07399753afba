/*
 * Builds a small cafe for the floor tests and brings it to a known state, then offers shortcuts
 * that put tables, goods and guests in place without playing up to them. The constructor hands the
 * cafe's JSON to GameTest, which returns once play has begun, and then silences the tutorial and
 * both spawners. From there a test builds what it needs first and brings guests afterwards, since
 * the Bring methods step frames until the guest has ordered.
 */
#include "tests/game/floor_test.h"

#include "engine/ui/text.h"
#include "game/characters/spawners.h"
#include "game/director/guide_manager.h"
#include "game/director/tutorial.h"

namespace {

// Both orders have equal minCount and maxCount, 3 coffees and 2 packages, so there is no range to
// draw from and tests can state exact numbers. The names of the children are part of the tests:
// At() looks paths up from the stage's root, here ".", so "Counter/Station" or "A" stops resolving
// if a child is renamed, and the paths in "Stage" refer to the same names.
constexpr std::string_view kCafe = R"({
  "params": { "moneyUnit": 1 },
  "NavSurface": { "shapes": [{ "size": [60, 60] }] },
  "StageGuide": {},
  "Stage": {
    "stageObject": ".", "firstPosition": [8, 0, -20],
    "customerInPath": ["Street", "Counter/QueueEnd"], "customerOutPoint": "Street", "maxCustomerCount": 3,
    "customerType": ["Customer01", "Customer02"], "customerVIPType": ["VIPCustomer01"], "teaTimePerATea": 1,
    "customerCoffeeOrder": { "itemType": "Coffee", "itemPrice": 2, "minCount": 3, "maxCount": 3 },
    "driveInPath": ["RoadIn", "Window/QueueEnd"], "driveOutPath": ["Window/QueueEnd", "RoadOut"], "maxCarCount": 3,
    "driveCarType": ["Car01"],
    "driveCarCoffeeOrder": { "itemType": "CoffeePackage", "itemPrice": 5, "minCount": 2, "maxCount": 2 },
    "workerData": { "maxCount": [3], "moveSpeed": [4] }, "workers": ["Worker1", "Worker2", "Worker3"],
    "nodes": ["Machine", "Oven", "Counter", "Window", "Packing"], "trashBoxs": ["Bin"],
    "tableCreateAreas": ["A/Build", "B/Build", "C/Build", "D/Build"], "goodsTableCreateAreas": ["Goods/Build"]
  },
  "children": [
    { "name": "Machine", "prefab": "prefabs/stations/coffee_machine", "position": [-6, 0, -8],
      "with": { "data": { "cost": [1, 1, 1], "delay": [1, 1, 1], "maxValue": [6, 6, 6] } } },
    { "name": "Oven", "prefab": "prefabs/stations/coffee_machine", "position": [-6, 0, -14],
      "with": { "kind": "Doughnut", "data": { "cost": [1], "delay": [1], "maxValue": [6] } } },
    { "name": "Counter", "prefab": "prefabs/stations/counter",
      "with": { "data": { "cost": [1, 1, 1], "workerSellTimer": [1, 0.5, 0.5] } } },
    { "name": "Window", "prefab": "prefabs/stations/window", "position": [-12, 0, 2],
      "with": { "data": { "cost": [1, 1, 1], "workerSellTimer": 1, "sellPrice": [10, 20, 30] } } },
    { "name": "Packing", "prefab": "prefabs/stations/package_table", "position": [-14, 0, -8],
      "with": { "data": { "cost": [1, 1, 1], "delay": [1, 1, 0.2], "maxItemValue": [2, 2, 8] } } },
    { "name": "A", "prefab": "prefabs/zones/table", "position": [8, 0, 4], "with": { "cost": 1 } },
    { "name": "B", "prefab": "prefabs/zones/table", "position": [8, 0, 10], "with": { "cost": 1 } },
    { "name": "C", "prefab": "prefabs/zones/table", "position": [20, 0, 4], "with": { "cost": 1, "table": "booth" } },
    { "name": "D", "prefab": "prefabs/zones/table", "position": [20, 0, 10], "with": { "cost": 1, "table": "bar" } },
    { "name": "Goods", "prefab": "prefabs/zones/goods_table", "position": [8, 0, 18],
      "with": { "cost": 1, "minPrice": 7, "maxPrice": 8 } },
    { "name": "Bin", "prefab": "prefabs/stations/trash_box", "position": [8, 0, -4] },
    { "name": "Worker1", "prefab": "prefabs/characters/worker", "position": [2, 0, -8] },
    { "name": "Worker2", "prefab": "prefabs/characters/worker", "position": [2, 0, -10] },
    { "name": "Worker3", "prefab": "prefabs/characters/worker", "position": [2, 0, -12] },
    { "name": "Street", "position": [0, 0, 8] },
    { "name": "RoadIn", "position": [-28, 0, 4.8] }, { "name": "RoadOut", "position": [-6, 0, 4.8] }
  ]
})";

}  // namespace

// The singletons can be used here because the base constructor launches the program and steps it
// until loading is over. With both spawners stopped, guests come when a test spawns one by hand or
// calls SpawnStart.
FloorTest::FloorTest() : GameTest(Cafes::Test, kCafe) {
  Singletons::guideManager->SetGuideIndex(static_cast<int>(TutorialStep::Total));
  Singletons::customerSpawner->SpawnStop();
  Singletons::driveCarSpawner->SpawnStop();
}

// SetFrameRate(5) makes frameTime 0.2. The 60 frames that follow let the game run on, so call this
// before setting up anything that must not move yet.
void FloorTest::SetFrameRate(float framesASecond) {
  frameTime = 1 / framesASecond;
  Step(60);  // For the smoothed frame time to follow.
}

// Opens the table without paying: its pad is hidden and the table switched on directly. The name
// must be that of a slot with a Table below it and a "Build" child, such as A to D.
Table& FloorTest::OpenTable(std::string_view name) const {
  Table& table = *At(name).FindBelow<Table>();
  At(name).FindChild("Build")->SetActive(false);
  table.Owner().SetActive(true);
  return table;
}

// Moves the barista at once, without walking, so nothing on the way is touched. The frames come
// after the move because a zone can't react to the new position before one has passed.
void FloorTest::Enter(const Object& place) {
  Barista().Owner().SetPosition(place.Position());
  Step(2);
}

void FloorTest::Leave() {
  StandAside();
  Step();
}

// Fills the barista's hands directly, with no station involved. ItemCountInit comes second so that
// it runs with the new load already in place.
void FloorTest::Give(ItemType type, int count) {
  Barista().GetItems().Fill(type, count);
  Game().ItemCountInit();
}

// Counts what is in use across the whole game, whoever holds it; the enum's value is the index of
// its pool.
int FloorTest::InUse(ItemType type) {
  return static_cast<int>(Pools().ItemObjectPool()[static_cast<int>(type)].UsedList().size());
}

int FloorTest::Income(const MoneyArea& pile) { return pile.UncollectedCount(); }

std::string FloorTest::BalloonText(const Guest& guest) { return guest.Balloon().text->GetText(); }

// Spawning by hand works while the spawner is stopped. An order is what marks the guest as having
// reached the head of the queue, so one left standing in front would hold this one up and the wait
// would fail.
Customer& FloorTest::BringCustomer(bool isVIP) {
  CustomerSpawner& spawner = *Singletons::customerSpawner;
  Customer& customer = isVIP ? spawner.SpawnCustomerVIP(CustomerVIPType::VIPCustomer01)
                             : spawner.SpawnCustomer(CustomerType::Customer01);
  // EXPECT rather than ASSERT, which can't be used in a function that returns a value. After a
  // failure the guest is still returned, but without an order.
  EXPECT_TRUE(StepUntil([&customer] { return !customer.foodOrder.IsEmpty(); }));
  return customer;
}

Car& FloorTest::BringCar() {
  Car& car = Singletons::driveCarSpawner->SpawnCar(CarType::Car01);
  EXPECT_TRUE(StepUntil([&car] { return !car.foodOrder.IsEmpty(); }));
  return car;
}

// The number of coffees need not match the order: a guest who asked for 3 can leave with 20. The
// counter sells nothing here, so no stock is needed.
Customer& FloorTest::BringServedCustomer(int coffees) {
  Customer& customer = BringCustomer();
  // Emptied after BringCustomer has seen the order arrive, and before Depart, so that the guest
  // leaves with nothing outstanding.
  customer.foodOrder = {};
  customer.GetItems().Fill(ItemType::Coffee, coffees);
  customer.Depart();
  // A negative place means that it is no longer in the queue.
  EXPECT_TRUE(StepUntil([&customer] { return customer.PlaceInQueue() < 0; }));
  return customer;
}
