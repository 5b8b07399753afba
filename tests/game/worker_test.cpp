/*
 * Runs the staff through their state machine on a built floor: a worker picks a job, claims the
 * station, walks there, moves goods and falls back to idle. Tests wait for a state and then look
 * at stacks and claims. A claim is known to both sides, the station's workerTarget and the worker,
 * and has to be gone when the job ends or is given up. The long runs account for the items of
 * every pool to show that none is lost.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/spawners.h"
#include "game/characters/worker_states/states.h"
#include "tests/game/floor_test.h"

using enum ItemType;
namespace States = Worker_State;

class WorkerTest : public FloorTest {
 protected:
  Worker& Hire(int index = 0) {
    Worker& worker = *CurStage().Workers()[index];
    worker.Owner().SetActive(true);
    return worker;
  }

  static bool IsIn(Worker& worker, const State<Worker>& state) {
    // Each state is one shared instance, so comparing addresses is enough.
    return worker.ThisStateMachine().GetCurrentState() == &state;
  }

  bool Reaches(Worker& worker, const State<Worker>& state) {
    return StepUntil([&] { return IsIn(worker, state); }, 30);
  }

  // Every item that is out of its pool is in the air or in exactly one stack, and every claim has its holder.
  static void ExpectAllAccountedFor() {
    std::map<const Item*, int> places;
    for (const ItemHolder* holder : Scene::Get().FindAll<ItemHolder>()) {
      holder->VisitStacks([&places](const ItemStack& stack) {
        for (const Item* item : stack.Items()) ++places[item];
      });
    }
    for (const ObjectPool& pool : Pools().ItemObjectPool()) {
      // An item seen in no stack gets a 0 from the map, which is right for a free one.
      for (const Object* object : pool.FreeList()) EXPECT_EQ(places[object->Find<Item>()], 0);
      for (const Object* object : pool.UsedList()) {
        const Item* item = object->Find<Item>();
        // Two stacks are wrong even in flight, and none is right only in flight.
        EXPECT_TRUE(places[item] == 1 || (places[item] == 0 && item->IsFlying())) << object->Path();
      }
    }
    for (const Table* table : Scene::Get().FindAll<Table>()) {
      EXPECT_TRUE(!table->workerTarget || table->workerTarget->Claimed());
      for (const Customer* customer : table->customerList) EXPECT_TRUE(customer->IsLive());
    }
  }

  void OpenEverything() {
    for (const char* slot : {"Machine", "Packing"}) Build(slot, 2);
    for (const char* slot : {"Counter", "Window"}) Build(slot, 1);
    for (const char* name : {"A", "B"}) OpenTable(name);
    for (int i = 0; i < 3; ++i) Hire(i);
    Game().SetWorkerCount(3);
    Singletons::customerSpawner->SpawnStart();
    Singletons::driveCarSpawner->SpawnStart();
  }
};

TEST_F(WorkerTest, TakesWhatItCanCarryToTheEmptierStation) {
  At("Packing/Station/Packer").SetActive(false);
  for (const char* slot : {"Machine", "Counter", "Packing"}) Build(slot);
  OpenTable("A");
  Machine().SetCount(6);
  // The till has 2 coffees against 9 here, so it is served first; the worker's 3 bring it to 5.
  Packing().SetIngredientCount(9);
  Till().SetItemCount(2);
  Worker& worker = Hire();
  ASSERT_TRUE(Reaches(worker, States::MoveToCounter::instance()));
  EXPECT_EQ(worker.GetItems().Count(), 3);
  // The machine is given up before the walk to the counter ends, so others can use it.
  EXPECT_FALSE(Machine().workerTarget || Machine().workerPickupEnter);
  EXPECT_EQ(Till().workerTarget, &worker);

  ASSERT_TRUE(Reaches(worker, States::Idle::instance()));
  EXPECT_EQ(Till().GetCoffeeList().Count(), 5);
  EXPECT_FALSE(Till().workerTarget || Till().workerStorageCoffeeEnter);
}

TEST_F(WorkerTest, GivesWayToTheBaristaOnArrivalAndLeavesAClaimedMachineToItsColleague) {
  Build("Machine");
  OpenTable("A");
  Machine().SetCount(6);
  Worker& worker = Hire();
  ASSERT_TRUE(Reaches(worker, States::MoveToCoffeeMachine::instance()));
  Worker& colleague = Hire(1);
  // A cup in hand keeps the barista from taking coffee, so the mark stays occupied and the machine
  // full.
  Give(EmptyCup, 1);
  Enter("Machine/Station/Mark");
  EXPECT_EQ(Machine().workerTarget, &worker);

  ASSERT_TRUE(Reaches(worker, States::Idle::instance()));
  StepFor(2);
  EXPECT_FALSE(Machine().workerTarget);
  EXPECT_EQ(worker.GetItems().Count() + colleague.GetItems().Count(), 0);
}

TEST_F(WorkerTest, PassesANearerMachineWhoseKindHasNowhereToGo) {
  CurStage().customerFoodOrder = {Doughnut, 4, 1, 1};
  for (const char* slot : {"Machine", "Oven", "Counter"}) Build(slot);
  OpenTable("A");
  // Leaves no room for coffee, so a worker who went by distance alone would never bring a
  // doughnut.
  Till().SetItemCount(50);
  Hire();
  StepFor(30);
  EXPECT_GT(Till().GetFoodList().Count(), 0);
}

TEST_F(WorkerTest, OpensADoorAsACustomerDoesButStartsNoZone) {
  Object& entrance =
      Spawn(R"({ "prefab": "prefabs/zones/door", "position": [0, 0, 6], "with": { "cost": 1 } })");
  entrance.FindChild("Boards")->SetActive(false);
  entrance.FindChild("Door")->SetActive(true);
  const Animator& leaves = *entrance.FindChild("Door/Leaves")->Find<Animator>();
  Build("Counter");
  Singletons::customerSpawner->SpawnCustomer(CustomerType::Customer01);
  EXPECT_TRUE(StepUntil([&leaves] { return leaves.GetBool("OutOpen"); }));
  EXPECT_TRUE(StepUntil([&leaves] { return !leaves.GetBool("OutOpen"); }));

  Give(Coffee, 2);
  Hire(0).Owner().SetPosition({0, 0, 5});
  // A worker in the zone must not set off the barista's deposit, so both coffees stay in hand.
  Hire(1).Owner().SetPosition(At("Counter/Station/Deposit").Position());
  StepFor(1);
  EXPECT_TRUE(leaves.GetBool("Open"));
  EXPECT_EQ(Carried(), 2);
}

TEST_F(WorkerTest, ClearsEveryCupWhateverItsCapacityAndThrowsThemAway) {
  Table& table = OpenTable("A");
  // More than the 3 coffees a worker takes from a machine; cups are not held to that limit.
  table.SetCupCount(8);
  Worker& worker = Hire();
  ASSERT_TRUE(Reaches(worker, States::MoveToTrashBox::instance()));
  EXPECT_EQ(worker.GetItems().Count(), 8);
  EXPECT_FALSE(table.IsDirty() || table.workerTarget || table.workerCleanEnter);
  ASSERT_TRUE(Reaches(worker, States::Idle::instance()));
  EXPECT_EQ(InUse(EmptyCup), 0);
}

TEST_F(WorkerTest, ReleasesItsClaimWhenThereIsNoPathOrItIsHidden) {
  Table& table = OpenTable("A");
  table.SetCupCount(1);
  Worker& worker = Hire();
  ASSERT_TRUE(Reaches(worker, States::MoveToTable::instance()));
  Object& wall = Spawn(R"({ "NavObstacle": { "shapes": [{ "radius": 5 }] }, "active": false })");
  // Moved while still inactive, so that it blocks the ground only around the table.
  wall.SetPosition(table.Owner().Position());
  wall.SetActive(true);
  Step(2);
  EXPECT_FALSE(table.workerTarget);
  EXPECT_TRUE(IsIn(worker, States::Idle::instance()));

  wall.SetActive(false);
  ASSERT_TRUE(StepUntil([&table] { return static_cast<bool>(table.workerTarget); }));
  // No step follows: hiding the worker has to free the table at once.
  worker.Owner().SetActive(false);
  EXPECT_FALSE(table.workerTarget);
}

TEST_F(WorkerTest, AStateWithoutItsStationOrWithTheWrongLoadGoesIdle) {
  Build("Window");
  Worker& worker = Hire();
  const State<Worker>* states[] = {&States::PickupIngredients::instance(),
                                   &States::CounterStorage::instance(), &States::MoveToCounter::instance(),
                                   &States::CleanTable::instance(), &States::DumpTrash::instance()};
  for (const State<Worker>* state : states) {
    // Entered out of turn, with no claim and empty hands, each of these has to find its own way
    // out.
    worker.ChangeState(*state);
    EXPECT_TRUE(StepUntil([&worker] { return IsIn(worker, States::Idle::instance()); }, 0.5f));
  }
  // Neither empty hands nor a package of the wrong kind may be delivered. The refusal comes within
  // ChangeState itself, as no time passes before the check.
  for (const int count : {0, 1}) {
    worker.GetItems().Fill(CoffeePackage2, count);
    worker.Claim(Window().PackageBay());
    worker.ChangeState(States::DriveCarCounterStorage::instance());
    EXPECT_TRUE(IsIn(worker, States::Idle::instance()));
    EXPECT_FALSE(Window().workerTarget || Window().workerStorageEnter);
  }
}

class StaffedCafeTest : public WorkerTest, public testing::WithParamInterface<int> {};

TEST_P(StaffedCafeTest, KeepsSellingWithNothingLost) {
  SetFrameRate(static_cast<float>(GetParam()));
  OpenEverything();
  // Up to three periods of 20 x 9.1 = 182 seconds; a failure ends the run after the period it came
  // in.
  for (int period = 0; period < 3 && !HasFailure(); ++period) {
    // Read anew each period, so an early rush can't hide a cafe that has come to a stop.
    const int atTill = Income(*Till().moneyArea);
    const int atWindow = Income(*Window().moneyArea);
    for (int check = 0; check < 20; ++check) {
      StepFor(9.1f);
      ExpectAllAccountedFor();
    }
    EXPECT_GT(Income(*Till().moneyArea), atTill);
    EXPECT_GT(Income(*Window().moneyArea), atWindow);
  }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, StaffedCafeTest, testing::Values(15, 60, 144));

TEST_F(WorkerTest, AStageChangeInMidMealLeavesNothingBehind) {
  OpenEverything();
  Table& table = Find<Table>("A/Table");
  // Waits until customers are eating, so the change catches them with the table in use.
  ASSERT_TRUE(StepUntil([&table] { return table.IsRoutineRunning("Eat"); }, 200));
  for (const int stage : {1, 0}) {
    Game().StageChange(stage);
    StepFor(0.6f);
    ExpectAllAccountedFor();
    EXPECT_TRUE(table.customerList.empty() && table.HasFreeChair());
    StepFor(1.5f);
  }
  // A dirty table shows that customers came and ate again after the return.
  EXPECT_TRUE(StepUntil([&table] { return table.IsDirty(); }, 200));
}
