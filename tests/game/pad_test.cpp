/*
 * Walks the barista on and off the pads of a test cafe and checks what is paid, what is still owed
 * and what a save brings back. The tests set a balance, stand the barista on a pad, step the game
 * frame by frame and read the pads, the guide and the preferences. State passes from one launch to
 * the next through the preferences, which some tests rewrite in between. QuitAndRelaunch ends the
 * game in order and Relaunch stands for a kill, so the choice between them decides what a test
 * proves.
 */
#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "game/build/build_zone.h"
#include "game/characters/player.h"
#include "game/director/follow_camera.h"
#include "game/director/guide_manager.h"
#include "game/pads/boost_area.h"
#include "game/pads/money_area.h"
#include "game/pads/upgrade_area.h"
#include "game/stations/cafe.h"
#include "game/stations/node.h"
#include "game/stations/object_pool_manager.h"
#include "game/ui/ui_manager.h"
#include "tests/game/game_test.h"
#include "tests/game/test_cafe.h"

namespace {

class PadTest : public GameTest {
 protected:
  // `cafe` in place of the test cafe.
  explicit PadTest(std::string_view cafe = {}) : GameTest(Cafes::Test, cafe) {}

  // Adds up units of every kind, so a coffee counts the same as a money unit: 100 money units and
  // 2 coffees give 102.
  int Owed(std::string_view pad) const { return Find<PayZone>(pad).Owed().Sum(); }
  int Grade(std::string_view slot) const { return Find<Node>(slot).grade; }
  static int GuideIndex() { return Singletons::guideManager->GuideIndex(); }

  void CollectStarterPile() {
    StandAt("Starter");
    // A failed ASSERT leaves this helper only, and the calling test goes on.
    ASSERT_TRUE(StepUntil([this] { return !At("Starter").IsActive(); }));
    StandAside();
    StepFor(0.5f);
  }

