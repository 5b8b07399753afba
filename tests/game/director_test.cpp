/*
 * Plays a small test cafe through the fixture's helpers and checks what the game keeps from one
 * run to the next, where the player is taken, what time away pays, and how boosts, offers and
 * sound behave. Many tests act, launch again and read the state back; an action passed to
 * QuitAndRelaunch edits the stored preferences before the new run reads them. Two clocks matter:
 * stepping moves game time, which drives boosts, pans and saves, while the wall clock decides what
 * an absence pays. Cafe objects are looked up again after a relaunch, since each run loads its
 * own.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/assets/load_error.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/storage/preferences.h"
#include "game/build/door_create_area.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/director/follow_camera.h"
#include "game/director/guide_manager.h"
#include "game/director/sound_manager.h"
#include "game/director/transition_manager.h"
#include "game/director/user_options.h"
#include "game/pads/money_area.h"
#include "game/pads/upgrade_area.h"
#include "game/stations/cafe.h"
#include "game/stations/counter.h"
#include "game/stations/node.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/table.h"
#include "game/ui/ui_manager.h"
#include "tests/game/game_test.h"
#include "tests/game/test_cafe.h"
#include "tests/support/time_zone.h"

namespace {

class DirectorTest : public GameTest {
 protected:
  // It buys in whichever cafe is in view, as both test cafes have pads with these names.
  void BuyTheDoorAndATable() {
    Buy("Entrance/Build");
    Buy("Table1/Build");
  }

  // The game is left out of focus at the new time. The pay shows once the caller gives the focus
  // back or launches again. A negative count sets the clock back.
  void StayAway(int minutes) {
    program->GetEngine().SetFocus(false);
    WallClock::Set(WallClock::Now().Later(minutes * 60));
    Step();
  }

  // As a save that has got this far would have it.
  void OpenTheAnnex() {
    OpenForBusiness();
    // The action runs after the old run has saved and before the new one loads, so its values win
    // over those that quitting wrote.
    QuitAndRelaunch(0, [] {
      Preferences::SetText("Stage_0_nodeGrade", "0;1");
      Preferences::SetInt("Stage_0_guideProgressIndex", 14);
    });
  }
};

// Saving

TEST_F(DirectorTest, LosingFocusSavesTheCafeAsItStands) {
  OpenTheAnnex();
  Game().SetMoney(123);
  Game().SetPlayerMaxCountLevel(2);
  Find<Counter>("Counter/Station").workerObject->SetActive(false);
  Find<Table>("Table1/Table").SetCupCount(3);
  Barista().CreateItem(ItemType::Coffee);
  Barista().Owner().SetPosition({16, 0, 8.5f});
  Step();
  StayAway(0);
  // Out of focus the game's time stands still.
  EXPECT_EQ(Time::Scale(), 0);

  Relaunch();
  EXPECT_EQ(Game().Money(), 123);
  EXPECT_EQ(Game().PlayerMaxCountLevel(), 2);
  EXPECT_EQ(Game().ProgressIndex(), 5);
  EXPECT_FLOAT_EQ(Game().StageProgress(), 0.4f);
  EXPECT_EQ(Find<Table>("Table1/Table").cupCount, 3);
  EXPECT_EQ(Game().ItemCount().Of(ItemType::Coffee), 1);
  EXPECT_TRUE(IsNear(Barista().Owner().Position(), {16, 0, 8.5f}, 0.1f))
      << "inside the section that was locked";
}

TEST_F(DirectorTest, ItSavesByItselfAMinuteAfterTheLastSave) {
  Game().SaveInstanceData();
  Game().SetMoney(7);
  // The save above starts the minute afresh. At 59 s the store still has the old 0, and at 62 s
  // the 7 is in it.
  StepFor(59);
  EXPECT_EQ(Preferences::GetInt("Money"), 0);
  StepFor(3);
  EXPECT_EQ(Preferences::GetInt("Money"), 7);
}

TEST_F(DirectorTest, TheFirstLaunchIsKeptOnATwelveHourClockAndABadOneStartsAgain) {
  // It has no offset, so it is read in the zone of the machine, which here is the clock's.
  const TimeZoneScope utc("UTC");
  const DateTime afternoon = DateTime::From(2026, 3, 10, 15, 4, 5);
  WallClock::Set(afternoon);
  Preferences::SetText("gm_fd", "last spring");
  // A date that cannot be read counts as none, so the present moment is returned and stored. The
  // text has no sign for morning or afternoon, so 15:04:05 is written as 03:04:05, and later calls
  // read it as the morning.
  EXPECT_EQ(GameManager::FirstDate(), afternoon);
  EXPECT_EQ(Preferences::GetText("gm_fd"), "2026/03/10 03:04:05");

  WallClock::Set(DateTime::From(2026, 3, 12, 16, 0, 0));
  EXPECT_EQ(GameManager::FirstDate(), DateTime::From(2026, 3, 10, 3, 4, 5));
  // The first day counts as 1, so the 12th is day 3 after a start on the 10th.
  EXPECT_EQ(GameManager::DayNumber(), 3);
  EXPECT_EQ(Preferences::GetText("gm_fd"), "2026/03/10 03:04:05");
}

TEST_F(DirectorTest, StoredValuesAreBroughtIntoRange) {
  OpenForBusiness();
  for (const int bad : {kMostMoney, -kMostMoney}) {
    QuitAndRelaunch(0, [bad] {
      const std::string list = fmt::format("{0};{0};{0};{0};{0};{0};{0};{0};{0}", bad);
      // The loop writes to the store that it reads, so it walks a copy. Each value keeps its type,
      // and only its size goes out of range.
      for (const auto& [key, value] : PreferenceMap(Preferences::All())) {
        if (!key.starts_with("Stage_0_")) continue;
        if (std::holds_alternative<int>(value)) Preferences::SetInt(key, bad);
        if (std::holds_alternative<float>(value)) Preferences::SetFloat(key, static_cast<float>(bad));
        if (std::holds_alternative<std::string>(value)) {
          Preferences::SetText(key,
                               key.ends_with("CostCount") ? fmt::format("Money_{0};Total_{0}", bad) : list);
        }
      }
      // Of these four names only the plain Coffee is an item to carry, which gives the count of 1
      // below.
      Preferences::SetText("Stage_0_playerItems", "Total;Money;Coffee5;Coffee");
      Preferences::SetText("Stage_0_playerLastPosition", fmt::format("({0}, {0}, 1e38)", bad));
      Preferences::SetInt("Money", bad);
      Preferences::SetInt("StageIndex", -1);
    });
    StepFor(5);
    const bool isHigh = bad > 0;
    // Too high a value stops at the top of its range and too low a one at the bottom; neither is
    // wrapped round or replaced by a default.
    EXPECT_EQ(Game().Money(), isHigh ? kMostMoney : 0);
    EXPECT_EQ(Game().WorkerCount(), isHigh ? 2 : 0);
    EXPECT_EQ(Game().PlayerMoveSpeedLevel(), isHigh ? 5 : 0);
    // Its grade says that it is not built, and a negative amount owed is unreadable: it is to be paid again.
    EXPECT_EQ(Find<Node>("Machine").grade, isHigh ? 2 : Node::kNotBuilt);
    EXPECT_LE(Singletons::guideManager->GuideIndex(), 25);
    EXPECT_EQ(Barista().GetItems().Count(), 1);
    EXPECT_TRUE(Barista().ThisAgent().IsOnMesh());
  }
  // This index lies past the last cafe, where the -1 above lay before the first.
  QuitAndRelaunch(0, [] { Preferences::SetInt("StageIndex", 99); });
  EXPECT_EQ(Game().StageIndex(), 0) << "the second cafe is not open";
}

// A grade that cannot be read builds nothing, and a pile whose count cannot be read, or that a save lacks,
// is empty. Only a cafe that was never saved lays its starter pile.
TEST_F(DirectorTest, AnUnreadableGradeOrPileCountGrantsNothing) {
  OpenForBusiness();
  StandAt("Starter");
  // The pile is collected first and the pad goes inactive, so any money found there later was
  // granted by a load.
  ASSERT_TRUE(StepUntil([this] { return !At("Starter").IsActive(); }));
  StandAside();
  const int money = Game().Money();
  Game().SaveInstanceData();

  // The third entry is the window's: a malformed pair, a letter and nothing at all. Read as 0,
  // each would make the window a built one, as the 0 of the first two entries does.
  for (const char* grades : {"0;0;-1:-1;-1", "0;0;x;-1", "0;0;;-1"}) {
    SCOPED_TRACE(grades);
    QuitAndRelaunch(0, [grades] { Preferences::SetText("Stage_0_nodeGrade", grades); });
    EXPECT_EQ(Find<Node>("Window").grade, Node::kNotBuilt);
    EXPECT_FALSE(At("Window").IsActive());
    EXPECT_FLOAT_EQ(Game().StageProgress(), 0.4f);
  }

  // The pad is looked up on each call, because every case below loads the cafe again.
  const auto starter = [this] { return Find<MoneyArea>("Starter").UncollectedCount(); };
  const std::pair<const char*, Action> kPiles[] = {
      {"empty", [] { Preferences::SetText("Stage_0_moneyAreaMoneyCount", ""); }},
      {"not text", [] { Preferences::SetInt("Stage_0_moneyAreaMoneyCount", 7); }},
      {"missing", [] { Preferences::Delete("Stage_0_moneyAreaMoneyCount"); }},
      {"unreadable", [] { Preferences::SetText("Stage_0_moneyAreaMoneyCount", "x;0"); }}};
  for (const auto& [name, tamper] : kPiles) {
    SCOPED_TRACE(name);
    QuitAndRelaunch(0, tamper);
    EXPECT_EQ(starter(), 0);
    EXPECT_EQ(Game().Money(), money);
  }
  QuitAndRelaunch(0, [] { Preferences::SetText("Stage_0_moneyAreaMoneyCount", "5"); });
  // A count that can be read is still honoured, so the zeros above come from the texts and not
  // from piles being dropped altogether.
  EXPECT_EQ(starter(), 5);
  QuitAndRelaunch(0, [] { Preferences::DeleteAll(); });
  EXPECT_EQ(starter(), 50) << "a new game";
}

// Progress and travel

TEST_F(DirectorTest, ASavedCafeThatIsNotOpenGivesWayToTheFurthestThatIs) {
  // One row of the table: whether the second cafe is open, the index in the save, and the cafe
  // that is entered.
  struct Case {
    int unlockFlag;
    int saved;
    int entered;
  };
  // A saved index is kept only if that cafe exists and is open. Otherwise the furthest open one is
  // entered: 99999 leads to cafe 0 or 1 by the flag. The last row shows that an open cafe is kept
  // though a further one is open.
  for (const auto& [unlockFlag, saved, entered] :
       {Case{0, 1, 0}, {0, 99999, 0}, {1, 99999, 1}, {1, -1, 1}, {1, 1, 1}, {1, 0, 0}}) {
    SCOPED_TRACE(fmt::format("flag {}, cafe {}", unlockFlag, saved));
    QuitAndRelaunch(0, [=] {
      Preferences::SetInt("Stage_1", unlockFlag);
      Preferences::SetInt("StageIndex", saved);
    });
    EXPECT_EQ(Game().StageIndex(), entered);
    EXPECT_TRUE(Game().CurStageData().stageObject->IsActive());
  }
}

TEST_F(DirectorTest, TheNextCafeIsAnnouncedAtEightyPercentAndOpensAtAHundred) {
  OpenTheAnnex();
  for (const char* pad : {"Table2/Build", "Window/Build", "Packer/Build"}) Buy(pad);
  EXPECT_EQ(Game().StageAccessOf(1), StageAccess::Locked);
  Buy("StaffRoom/Build");
  EXPECT_EQ(Game().StageAccessOf(1), StageAccess::Announced);
  // The cafe with index 1 has two keys: "Stage2" remembers that it was announced, and "Stage_1"
  // whether it is open.
  EXPECT_TRUE(Preferences::GetBool("Stage2"));
  Buy("PlayerRoom/Build");
  for (int i = 0; i < 3; ++i) Barista().CreateItem(ItemType::Coffee);
  Game().ItemCountInit();
  // The default of -1 tells a stored 0 from a missing key. One pad is still to be bought, so the
  // flag must not be set yet.
  EXPECT_EQ(Preferences::GetInt("Stage_1", -1), 0);
  Buy("Goods/Build");
  Relaunch();
  EXPECT_EQ(Game().StageProgress(), 1);
  EXPECT_EQ(Game().StageAccessOf(1), StageAccess::Open);
}

TEST_F(DirectorTest, TravellingAtAnyMomentOfAPurchaseLosesNothingAndLeavesTheOtherCafeAlone) {
  OpenForBusiness();
  Game().SetMoney(100);
  Game().PlayerPriceUpBoostOn(0);
  Barista().CreateItem(ItemType::Coffee);
  // At 0.2 s the upgrade is partly paid, and at 0.6 s it has gone through. The second round goes
  // on from what the first one paid.
  for (const float seconds : {0.2f, 0.6f}) {
    StandAt("Machine/Upgrade");
    StepFor(seconds);
    Game().StageChange(1);
    StandAside();
    TravelTo(0);  // Refused on the way.
    EXPECT_EQ(Game().StageIndex(), 1);
    EXPECT_EQ(Game().StageProgress(), 0);
    // The barista arrives with empty hands; the coffee stays in the record of the cafe that was
    // left and is back after the return.
    EXPECT_EQ(Barista().GetItems().Count(), 0);
    EXPECT_FALSE(Singletons::followCamera->IsPanning() || Barista().isAreaEnter);

    TravelTo(0);
    EXPECT_EQ(Barista().GetItems().Count(), 1);
    EXPECT_EQ(Find<MoneyArea>("Starter").StackCount(), 50);
    const bool isUpgraded = Find<Node>("Machine").grade == 1;
    EXPECT_EQ(isUpgraded, seconds > 0.5f);
    // The first upgrade costs the 100 that the player starts with, so until it is bought the
    // amount owed equals the money left, and a coin lost on the way would part the two. After it
    // the pad asks the next price, 200.
    EXPECT_EQ(Find<PayZone>("Machine/Upgrade").Owed().Sum(), isUpgraded ? 200 : Game().Money());
  }
  EXPECT_EQ(Game().PlayerPriceUpBoost(), 1.5f);
}

TEST_F(DirectorTest, TravellingInTheMiddleOfAMealAndAPanLeavesACafeThatGoesOnSelling) {
  OpenTheAnnex();
  Counter& counter = Find<Counter>("Counter/Station");
  Table& table = Find<Table>("Table1/Table");
  // A full table is not enough, as the guests may still be waiting; there has to be something on
  // it as well.
  const auto isEating = [&table] { return table.IsFull() && !table.GetItems().IsEmpty(); };
  counter.SetItemCount(40);
  ASSERT_TRUE(StepUntil(isEating, 120));
  Singletons::followCamera->Pan({20, 0, 20});
  TravelTo(1);
  // The pan towards {20, 0, 20} must not outlive the journey: the camera is back at its place
  // behind the player.
  EXPECT_TRUE(
      IsNear(Singletons::followCamera->Owner().Position(), Singletons::followCamera->GetFollowPosition()));
  // Every cup in use has gone back to the pool, also those on the table and in the guests' hands.
  EXPECT_TRUE(Pools().ItemObjectPool()[static_cast<int>(ItemType::Coffee)].UsedList().empty());
  // Leaving moves the counter's stock and its takings into the record of cafe 0, and the return
  // below lays them out again. The counter found before the journey can still be read, because
  // travelling does not load the cafe anew.
  const int stock = Game().InstanceData()[0].counterItemCount.at(0);
  const int takings = counter.moneyArea->UncollectedCount();
  ASSERT_GT(stock, 0);
  EXPECT_EQ(takings, 0) << "they are in the record now";

  TravelTo(0);
  EXPECT_EQ(counter.GetCoffeeList().Count(), stock);
  EXPECT_GT(counter.moneyArea->StackCount(), 0);
  // Guests are not recorded. The table starts out empty, and new ones have to be able to sit down
  // and eat.
  EXPECT_TRUE(table.customerList.empty());
  EXPECT_TRUE(StepUntil(isEating, 120));
}

// Asked again on the way, at any moment of it: while the cafe is being left, behind the shut curtain and
// while it opens (when it could no longer shut in time).
TEST_F(DirectorTest, AJourneyChangesTheCafeOnlyBehindTheCurtainAndHoldsTheBaristaTillItOpens) {
  const Object& left = *Singletons::transitionManager->Owner().FindChild("Left");
  const NavAgent& agent = Barista().ThisAgent();
  // This gives the first cafe whose object is active, so it needs one to be active at each call.
  const auto shownCafe = [] {
    int index = 0;
    while (!Game().StageDatas()[index]->stageObject->IsActive()) ++index;
    return index;
  };
  for (const float seconds : {0.3f, 0.7f, 1.2f}) {
    SCOPED_TRACE(testing::Message() << "asked again after " << seconds << " s");
    // The rounds go back and forth, as each starts in the cafe where the last one ended.
    const int from = Game().StageIndex();
    Game().StageChange(1 - from);
    int cafe = shownCafe();
    int changes = 0;
    std::optional<float> freedAt;
    for (float time = 0; time < 3; time += frameTime) {
      // Summed frame times seldom meet a number exactly, so the frame within half a step of it is
      // taken. The second request asks for the way back and has to be ignored.
      if (std::abs(time - seconds) < frameTime / 2) Game().StageChange(from);
      Step();
      if (shownCafe() != cafe) {
        cafe = shownCafe();
        ++changes;
        // The curtain is shut when its left half is active and at x = 0, and only then may the
        // cafe change.
        EXPECT_TRUE(left.IsActive() && std::abs(left.LocalPosition().x) < 1e-3f) << "in view at " << time;
      }
      // Either sign counts as being let go, the agent switched on or the effect at the feet. It is
      // a failure only while the journey is still loading.
      const bool isFree = agent.IsEnabled() || Barista().footFX->IsActive();
      if (Game().isLoading && isFree && !freedAt) freedAt = time;
    }
    EXPECT_EQ(Game().StageIndex(), 1 - from);
    // A second request that was obeyed or queued would show as two changes.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(freedAt, std::nullopt) << "the barista was let go before the curtain had opened";
    EXPECT_TRUE(agent.IsEnabled() && Barista().footFX->IsActive());
  }
}

TEST_F(DirectorTest, TheCurtainShutsWithAWobbleAndIgnoresACallWhileItMoves) {
  TransitionManager& curtain = *Singletons::transitionManager;
  const Object& left = *curtain.Owner().FindChild("Left");
  const Object& cup = *curtain.Owner().FindChild("RightIcon/Cup");
  curtain.TransitionClose();
  StepFor(0.2f);
  // This comes while the halves are still closing. If it were obeyed, the left half would be
  // inactive at the check a second after the start.
  curtain.TransitionOpen();
  StepFor(0.2f);
  // At 0.4 s the cup leans by 12 degrees, and by the end of the second it stands upright again.
  EXPECT_NEAR(EulerAngles(cup.LocalRotation()).z, 12, 0.01f);
  StepFor(0.8f);
  EXPECT_TRUE(left.IsActive());
  EXPECT_NEAR(left.LocalPosition().x, 0, 1e-3f);
  EXPECT_NEAR(EulerAngles(cup.LocalRotation()).z, 0, 0.01f);

  curtain.TransitionOpen();
  StepFor(0.6f);
  EXPECT_FALSE(left.IsActive());
  // Drawn aside, the left half is parked 550 to the left and switched off.
  EXPECT_NEAR(left.LocalPosition().x, -550, 1e-3f);
}

TEST_F(DirectorTest, APanThatIsOvertakenStillArrivesAndTheCameraComesBack) {
  FollowCamera& camera = *Singletons::followCamera;
  int arrivals = 0;
  camera.Pan({9, 0, 9}, [&arrivals] { ++arrivals; });
  StepFor(0.1f);
  camera.Pan({-9, 0, 9}, [&arrivals] { ++arrivals; });
  // This move overtakes the second pan just as that one overtook the first. It has no callback of
  // its own, so there are two arrivals in all.
  Game().CameraMove(At("Bin"));
  StepFor(1.2f);
  EXPECT_EQ(arrivals, 2);
  EXPECT_TRUE(IsNear(camera.Owner().Position(), At("Bin").Position() + camera.Offset()));
  // The return trip takes less than another second, and only then does the pan count as over.
  StepFor(0.95f);
  EXPECT_FALSE(camera.IsPanning());
  EXPECT_TRUE(IsNear(camera.Owner().Position(), camera.GetFollowPosition()));
}

// Time away

TEST_F(DirectorTest, TimeAwayPaysFromFiveMinutesToSixHours) {
  // The second cafe pays ten times as much as the first, which is the 10 in the sums below.
  TravelTo(1);
  BuyTheDoorAndATable();
  // A clock set back pays nothing until it has passed the last save again, however often it is saved.
  for (const auto& [minutes, paid] :
       {std::pair{4, 0}, {5, 5}, {95, 95}, {2880, 360}, {-600, 0}, {5, 0}, {600, 5}}) {
    // The last three cases belong together: 600 minutes back, then 5 on, is still 595 before the
    // last save and pays nothing. Another 600 pass it by 5, and those 5 are paid. The 2880 minutes
    // before them are cut to six hours, 360.
    StayAway(minutes);
    program->GetEngine().SetFocus(true);
    EXPECT_EQ(Game().OfflineReward(), paid * 10 * 2 * 2) << minutes;
    Game().SetMoney(0);
    // The argument multiplies the reward, which is the last factor of 2 in the next line. The
    // claim also leaves nothing over for the next case.
    Game().GetOfflineReward(2);
    EXPECT_EQ(Game().Money(), paid * 10 * 2 * 2 * 2);
  }
}

// What was seen: a day back, quit, the true clock again, claim; three times over.
TEST_F(DirectorTest, SettingTheClockBackAndForthPaysNothing) {
  BuyTheDoorAndATable();
  Game().SetMoney(0);
  for (int round = 0; round < 3; ++round) {
    QuitAndRelaunch(-24 * 60);
    EXPECT_EQ(Game().OfflineReward(), 0);
    // This is long enough for the game to save by itself while its clock is a day back. That save
    // must not move the stamp back, or the next launch would pay for a whole day.
    StepFor(65);
    QuitAndRelaunch(24 * 60);
    EXPECT_EQ(Game().OfflineReward(), 0) << round;
    // Both ways to claim are tried, the popup's and the map's.
    Game().GetOfflineReward(1);
    Game().StageOfflineRewardInit();
    Game().GetStageOfflineReward(0);
  }
  EXPECT_EQ(Game().Money(), 0);

  // Far forward it pays the most, once, and going back to the true time pays nothing.
  QuitAndRelaunch(365 * 24 * 60);
  // A year away is cut to the same 360 minutes as any long absence, which makes 1440.
  EXPECT_EQ(Game().OfflineReward(), 360 * 2 * 2);
  Game().GetOfflineReward(1);
  QuitAndRelaunch(-365 * 24 * 60);
  // Ten minutes would be enough for a reward, but the clock is still almost a year short of the
  // last stamp.
  QuitAndRelaunch(10);
  EXPECT_EQ(Game().OfflineReward(), 0);
  EXPECT_EQ(Game().Money(), 360 * 2 * 2);
}

// Whatever it pays, a check counts the minutes away.
TEST_F(DirectorTest, TheMinutesAwayAreCountedAlsoWhenTooFewToPay) {
  BuyTheDoorAndATable();
  StayAway(30);
  program->GetEngine().SetFocus(true);
  ASSERT_EQ(Game().OfflineMinutes(), 30);
  Game().GetOfflineReward(1);
  program->GetEngine().SetFocus(false);
  // StayAway takes whole minutes, so the clock is set here directly. 299 s is one second short of
  // five minutes: it counts as 4 and pays nothing.
  WallClock::Set(WallClock::Now().Later(299));
  Step();
  program->GetEngine().SetFocus(true);
  EXPECT_EQ(Game().OfflineMinutes(), 4);
  EXPECT_EQ(Game().OfflineReward(), 0);
}

TEST_F(DirectorTest, AnUnclaimedRewardSurvivesSavesKillsAndQuittingFromTheBackground) {
  BuyTheDoorAndATable();
  StayAway(30);
  // The game is still out of focus here, so this quits from the background, with the half hour not
  // yet claimed.
  QuitAndRelaunch();
  EXPECT_EQ(Game().OfflineMinutes(), 30);
  // The save that falls into this minute must not start the absence again while its reward is
  // waiting. 30 and 10 minutes and 65 s make 41 whole minutes.
  StepFor(65);
  Relaunch(10);
  EXPECT_EQ(Game().OfflineMinutes(), 41);

  Game().GetOfflineReward(1);
  // One step after the claim both the money and the end of the absence must be on record, as the
  // relaunch shows.
  Step();
  Relaunch();
  EXPECT_EQ(Game().Money(), 41 * 4);
  EXPECT_EQ(Game().OfflineReward(), 0);
}

// The stamp names a moment, so going east or west, or the clocks going back or on, moves no absence.
TEST_F(DirectorTest, ACafeLeftInOneZoneAndOpenedInAnotherPaysOnlyForTheTimeThatPassed) {
  // Each stamp is later than the one before, since a clock set back would pay nothing anyway. The
  // first two trips make the local clock jump 14 hours on or 10 hours back. The Berlin pair leaves
  // one second before the clocks change and returns one second after.
  const struct {
    const char* left;
    DateTime stamped;
    const char* back;
  } kCases[] = {
      {"UTC", DateTime::From(2026, 6, 2, 12), "Pacific/Kiritimati"},
      {"UTC", DateTime::From(2026, 6, 3, 12), "Pacific/Honolulu"},
      // Berlin's clocks go back an hour at 01:00 UTC on the last Sunday of October, and on in March.
      {"Europe/Berlin", DateTime::From(2026, 10, 25, 0, 59, 59), "Europe/Berlin"},
      {"Europe/Berlin", DateTime::From(2027, 3, 28, 0, 59, 59), "Europe/Berlin"},
  };
  BuyTheDoorAndATable();
  TimeZoneScope zone("UTC");
  for (const auto& [left, stamped, back] : kCases) {
    // The clock is set to a moment given in UTC seconds but shown in the machine's zone, so the
    // zone has to be set before this is called.
    const auto quitAt = [this](int64_t seconds) {
      WallClock::Set(InSystemZone({seconds}));
      program->GetEngine().Quit();
    };
    zone.Set(left);
    quitAt(stamped.seconds);
    zone.Set(back);
    // Only two seconds have really passed, so any minute counted below comes from the difference
    // between zones.
    options.engine.now = InSystemZone({stamped.seconds + 2});
    Launch();
    const std::string trip = fmt::format("{} to {} at {}", left, back, stamped.ToString());
    EXPECT_EQ(Game().OfflineMinutes(), 0) << trip;
    EXPECT_EQ(Game().OfflineReward(), 0) << trip;

    quitAt(stamped.seconds + 2);
    options.engine.now = InSystemZone({stamped.seconds + 2 + 30 * 60});
    Launch();
    EXPECT_EQ(Game().OfflineMinutes(), 30) << trip << ", then half an hour";
    EXPECT_EQ(Game().OfflineReward(), 30 * 2 * 2) << trip << ", then half an hour";
    // The claim leaves the next case to start with no minutes waiting.
    Game().GetOfflineReward(1);
  }
}

// Saves from before stamps had an offset hold the local time of the player's zone, and pay as they did.
TEST_F(DirectorTest, AStampWithoutAnOffsetIsTheLocalTimeOfTheZone) {
  // Each stamp is noon UTC as the clocks of its zone show it, for example 21:00 in Tokyo at nine
  // hours ahead, and each return is at 12:30 UTC. Read in the wrong zone, a stamp would be hours
  // off the 30 minutes.
  const struct {
    const char* zone;
    const char* stamp;
    DateTime back;
  } kCases[] = {
      {"UTC", "2026-06-02 12:00:00", DateTime::From(2026, 6, 2, 12, 30)},
      {"Asia/Tokyo", "2026-06-03 21:00:00", DateTime::From(2026, 6, 3, 12, 30)},
      {"Pacific/Honolulu", "2026-06-04 02:00:00", DateTime::From(2026, 6, 4, 12, 30)},
      {"Europe/Berlin", "2026-07-15 14:00:00", DateTime::From(2026, 7, 15, 12, 30)},
  };
  BuyTheDoorAndATable();
  TimeZoneScope zone("UTC");
  for (const auto& [name, stamp, back] : kCases) {
    zone.Set(name);
    // Quitting writes a stamp of its own, so the old form is put in by the action of the launch
    // that follows.
    program->GetEngine().Quit();
    options.engine.now = InSystemZone(back);
    Launch([stamp] { Preferences::SetText("Stage_0_lastConnectTime", stamp); });
    EXPECT_EQ(Game().OfflineMinutes(), 30) << stamp << " in " << name;
    EXPECT_EQ(Game().OfflineReward(), 30 * 2 * 2) << stamp << " in " << name;
    Game().GetOfflineReward(1);
  }
}

TEST_F(DirectorTest, OneAbsenceIsPaidOnceWhetherInThePopupOrOnTheMap) {
  BuyTheDoorAndATable();
  for (const bool isMapFirst : {true, false}) {
    Game().SetMoney(0);
    QuitAndRelaunch(10);
    EXPECT_THAT(Game().StageOfflineReward(), testing::ElementsAre(20, 0));
    if (isMapFirst) Game().GetStageOfflineReward(0);
    Game().GetOfflineReward(1);
    // The map's rewards are worked out anew, which would bring the absence back if the claim had
    // not used it up.
    Game().StageOfflineRewardInit();
    Game().GetStageOfflineReward(0);
    // Popup first, the total is its 10 x 2 x 2 = 40 and the map adds nothing. Map first, it is 80.
    EXPECT_EQ(Game().Money(), isMapFirst ? 80 : 40);
  }
}

// Boosts and offers

TEST_F(DirectorTest, ACafeAnswersForTheWorkersAtTheDirectorsLevelsAndKeepsToDecorationsItHas) {
  Stage& stage = Game().CurStageData();
  Game().SetWorkerMaxCountLevel(2);
  Game().SetWorkerMoveSpeedLevel(2);
  Game().WorkerCapacityBoostOn(0);
  Game().WorkerMoveSpeedBoostOn(0);
  EXPECT_EQ(stage.WorkerMaxCount(), 5) << "3 at 1.5 times, rounded up";
  EXPECT_FLOAT_EQ(stage.WorkerMoveSpeed(), 1.4f * 1.5f);

  Object& everyday = Spawn("{}");
  Object& winter = Spawn("{}");
  stage.stageDecorations = {&everyday, &winter};
  stage.DecorationChange(1);
  // Total is the number of decorations and not one of them, so the call changes nothing and winter
  // stays on.
  stage.DecorationChange(static_cast<int>(Decoration::Total));
  EXPECT_FALSE(everyday.IsActive());
  EXPECT_TRUE(winter.IsActive());
}

TEST_F(DirectorTest, ARenewedBoostRunsItsFullTimeAndThenLeavesEverythingAsItWas) {
  // Long frames keep the waits of three minutes short.
  frameTime = 0.1f;
  const Worker& worker = Find<Worker>("Worker1");
  const Vec3 onVehicle = Barista().ModelTransform().LocalPosition();
  Game().WorkerMoveSpeedBoostOn(0);
  StepFor(100);
  Game().WorkerMoveSpeedBoostOn(7);
  Game().PlayerMoveSpeedBoostOn({1, 0});
  Game().DecorationChange(0);
  // A boost lasts 180 s. This is 279 s after the first call but 179 s after the renewal, so the
  // end of the first must not cut the second short.
  StepFor(179);
  EXPECT_EQ(worker.ThisAgent().speed, 2.5f);
  EXPECT_EQ(Game().PlayerMoveSpeedBoost(), 2);
  StepFor(2);
  EXPECT_EQ(worker.ThisAgent().speed, 1);
  EXPECT_EQ(Game().PlayerMoveSpeedBoost(), 1);
  // Putting a boost on and taking it off must leave the model where it sat on the vehicle, with
  // the decoration change in between.
  EXPECT_EQ(Barista().ModelTransform().LocalPosition(), onVehicle);
}

// The barista always has a vehicle and a holster here, so a boost's own prop only goes on when the decoration
// changes during the boost, and a renewal must leave it on.
TEST_F(DirectorTest, ARenewedBoostKeepsOnThePropThatADecorationChangePutOn) {
  frameTime = 0.1f;
  const auto prop = [](std::string_view path) -> Object& { return *Ref(Barista().Owner().FindChild(path)); };
  const auto pace = [] { return Barista().ThisAnimator().GetFloat("MoveSpeed"); };
  Game().SetPlayerMoveSpeedLevel(2);
  Object& rockets = prop("Body/Rider/Rockets/1");
  Game().PlayerMoveSpeedBoostOn({1, 0});
  EXPECT_FALSE(rockets.IsActive());
  Game().DecorationChange(1);
  ASSERT_TRUE(rockets.IsActive());
  Game().PlayerMoveSpeedBoostOn({2, 0});
  EXPECT_TRUE(rockets.IsActive());
  EXPECT_TRUE(prop("Body/WinterRide").IsActive());
  EXPECT_FALSE(prop("Body/Rider/Rockets/2").IsActive()) << "the vehicle leaves no room for a new one";
  EXPECT_FLOAT_EQ(pace(), 0.32f) << "the slow pace that goes with the prop";
  // The speed is that of the renewal's level, though the prop is still the one of level 1.
  EXPECT_EQ(Game().PlayerMoveSpeedBoost(), 2.5f);
  StepFor(181);
  EXPECT_FALSE(rockets.IsActive());
  EXPECT_FLOAT_EQ(pace(), 1.05f);

  // Where the holster was off when it began, the capacity boost wore its own prop.
  Object& backpack = prop("Body/Rider/Backpack/1");
  // With the holster off there is room for the backpack, and the decoration change below brings
  // the holster back beside it.
  prop("Body/Rider/Holster").SetActive(false);
  Game().PlayerCapacityBoostOn(1);
  Game().DecorationChange(0);
  ASSERT_TRUE(backpack.IsActive() && prop("Body/Rider/Holster").IsActive());
  Game().PlayerCapacityBoostOn(2);
  EXPECT_TRUE(backpack.IsActive());
  // A decoration change dresses the barista anew, and a prop no longer known as the boost's own
  // would be taken off or stay on for good.
  Game().DecorationChange(1);
  EXPECT_TRUE(backpack.IsActive()) << "it still counts as the boost's prop";
  StepFor(181);
  EXPECT_FALSE(backpack.IsActive());
  EXPECT_EQ(Game().PlayerCapacityBoost(), 1);
}

// Where nothing is in the way, a renewal wears the prop of its own level in place of the old one.
TEST_F(DirectorTest, ARenewalThatBringsItsOwnPropTakesTheOldOneOff) {
  frameTime = 0.1f;
  const auto prop = [](std::string_view path) -> Object& { return *Ref(Barista().Owner().FindChild(path)); };
  // Both the ride and the flag have to go, so that the barista counts as having no vehicle.
  prop("Body/CornerRide").SetActive(false);
  Barista().onSegway = false;
  Game().PlayerMoveSpeedBoostOn({1, 1});
  EXPECT_TRUE(prop("Body/Rider/Rockets/1").IsActive());
  Game().PlayerMoveSpeedBoostOn({2, 1});
  EXPECT_FALSE(prop("Body/Rider/Rockets/1").IsActive());
  EXPECT_TRUE(prop("Body/Rider/Rockets/2").IsActive());
  StepFor(181);
  EXPECT_FALSE(prop("Body/Rider/Rockets/2").IsActive());
  // Without a vehicle the model belongs at the origin of its parent, so the boost must have taken
  // its own shift back.
  EXPECT_EQ(Barista().ModelTransform().LocalPosition(), Vec3{});
}

TEST_F(DirectorTest, OffersBeginAfterFourStepsEachOnItsOwnTimer) {
  frameTime = 0.1f;
  const auto isButtonShown = [] {
    return GameUi().BoostADButton(BoostKind::PlayerPriceUp).IsActive() ||
           GameUi().BoostADButton(BoostKind::FoodEatSpeed).IsActive();
  };
  // Before the cafe is open for business no offer may come, however long it takes.
  EXPECT_FALSE(StepUntil(isButtonShown, 200));
  OpenForBusiness();
  // The running speed boost and the money on the pad below take those two kinds out of the choice.
  // The waits add up to 35 + 30 + 90 + 15 = 170 s, within the boost's 180, so it must not be
  // started much earlier.
  Game().PlayerMoveSpeedBoostOn({});
  Find<MoneyArea>("MoneyBoost/Money").SetMoneyCount(1);

  StepFor(35);
  EXPECT_TRUE(isButtonShown());
  StepFor(30);
  EXPECT_FALSE(isButtonShown());
  EXPECT_TRUE(At("CapacityBoost").IsActive()) << "the only kind that is worth offering";
  StepFor(90);
  // The advert on the upgrade pad runs on a timer apart from the buttons and the boost pads, and
  // 15 s later it is gone again.
  EXPECT_TRUE(Find<UpgradeArea>("Machine/Upgrade").IsADArea());
  StepFor(15);
  EXPECT_FALSE(Find<UpgradeArea>("Machine/Upgrade").IsADArea());
}

// Sound

TEST_F(DirectorTest, MusicWaitsForACounterAndTheSwitchSilencesEverything) {
  const Object& sound = Singletons::soundManager->Owner();
  const AudioSource& music = *sound.FindChild("Music")->Find<AudioSource>();
  const AudioSource& effects = *sound.FindChild("Effects")->Find<AudioSource>();
  UserOptions::SetEnableSound(true);
  // The sound is on, but there is no counter yet, so this silence is not the work of the switch.
  EXPECT_FALSE(music.IsPlaying());
  OpenForBusiness();
  EXPECT_TRUE(music.IsPlaying());

  Singletons::soundManager->PlayFX(SoundId::GaugeFill, 1.25f);
  // The pitch is the only trace of which call was played: 1.25 means that the second was dropped.
  Singletons::soundManager->PlayFX(SoundId::GaugeFill, 1.5f);
  EXPECT_EQ(effects.pitch, 1.25f) << "the second came too soon";

  UserOptions::SetEnableSound(false);
  // The wait gives anything that would start the music again the time to do so, and the effect
  // below is asked for while the sound is off.
  StepFor(5);
  Singletons::soundManager->PlayFX(SoundId::Trash);
  EXPECT_FALSE(music.IsPlaying() || effects.IsPlaying());
}

// Content

class RealCafesTest : public GameTest {
 protected:
  RealCafesTest() : GameTest(Cafes::Real) {}
};

TEST_F(RealCafesTest, EachStartsUnbuiltWithTheBaristaOnItsFloorAndItsDoorForSale) {
  // Counting down means that cafe 0, where a new game begins, is also reached by a journey and not
  // just found open.
  for (int stage = Game().StageCount() - 1; stage >= 0; --stage) {
    TravelTo(stage);
    EXPECT_EQ(Game().StageIndex(), stage);
    EXPECT_EQ(Game().ProgressIndex(), 0) << stage;
    EXPECT_TRUE(Barista().ThisAgent().IsOnMesh()) << stage;
    EXPECT_TRUE(Game().DoorCreateAreas().at(0)->IsLive()) << stage;
  }
}

TEST_F(DirectorTest, AMistakeInACafeStopsItsLoadAndIsNamed) {
  const struct {
    std::string good, bad, message;
  } kMistakes[] = {{R"("Table1/Build", "Table2/Build")", R"("Table1/Build")",
                    "Table2/Build must be listed once in tableCreateAreas"},
                   {R"("Starter", "MoneyBoost/Money")", R"("Starter")",
                    "MoneyBoost/Money must be listed once in moneyAreas"},
                   {R"("checkObjects": ["Table1/Table"])", R"("checkObjects": [])",
                    "progress step 1 has nothing to check"},
                   {R"("workerEmployPrice": [10, 20])", R"("workerEmployPrice": [1, 2, 3])",
                    "more hire prices than workers"},
                   {R"("delay": [2, 1, 0.5])", R"("delay": [2])", "delay needs 3 entries"},
                   {R"("cost": 20)", R"("cost": 0)", "must come to more than 0"},
                   {R"("itemType": "Money")", R"("itemType": "Coffee")", "names each kind once"}};
  for (const auto& [good, bad, message] : kMistakes) {
    std::string cafe(kTestCafe);
    // Only the first match is replaced, and the good text must occur in the test cafe letter for
    // letter: otherwise find gives npos and replace throws out_of_range before anything is loaded.
    resources.Write("cafes/bad.json", cafe.replace(cafe.find(good), good.size(), bad));
    EXPECT_THAT([] { Scene::Get().LoadPrefab("cafes/bad"); },
                testing::ThrowsMessage<LoadError>(testing::HasSubstr(message)));
  }
}

}  // namespace
