/*
 * Plays the stations of a cafe through the barista: a test builds a slot, puts goods in the hands
 * or the stacks, enters a zone and lets time pass, then counts what was carried, stored and
 * earned. Goods fly between stacks, so counts are mostly taken after the time a transfer needs,
 * and pool use shows whether anything was lost or doubled. The tests of timing repeat the same
 * work at three frame rates and allow about a frame of lateness.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "game/director/follow_camera.h"
#include "game/pads/upgrade_area.h"
#include "game/stations/goods_table.h"
#include "game/stations/show_case.h"
#include "tests/game/floor_test.h"

using StationTest = FloorTest;
using enum ItemType;
using testing::AllOf, testing::Each, testing::Ge, testing::Lt, testing::SizeIs;

// Slots

TEST_F(StationTest, AGradeShowsItsModelItsCashierAndThePadWhileThereIsMoreToBuy) {
  Node& slot = Find<Node>("Counter");
  Game().SetProgressIndex(0);
  slot.SetGrade(0);
  EXPECT_FALSE(Till().HasCashier());
  EXPECT_FALSE(slot.upgradeArea->Owner().IsActive()) << "the progress index must be above the pad's";

  Game().SetProgressIndex(1);
  // Grade 7 lies past the three models, so the last one is shown, and only grade 1 leaves
  // something to buy.
  for (const int grade : {1, 2, 7}) {
    slot.SetGrade(grade);
    EXPECT_TRUE(Till().HasCashier() && Till().sellBoardAnimator->GetBool("On"));
    EXPECT_EQ(slot.upgradeArea->Owner().IsActive(), grade == 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(slot.gradeObjects[i]->IsActive(), i == std::min(grade, 2));
  }
}

// The machine and the transfers

TEST_F(StationTest, AMachineStopsWhenFullAndHandsOverNoMoreThanTheBaristaCarries) {
  Build("Machine");
  Machine().firstCreate = true;
  StepFor(0.7f);
  EXPECT_EQ(Machine().Ingredients().Count(), 1);
  StepFor(10);
  EXPECT_EQ(Machine().Ingredients().Count(), 6);
  EXPECT_TRUE(At("Machine/Station/Max").IsActive());

  Enter("Machine/Station/Mark");
  StepFor(0.8f);
  EXPECT_EQ(Carried(), 4);
  EXPECT_EQ(Machine().Ingredients().Count(), 2);
  // The flag drops once the hands are full, though the barista has not left the mark.
  EXPECT_FALSE(Machine().isPlayerEnter || At("Machine/Station/Max").IsActive());
}

TEST_F(StationTest, NothingIsPickedUpOverAnotherKindOrAfterEnteringDuringAPan) {
  Build("Machine");
  // The count is cut to the machine's limit of 6, and the package in hand keeps all of it there.
  Machine().SetCount(99);
  Give(CoffeePackage, 1);
  Enter("Machine/Station/Mark");
  StepFor(1);
  EXPECT_EQ(Machine().Ingredients().Count(), 6);
  EXPECT_TRUE(Machine().isPlayerEnter);

  Leave();
  Barista().TakeTop().ReturnToPool();
  // The camera is away only at the moment of entering. Nothing is picked up afterwards either, so
  // the entry itself must be refused.
  Singletons::followCamera->following = false;
  Enter("Machine/Station/Mark");
  Singletons::followCamera->following = true;
  StepFor(1);
  EXPECT_EQ(Carried(), 0);
}

TEST_F(StationTest, ADepositTakesHalfASecondAtAnyFrameRate) {
  Build("Counter");
  ASSERT_EQ(Till().MaxItemValue(), 24);
  for (const float rate : {15.0f, 60.0f, 144.0f}) {
    SetFrameRate(rate);
    Give(Coffee, 8);
    Enter("Counter/Station/Deposit");
    const double start = Time::Now();
    ASSERT_TRUE(StepUntil([this] { return Carried() == 0; }));
    // Eight coffees are spread over half a second and the first leaves at once, so the last goes
    // after seven gaps: 0.4375 seconds. Three rounds of eight fill the till to exactly 24.
    EXPECT_NEAR(Time::Now() - start, 0.5 * 7 / 8, 1 / rate + 0.01) << rate;
    Leave();
  }
  StepFor(1);
  EXPECT_EQ(Till().GetCoffeeList().Count(), 24);
}

TEST_F(StationTest, ADepositStopsAtTheCapOrOnLeavingAndWhatIsInTheAirStillLands) {
  Build("Counter");
  const int cap = Till().MaxItemValue();
  Till().SetItemCount(cap - 5);
  Give(Coffee, 7);
  Enter("Counter/Station/Deposit");
  // One coffee has left the hands before this and still lands: cap - 5 becomes cap - 4. Of the six
  // left, four fit later and two stay in hand.
  Leave();
  StepFor(1);
  EXPECT_EQ(Till().GetCoffeeList().Count(), cap - 4);
  EXPECT_FALSE(Till().isPlayerStorageCoffeeEnter);

  Enter("Counter/Station/Deposit");
  StepFor(1);
  EXPECT_EQ(Till().GetCoffeeList().Count(), cap);
  EXPECT_EQ(Carried(), 2);
}

TEST_F(StationTest, ADepositInTheWindowsSellZoneRunsOnIntoASale) {
  Build("Window");
  BringCar();
  Give(CoffeePackage, 2);
  Enter("Window/Station/SellBoard");
  StepFor(1.5f);
  EXPECT_EQ(Income(*Window().moneyArea), 18);
}

TEST_F(StationTest, AShowCaseSellsOnlyWhatItsCustomerWants) {
  Object& object = Spawn(R"({ "position": [-12, 0, -12], "TriggerVolume": { "radius": 1 },
                              "ShowCase": { "itemParent": ".", "moneyArea": "Money" },
                              "children": [{ "name": "Money", "position": [0, 0, 5],
                                             "prefab": "prefabs/stations/parts/till_money" }] })");
  ShowCase& showCase = *object.Find<ShowCase>();
  Build("Counter");
  Customer& customer = BringCustomer();
  showCase.Join(customer);
  for (const ItemType type : {Doughnut, Coffee}) {
    // On the second pass this shows that the doughnuts were not sold.
    EXPECT_EQ(customer.GetItems().Count(), 0);
    showCase.itemType = type;
    showCase.SetItemCount(3);
    Enter(object);
    StepFor(1);
    Leave();
  }
  EXPECT_EQ(customer.GetItems().Count(), 3);
  EXPECT_EQ(Income(*showCase.moneyArea), 9);
}

TEST_F(StationTest, GoodsArePaidForOnLandingAndAVipPaysDouble) {
  Build("Counter");
  At("Goods/Table").SetActive(true);
  GoodsTable& table = Find<GoodsTable>("Goods/Table");
  Customer& vip = BringCustomer(true);
  table.PickupGoods(vip);
  EXPECT_EQ(Income(*table.moneyArea), 0);
  StepFor(0.3f);
  EXPECT_EQ(Income(*table.moneyArea), (1 + 7) * 2);

  const Goods* article = vip.GetGoods();
  vip.ReturnToPool();
  EXPECT_FALSE(article->Owner().IsActive());
}

// Tables

TEST_F(StationTest, ReenteringATableThatIsBeingCleanedGivesItsCupsOnce) {
  Table& table = OpenTable("A");
  table.SetCupCount(9);
  for (int visit = 0; visit < 3; ++visit) {
    Enter("A/Table");
    Leave();
  }
  StepFor(1);
  EXPECT_EQ(Carried(), 9) << "cups ignore the capacity";
  // Nine in use means that the repeated visits made no second set.
  EXPECT_EQ(InUse(EmptyCup), 9);
  EXPECT_FALSE(table.IsDirty() || table.playerCleanEnter);
}

// Packing

TEST_F(StationTest, ThePackerMakesAPackageOfEveryFourUntilItsStackIsFull) {
  Build("Packing");
  // Fourteen make two packages, which fill the stack, and leave six. Once the barista takes those
  // two, four of the six become the third, and the last two are too few.
  Packing().SetIngredientCount(14);
  StepFor(4.5f);
  EXPECT_EQ(InUse(CoffeePackage), 1);
  StepFor(20);
  EXPECT_EQ(Packing().StorageItems().Count(), 2);
  EXPECT_EQ(Packing().StorageIngredients().Count(), 6);
  EXPECT_TRUE(At("Packing/Station/Max").IsActive());

  Enter("Packing/Station/Pickup");
  StepFor(6);
  EXPECT_EQ(Carried(), 3) << "the barista keeps taking what is made";
}

TEST_F(StationTest, ThePackerKeepsToItsSecondsAtAnyFrameRate) {
  static constexpr float kDelay[] = {1};
  static constexpr int kRoom[] = {8};
  Build("Packing");
  Packing().SetTuning(kDelay, kRoom);
  // A second of work for each coffee and a tenth on the tray; a package then takes a fifth to fly off.
  const std::vector<double> kCoffeesTaken = {1.0, 2.1, 3.2, 4.3, 5.6, 6.7, 7.8, 8.9};
  // The fourth coffee, taken at 4.3, lands at 4.4 and completes the package. Its flight ends at
  // 4.6, so the fifth is taken a second later, at 5.6.
  const std::vector<double> kPackagesMade = {4.4, 9.0};
  for (const float rate : {15.0f, 60.0f, 144.0f}) {
    SetFrameRate(rate);
    Packing().SetIngredientCount(8);
    Step();
    const double start = Time::Now();
    // How late each one comes, in frames, after the moment it is due.
    std::vector<double> coffeesLate, packagesLate;
    const auto note = [&start, rate](std::vector<double>& late, const std::vector<double>& due) {
      const double now = Time::Now() - start;
      // An event beyond the expected ones counts as 99 frames late, so it fails the check instead
      // of reading past the list.
      late.push_back(late.size() < due.size() ? (now - due[late.size()]) * rate : 99);
    };
    for (int coffees = 8, tray = 0; Time::Now() - start < 9.5; Step()) {
      if (Packing().StorageIngredients().Count() < coffees) note(coffeesLate, kCoffeesTaken);
      if (Packing().TrayCount() < tray) note(packagesLate, kPackagesMade);
      coffees = Packing().StorageIngredients().Count();
      tray = Packing().TrayCount();
    }
    // The same bound holds for the last event as for the first, so lateness must not add up from
    // one coffee to the next.
    const auto withinTheFrame = Each(AllOf(Ge(-0.01), Lt(0.99)));
    EXPECT_THAT(coffeesLate, AllOf(SizeIs(8), withinTheFrame)) << rate;
    EXPECT_THAT(packagesLate, AllOf(SizeIs(2), withinTheFrame)) << rate;
  }
}

TEST_F(StationTest, TheBaristaPacksTheFirstPackageAndLosesNoCoffeeByLeavingAtTheWorstMoment) {
  At("Packing/Station/Packer").SetActive(false);
  Build("Packing");
  Packing().SetIngredientCount(4);
  for (int left = 3; left >= 0; --left) {
    Enter("Packing/Station/SellBoard");
    // Leaves in the very frame a coffee is taken, when it is off the stack but not yet packed.
    ASSERT_TRUE(StepUntil([this, left] { return Packing().StorageIngredients().Count() == left; }));
    Leave();
  }
  StepFor(1);
  EXPECT_EQ(Packing().StorageItems().Count(), 1);
  EXPECT_EQ(InUse(Coffee), 0);
}

TEST_F(StationTest, ADisabledPackageTableStartsOverWithAnEmptyTray) {
  Build("Packing");
  Packing().SetIngredientCount(2);
  StepFor(3);
  ASSERT_EQ(Packing().TrayCount(), 2);
  Packing().Owner().SetActive(false);
  Packing().Owner().SetActive(true);
  // Two left on the tray and three new ones would be enough for a package, so a kept tray would
  // show.
  Packing().SetIngredientCount(3);
  StepFor(5);
  EXPECT_EQ(InUse(CoffeePackage), 0);
}