  // Stops in the frame in which the last unit takes off.
  void PayOff(std::string_view pad) {
    // The balance is exactly the price, so nothing is left over once the pad is paid. This works
    // for a pad that asks for money alone, as Owed also counts goods.
    Game().SetMoney(Owed(pad));
    StandAt(pad);
    ASSERT_TRUE(StepUntil([&] { return Owed(pad) == 0; }));
  }
};

// Piles

TEST_F(PadTest, IncomeDuringABatchJoinsItAndASaveKeepsEveryStackWhereverItIs) {
  // The pile starts with 50 units and each unit pays 2, so 50 + 100 + 30 units come to 360.
  Find<MoneyArea>("Starter").AddMoneyCount(100);
  StepFor(0.5f);
  Find<MoneyArea>("Starter").AddMoneyCount(30);
  StandAt("Starter");
  StepFor(0.15f);
  // These two checks make sure that the quit falls in the middle of a batch: some money has
  // arrived and the pile is still paying out.
  ASSERT_GT(Game().Money(), 0);
  ASSERT_TRUE(Find<MoneyArea>("Starter").IsAddMoney());

  StandAside();
  QuitAndRelaunch();
  CollectStarterPile();
  EXPECT_EQ(Game().Money(), (50 + 100 + 30) * 2);
  // There is no quit after the collecting, so the balance must have reached the preferences by
  // itself.
  EXPECT_EQ(Preferences::GetInt("Money"), Game().Money());
}

// What leaves a pile is stored with the pile, so a game killed at any moment after neither pays it twice nor
// loses it: stepping off, the last stack landing and the stacks still in the air in between.
TEST_F(PadTest, AKillAfterCollectingNeitherPaysThePileAgainNorLosesIt) {
  // Collecting leaves this sum as it is: 50 units on the pile and no money give 100, and after 10
  // units are paid out 20 + 80 is still 100. The pile is looked up at each call because relaunches
  // come between the calls.
  const auto total = [this] { return Game().Money() + 2 * Find<MoneyArea>("Starter").UncollectedCount(); };
  for (const float onThePile : {0.1f, 0.3f, 3.0f}) {
    Find<MoneyArea>("Starter").SetMoneyCount(50);
    // The refilled pile is saved at once, so that the kills below fall back on 50 units and not on
    // what the round before left.
    Game().SaveInstanceData();
    Step();
    const int before = total();
    StandAt("Starter");
    StepFor(onThePile);
    StandAside();
    // Each count of frames runs in the game that the kill before it restarted, so the sum has to
    // last through three kills in a row.
    for (const int frames : {1, 10, 60}) {
      Step(frames);
      SCOPED_TRACE(testing::Message() << onThePile << " s on the pile, then " << frames << " frames");
      Relaunch();
      EXPECT_EQ(total(), before);
    }
  }
}

TEST_F(PadTest, AnAmountLaidByItselfTakesHalfASecondAndIsNeverLost) {
  MoneyArea& pile = Find<MoneyArea>("Starter");
  pile.SetMoneyCount(1);
  pile.LayMoney(20);
  // The first stack lies there at once, and the other 19 count as uncollected although they are
  // not laid yet.
  EXPECT_EQ(pile.StackCount(), 2);
  EXPECT_EQ(pile.UncollectedCount(), 21);
  StepFor(0.25f);
  // After half the time about half of the 20 should lie on the first one, so around 11. The wide
  // bounds leave room for the rhythm of the frames.
  EXPECT_GT(pile.StackCount(), 5);
  EXPECT_LT(pile.StackCount(), 16);
  StepFor(0.3f);
  EXPECT_EQ(pile.StackCount(), 21);

  // Hidden halfway, it lays the rest once it is back. A hidden pile takes the amount as income.
  pile.LayMoney(20);
  StepFor(0.1f);
  pile.Owner().SetActive(false);
  // 21 stacks were there and 20 more were promised, so 41 are owed to the player even while the
  // pile is hidden.
  EXPECT_EQ(pile.UncollectedCount(), 41);
  pile.Owner().SetActive(true);
  StepFor(2);
  EXPECT_EQ(pile.StackCount(), 41);
  pile.SetMoneyCount(0);
  pile.LayMoney(3);
  StepFor(0.5f);
  EXPECT_TRUE(pile.Owner().IsActive());
  EXPECT_EQ(pile.StackCount(), 3);
}

TEST_F(PadTest, AHugePileIsCollectedInAMomentAndTheBalanceSaturates) {
  MoneyArea& pile = Find<MoneyArea>("Starter");
  pile.SetMoneyCount(MoneyArea::kMostStacks);
  // A full pile must not have an object for each unit, or laying and collecting it would take far
  // too many.
  EXPECT_LT(At("Starter").ChildCount(), 100);
  CollectStarterPile();
  EXPECT_EQ(Game().Money(), 2 * MoneyArea::kMostStacks);

  pile.SetMoneyCount(10);
  // 10 units pay 20, which would pass the limit by 15. The balance has to stop at the limit and
  // not wrap round.
  Game().SetMoney(kMostMoney - 5);
  CollectStarterPile();
  EXPECT_EQ(Game().Money(), kMostMoney);
}

// Paying

TEST_F(PadTest, APaymentTakesAboutHalfASecondAndNeverMoreThanIsHeldOrOwed) {
  At("Table2").SetActive(true);
  At("Annex/Closed").SetActive(false);
  const struct {
    float fps;
    int held, owedAfter, left;
  } kVisits[] = {{60, 3, 4997, 0}, {15, 997, 4000, 0}, {144, 1501, 2499, 0}, {15, 9000, 0, 6501}};
  for (const auto& visit : kVisits) {
    // The rates differ widely because the time a payment takes must not depend on the length of a
    // frame.
    frameTime = 1 / visit.fps;
    StandAside();
    StepFor(1);
    Game().SetMoney(visit.held);
    StandAt("Table2/Build");
    StepFor(0.75f);
    EXPECT_EQ(Owed("Table2/Build"), visit.owedAfter);
    EXPECT_EQ(Game().Money(), visit.left);
  }
  // The build follows a moment after the last unit. The barista still stands there when the pad
  // goes, so the pad itself has to release isAreaEnter.
  StepFor(0.6f);
  EXPECT_TRUE(At("Table2/Table").IsActive());
  EXPECT_FALSE(At("Table2/Build").IsActive() || Barista().isAreaEnter);
}

TEST_F(PadTest, SteppingOnAndOffOrSpendingMeanwhileBuysNothingThatWasNotPaid) {
  Game().SetMoney(6);
  for (int i = 0; i < 4; ++i) {
    // The door costs 10 and 6 are held, so owed less held stays 4 as long as each unit that leaves
    // the balance comes off the price.
    StandAt("Entrance/Build");
    Step(3);
    StandAside();
    Step();
    EXPECT_EQ(Owed("Entrance/Build") - Game().Money(), 4);
  }
  // Four short visits paid one unit each, which leaves 2 held and 6 owed.
  ASSERT_EQ(Game().Money(), 2);
  StandAt("Entrance/Build");
  Step(3);
  // The money goes while the pad is still taking it. The fifth visit has paid one unit by then, so
  // 5 stay owed and the second after it must not lower that.
  Game().SetMoney(0);
  StepFor(1);
  EXPECT_EQ(Owed("Entrance/Build"), 5);
}

TEST_F(PadTest, ACostTakesItemsOffTheTopAndPartOfAMoneyUnitPaysAWholeOne) {
  TravelTo(1);
  At("Goods").SetActive(true);
  // The last item made is on top. The pad takes that coffee, then meets the empty cup, which it
  // does not ask for, and cannot reach the coffee below. So 2 of the 3 coffees stay owed and 2
  // items stay in hand.
  for (const ItemType type : {ItemType::Coffee, ItemType::EmptyCup, ItemType::Coffee})
    Barista().CreateItem(type);
  Game().ItemCountInit();
  // 15 pays for one money unit and part of another, and the part settles a whole unit: 10 - 2 = 8
  // owed, with nothing left.
  Game().SetMoney(15);
  StandAt("Goods/Build");
  StepFor(1);
  EXPECT_EQ(Find<PayZone>("Goods/Build").Owed(), (ItemCounts{{ItemType::Coffee, 2}, {ItemType::Money, 8}}));
  EXPECT_EQ(Game().Money(), 0);
  EXPECT_EQ(Barista().GetItems().Count(), 2);
}

TEST_F(PadTest, APadThatIsHiddenLetsTheBaristaGoAndKeepsWhatItWasPaid) {
  At("Table1").SetActive(true);
  Game().SetMoney(20);
  StandAt("Table1/Build");
  StepFor(0.2f);
  ASSERT_TRUE(Barista().isAreaEnter);
  // The barista does not step off here, so hiding the pad has to do what leaving it would have
  // done.
  At("Table1").SetActive(false);
  EXPECT_FALSE(Barista().isAreaEnter);

  const int owed = Owed("Table1/Build");
  ASSERT_LT(owed, 20);
  StandAside();
  QuitAndRelaunch();
  // The second round saves what the first one restored, which shows up an amount that is read but
  // not written again while its pad is hidden.
  QuitAndRelaunch();
  // The door's purchase brings the table's pad back into the scene, where its restored amount can
  // be read.
  Buy("Entrance/Build");
  EXPECT_TRUE(At("Table1/Build").IsActiveInScene());
  EXPECT_EQ(Owed("Table1/Build"), owed);
}

TEST_F(PadTest, ASaveWhileTheLastCoinIsInTheAirHoldsTheBuildAndEndsItsTutorialStep) {
  CollectStarterPile();
  int step = 1;
  for (const char* pad : {"Entrance/Build", "Table1/Build", "Machine/Build", "Counter/Build"}) {
    PayOff(pad);
    // The last coin is still in the air, so the guide has not moved on yet. The quit below has to
    // count the build as done all the same.
    ASSERT_EQ(GuideIndex(), step);
    StandAside();
    QuitAndRelaunch();
    WaitOutPans();
    EXPECT_TRUE(Find<BuildZone>(pad).IsBuilt()) << pad;
    EXPECT_EQ(Game().ProgressIndex(), step);
    // The increment sits inside the check, so the lines above use the step just ended and those
    // below the next one. The guide may already be further on, hence GE.
    EXPECT_GE(GuideIndex(), ++step);
    if (step < 5) {
      EXPECT_EQ(Singletons::guideManager->Target(), Singletons::guideManager->CurrentStep()->transform.Get());
    }
  }
  // Grade 0 is a machine that is built but not upgraded.
  EXPECT_EQ(Grade("Machine"), 0);

  // The first table does not pass for the second.
  QuitAndRelaunch(0, [] { Preferences::SetInt("Stage_0_guideProgressIndex", 14); });
  EXPECT_EQ(GuideIndex(), 14);
}

// What a save says is owed, as a fresh cafe restores it. Nothing owed means paid for, and so built.
TEST_F(PadTest, AnAmountOwedThatCannotBeRightIsAskedInFull) {
  struct Case {
    const char* field;
    const char* text;
    const char* pad;
    int owed;
  };
  // The door costs 10. An amount that is negative, above the price or not a number is replaced by
  // the full price of its kind, and so is a kind that is missing. For the goods table that gives 0
  // + 10 = 10 for a negative money amount, 1 + 10 = 11 for an unreadable one and 3 + 4 = 7 when
  // the coffees are missing.
  const Case kCases[] = {
      {"doorAreaCostCount", "Money_-2200", "Entrance/Build", 10},
      {"doorAreaCostCount", "Money_99999", "Entrance/Build", 10},
      {"doorAreaCostCount", "Money_4", "Entrance/Build", 4},
      {"doorAreaCostCount", "Money_0", "Entrance/Build", 0},
      // It asks for 3 coffees and 10 money units.
      {"goodsTableAreaCostCount", "Coffee_0,Money_-5", "Goods/Build", 10},
      {"goodsTableAreaCostCount", "Coffee_1,Money_x", "Goods/Build", 11},
      {"goodsTableAreaCostCount", "Money_4", "Goods/Build", 7},
      {"goodsTableAreaCostCount", "Coffee_0,Money_0", "Goods/Build", 0},
  };
  for (const auto& [field, text, pad, owed] : kCases) {
    SCOPED_TRACE(fmt::format("{} owing {}", pad, text));
    // The preferences are emptied between the two launches, so the cafe starts with this one field
    // and takes its defaults for the rest.
    Relaunch(0, [&] {
      Preferences::DeleteAll();
      Preferences::SetText(SaveKeys::OfStage(0, field), text);
    });
    StepFor(0.5f);
    EXPECT_EQ(Owed(pad), owed);
    EXPECT_EQ(Find<BuildZone>(pad).IsBuilt(), owed == 0);
    // Of the two pads only the door counts towards the progress index. The goods table can be
    // built without moving it.
    const bool isDoorBuilt = owed == 0 && std::string_view(pad) == "Entrance/Build";
    EXPECT_EQ(Game().ProgressIndex(), isDoorBuilt ? 1 : 0);
  }
}

TEST_F(PadTest, TheDoorSwingsAwayFromEitherSideAndShutsBehind) {
  Buy("Entrance/Build");
  const Animator& door = Find<Animator>("Entrance/Door/Leaves");
  for (const float side : {1.0f, -1.0f}) {
    // One unit in front and then one behind. The leaves open away from the barista, so each side
    // sets its own flag, and stepping aside must clear both.
    Barista().Owner().SetPosition(At("Entrance").Position() + kForward * side);
    Step(2);
    EXPECT_TRUE(door.GetBool(side > 0 ? "OutOpen" : "Open"));
    StandAside();
    Step(2);
    EXPECT_FALSE(door.GetBool("Open") || door.GetBool("OutOpen"));
  }
}

// Counts the build effects in use at the moment. The tests compare it with an earlier reading, so
// effects that were already playing do not matter.
size_t Puffs() {
  return Pools().ParticleObjectPool()[static_cast<size_t>(ParticleType::BuildEffect)].UsedList().size();
}

TEST_F(PadTest, ADoorPaidOffWithMoneyPuffsAsItAppears) {
  const size_t before = Puffs();
  Game().SetMoney(10);
  StandAt("Entrance/Build");
  // StepUntil ends in the first frame that shows the door, so the puff has to start in that same
  // frame.
  ASSERT_TRUE(StepUntil([this] { return At("Entrance/Door").IsActive(); }));
  EXPECT_EQ(Puffs(), before + 1);
}

// The test cafe with one price written otherwise.
std::string TestCafeWith(std::string_view price, std::string_view instead) {
  // Only the first match is replaced, so `price` must be written so that it meets the intended
  // entry first. If it is not found at all, replace throws std::out_of_range.
  std::string text(kTestCafe);
  return text.replace(text.find(price), price.size(), instead);
}

// The test cafe, with a door that also asks for a coffee, which is paid last.
std::string_view CafeWithCoffeeDoor() {
  // Static because the fixture gets only a view of the text, which has to outlive this call.
  static const std::string cafe = TestCafeWith(
      R"({ "cost": 10 })",
      R"({ "cost": [{ "itemType": "Money", "itemCount": 10 }, { "itemType": "Coffee", "itemCount": 1 }] })");
  return cafe;
}

class CoffeeDoorTest : public GameTest {
 protected:
  CoffeeDoorTest() : GameTest(Cafes::Test, CafeWithCoffeeDoor()) {}
};

TEST_F(CoffeeDoorTest, ADoorPaidOffWithGoodsPuffsOnlyOnceTheCameraIsThere) {
  const size_t before = Puffs();
  Game().SetMoney(10);
  // The coffee is put straight into the barista's hands. It is paid after the money, so goods and
  // not money complete the price.
  Barista().GetItems().Fill(ItemType::Coffee, 1);
  Game().ItemCountInit();
  StandAt("Entrance/Build");
  ASSERT_TRUE(StepUntil([this] { return At("Entrance/Door").IsActive(); }));
  EXPECT_EQ(Puffs(), before);
  // The door shows at once but its puff waits for the camera: none after 0.2 seconds, one after
  // 0.4. A door paid off with money does not wait.
  StepFor(0.2f);
  EXPECT_EQ(Puffs(), before) << "the camera is still on its way";
  StepFor(0.2f);
  EXPECT_EQ(Puffs(), before + 1);
}

TEST_F(PadTest, ANewRoomOpensItsPanelOnlyForABaristaWhoIsStillInside) {
  // Both rooms are paid off in the same way. Only the barista's place when the pan ends differs,
  // and that alone decides whether the panel opens.
  for (const auto& [room, panel, stays] :
       {std::tuple{"StaffRoom", "StaffPanel", true}, {"PlayerRoom", "PlayerPanel", false}}) {
    At(room).SetActive(true);
    PayOff(std::string(room) + "/Build");
    if (!stays) StandAside();
    WaitOutPans();
    const Object& shown = *GameUi().Owner().FindChild(panel);
    EXPECT_EQ(shown.IsActive(), stays);
    StandAside();
    StepFor(0.5f);
    EXPECT_FALSE(shown.IsActive());
  }
}

// Upgrades

TEST_F(PadTest, AnUpgradeIsHeldOnceByASaveOnAnyFrameFromItsLastCoinToTheNextPrice) {
  OpenForBusiness();
  // Quitting writes the save, and the copy taken next holds the machine at grade 0 with nothing
  // paid yet.
  program->GetEngine().Quit();
  const PreferenceMap before = Preferences::All();
  // The delays run from the frame in which the last coin takes off to well after the grade has
  // landed. Whichever moment the save meets, it must hold grade 1 and the next price, 200, and not
  // a second grade or a price of nothing.
  for (const float delay : {0.0f, 0.1f, 0.25f, 0.45f, 1.0f}) {
    PayOff("Machine/Upgrade");
    StepFor(delay);
    StandAside();
    QuitAndRelaunch();
    EXPECT_EQ(Grade("Machine"), 1) << delay;
    EXPECT_EQ(Owed("Machine/Upgrade"), 200) << delay;
    // Only the machine's grade and debt go back to what they were, so the next delay buys the same
    // first upgrade again. The text is copied from the real save, and std::get throws if a key is
    // stored as another type.
    Relaunch(0, [&before] {
      for (const char* key : {"Stage_0_nodeGrade", "Stage_0_upgradeAreaCostCount"}) {
        Preferences::SetText(key, std::get<std::string>(before.at(key)));
      }
    });
  }
}

// The test cafe, with a machine whose first upgrade also asks for 2 coffees.
std::string_view CafeWithCoffeeUpgrade() {
  static const std::string cafe = TestCafeWith(
      R"("cost": [30, 100, 200])",
      R"("cost": [30, [{ "itemType": "Money", "itemCount": 100 }, { "itemType": "Coffee", "itemCount": 2 }], 200])");
  return cafe;
}

// Built on PadTest for its Owed and Grade, with only the cafe exchanged.
class CoffeeUpgradeTest : public PadTest {
 protected:
  CoffeeUpgradeTest() : PadTest(CafeWithCoffeeUpgrade()) {}
};

// A kind that the save does not hold, or holds as a negative amount, is owed in full. A save that owes
// nothing holds the grade that was bought, so the next one is asked in full.
TEST_F(CoffeeUpgradeTest, ARestoredUpgradeAsksInFullWhatItsSaveDoesNotHold) {
  // In full the upgrade costs 100 + 2 = 102. A negative money amount gives 1 + 100 = 101, and
  // missing coffees give 40 + 2 = 42. Money_0 alone adds up to nothing owed, so it is treated like
  // the last case and asks for 102 and not for 2.
  for (const auto& [text, owed] : {std::pair{"Money_0", 102},
                                   {"Coffee_1,Money_-50", 101},
                                   {"Money_40", 42},
                                   {"Coffee_1,Money_40", 41},
                                   {"Coffee_0,Money_0", 102}}) {
    SCOPED_TRACE(text);
    Relaunch(0, [text] {
      Preferences::DeleteAll();
      Preferences::SetText("Stage_0_nodeGrade", "0");
      Preferences::SetText("Stage_0_upgradeAreaCostCount", text);
    });
    // Unlike a build pad, an upgrade pad that owes nothing must not hand out a grade on loading,
    // as the stored grade already includes it.
    EXPECT_EQ(Grade("Machine"), 0);
    EXPECT_EQ(Owed("Machine/Upgrade"), owed);
  }
}

TEST_F(PadTest, ReenteringAsTheLastGradeLandsPaysNothingMoreAndThePadGoes) {
  OpenForBusiness();
  Buy("Machine/Upgrade");
  PayOff("Machine/Upgrade");
  // The price is settled and the grade is about to land. The new 1000 is bait: a pad that opened
  // again in these frames would take some of it.
  Game().SetMoney(1000);
  for (int i = 0; i < 10; ++i) {
    StandAside();
    Step();
    StandAt("Machine/Upgrade");
    Step(3);
  }
  WaitOutPans();
  EXPECT_EQ(Grade("Machine"), 2);
  EXPECT_EQ(Game().Money(), 1000);
  // There is no price after grade 2, so the pad goes, and it must let the barista go with it.
  EXPECT_FALSE(At("Machine/Upgrade").IsActive() || Barista().isAreaEnter);
}

TEST_F(PadTest, TheCashiersStepWaitsForTheMoneyAndARestartCannotStrandIt) {
  OpenForBusiness();
  Singletons::guideManager->SetGuideIndex(13);
  // The event asks the guide to show its step, but the cashier's pad stays hidden until there is
  // money from the pile.
  Game().GuideActiveEvent.Raise();
  EXPECT_FALSE(At("Counter/Upgrade").IsActive());
  CollectStarterPile();
  WaitOutPans();
  EXPECT_EQ(Singletons::guideManager->Target(), &At("Counter/Upgrade"));

  PayOff("Counter/Upgrade");
  // Stops in the gap where the grade is already bought but the guide still stands at 13. After a
  // kill here the pad has nothing left to sell, so the launch itself has to move the guide on to
  // 14.
  ASSERT_TRUE(StepUntil([this] { return Grade("Counter") == 1; }));
  ASSERT_EQ(GuideIndex(), 13);
  Relaunch();
  EXPECT_EQ(GuideIndex(), 14);
  EXPECT_TRUE(At("Table2/Build").IsActiveInScene());
}

TEST_F(PadTest, AVideoBuysOneGradeAfterAFullChargeAndLeavesNoRemainderBehind) {
  OpenForBusiness();
  Game().SetMoney(40);
  StandAt("Machine/Upgrade");
  // The 40 go towards the price of 100 and leave 60 owed, the remainder that the video has to
  // clear.
  StepFor(1);
  Game().SetMoney(500);
  Find<UpgradeArea>("Machine/Upgrade").SetADArea(true);
  // A full charge takes twenty steps of a tenth of a second, so 2 seconds. Five visits of 1.5
  // seconds would be more than enough together, but stepping off has to start the charge over.
  for (int i = 0; i < 5; ++i) {
    StandAside();
    Step();
    StandAt("Machine/Upgrade");
    StepFor(1.5f);
    EXPECT_FALSE(GameUi().adScreenGuard->IsActive());
  }
  ASSERT_TRUE(StepUntil([this] { return Grade("Machine") == 1; }, 20));
  EXPECT_EQ(Game().Money(), 500);

  Relaunch();
  EXPECT_EQ(Grade("Machine"), 1);
  // The second upgrade asks for its own 200, without the 60 that were open on the first.
  EXPECT_EQ(Find<PayZone>("Machine/Upgrade").MoneyOwed(), 200);
}

// A video that paid nothing leaves the gauge full, and the next charge brings it down in its first step.
TEST_F(PadTest, AChargeAfterAVideoThatPaidNothingStartsFromTheFullGauge) {
  OpenForBusiness();
  UpgradeArea& pad = Find<UpgradeArea>("Machine/Upgrade");
  const Object& gauge = At("Machine/Upgrade/Look/Face/Gauge/Charge");
  // Makes the video fail, so that the charge completes but earns no grade.
  Switchboard::Get().SetBehaviour("mediation.show", ServiceBehaviour::Fail);
  pad.SetADArea(true);
  StandAt("Machine/Upgrade");
  // Longer than the 2 seconds of a full charge, so the video is reached.
  StepFor(2.5f);
  WatchVideo();
  StandAside();
  StepFor(0.5f);
  ASSERT_TRUE(pad.IsADArea());
  ASSERT_EQ(Grade("Machine"), 0);
  ASSERT_FLOAT_EQ(gauge.LocalScale().y, PayZone::kGaugeHeight);

  StandAt("Machine/Upgrade");
  std::vector<float> heights;
  for (int frame = 0; frame < 30; ++frame, Step()) heights.push_back(gauge.LocalScale().y);
  const auto falling = std::ranges::find_if(heights, [](float y) { return y < PayZone::kGaugeHeight; });
  ASSERT_NE(falling, heights.end());
  // The first height below the full gauge must still be high: the gauge comes down over several
  // frames and does not jump to the bottom.
  EXPECT_GT(*falling, 0.5f);
  // The first step ends at a twentieth of the height, where a charge from empty would end its
  // first step too. From there the gauge rises again.
  EXPECT_NEAR(std::ranges::min(heights), PayZone::kGaugeHeight / 20, 0.02f);
  EXPECT_GT(heights.back(), 0.2f);
}

TEST_F(PadTest, AChargeFillsTheGaugeInTwentyEasedSteps) {
  OpenForBusiness();
  Find<UpgradeArea>("Machine/Upgrade").SetADArea(true);
  const Object& gauge = At("Machine/Upgrade/Look/Face/Gauge/Charge");
  // Four frames to each step of a tenth of a second, so the samples fall on the ends and the
  // middle of a step.
  frameTime = 0.025f;
  StandAt("Machine/Upgrade");
  const float start = gauge.LocalScale().y;
  std::vector<float> heights;
  for (int frame = 0; frame < 16; ++frame, Step()) heights.push_back(gauge.LocalScale().y - start);
  // The charge begins in the frame before the gauge first rises.
  const size_t begin = std::ranges::find_if(heights, [](float y) { return y > 0; }) - heights.begin() - 1;
  // With 16 samples and a start in the first four, three whole steps are compared. The first
  // sample is 0 by construction, so the subtraction above cannot go below zero, and a gauge that
  // does not rise gives 15 and stops here.
  ASSERT_LT(begin, 4u);
  // Each step, a tenth of a second or four frames, rises by a twentieth, more in its first half than in its
  // second.
  for (size_t step = begin; step + 4 < heights.size(); step += 4) {
    const float first = heights[step + 2] - heights[step];
    const float second = heights[step + 4] - heights[step + 2];
    EXPECT_GT(first, 2 * second) << step;
    EXPECT_NEAR(first + second, PayZone::kGaugeHeight / 20, 0.001f) << step;
  }
}

// Boost pads

TEST_F(PadTest, ABoostPadsMinuteStandsStillWhileItsOfferIsOpen) {
  At("SpeedBoost").SetActive(true);
  // The pad lasts 60 seconds, and the 20 with the offer open do not count. 50 + 9.5 = 59.5 still
  // shows it, and one second more takes it past the minute.
  StepFor(50);
  StandAt("SpeedBoost");
  StepFor(20);
  EXPECT_EQ(GameUi().selectedBoostArea.Get(), &Find<BoostArea>("SpeedBoost"));
  StandAside();
  StepFor(9.5f);
  EXPECT_TRUE(At("SpeedBoost").IsActive());
  StepFor(1);
  EXPECT_FALSE(At("SpeedBoost").IsActive());
}

}  // namespace
