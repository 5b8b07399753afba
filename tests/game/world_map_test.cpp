/*
 * Each test drives the world map and its stage popup inside the running scene, then judges by what
 * a player would see: which popups are active, what the texts read and which pins show. The cases
 * are set up by writing straight into the game's instance records and the preferences. Time passes
 * only through StepFor, so waits are simulated seconds.
 */
#include "game/ui/world_map.h"

#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/ui/stage_popup.h"
#include "tests/game/game_test.h"

class WorldMapTest : public GameTest {
 protected:
  static WorldMap& Map() { return *Scene::Get().Find<WorldMap>(); }
  static StagePopup& Popup() { return *Scene::Get().Find<StagePopup>(); }

  // The names of the popups that are up.
  static std::string ShownPopups() {
    // Active names are joined, so two popups up at once would give "OpenedLocked", which equals no
    // expected name. Comparing with one name thus also proves that the others are hidden.
    std::string names;
    for (const char* name : {"Opened", "Announced", "Locked"}) {
      if (Map().Owner().FindChild(name)->IsActive()) names += name;
    }
    return names;
  }

  static std::string Figure(std::string_view name) {
    std::string figure;
    Map().Owner().Walk([&](Object& object) {
      if (object.Name() == name) figure = object.FindBelow<Text>()->GetText();
    });
    return figure;
  }
};

TEST_F(WorldMapTest, ThePreviousCafesProgressPicksOnePopupAndOnlyAnOpenCafeIsEntered) {
  const std::pair<float, const char*> cases[] = {
      {0.79f, "Locked"}, {0.791f, "Announced"}, {0.995f, "Opened"}};
  for (const auto& [progress, popup] : cases) {
    Popup().StagePopupOpen(0);
    Game().InstanceData()[0].stageProgress = progress;
    // The popups are read only after all three requests, so those for stages 2 and -1 must leave
    // the answer for stage 1 standing.
    for (const int stage : {1, 2, -1}) Popup().StagePopupOpen(stage);
    EXPECT_EQ(ShownPopups(), popup);
    Popup().StagePopupEnter();
    EXPECT_EQ(Game().StageChangeWait(), progress > 0.99f);
  }
  EXPECT_EQ(Preferences::GetInt("Stage_1"), 1);
}

TEST_F(WorldMapTest, AVideoOpensTheAnnouncedCafeAndMovesThePins) {
  Game().InstanceData()[0].stageProgress = 0.85f;
  Map().WorldMapOpen();
  StepFor(1.6f);
  Popup().StagePopupOpen(1);
  Popup().StagePopupEnterAD();
  WatchVideo();
  StepFor(2);
  EXPECT_EQ(Game().StageIndex(), 1);
  EXPECT_FALSE(Map().IsOpen() || Map().StageAt(1)->lock->IsActive());
  EXPECT_TRUE(Map().StageAt(1)->curStagePin->IsActive() && Map().StageAt(0)->pin->IsActive());
}

TEST_F(WorldMapTest, EnteringTheCurrentCafeOnlyClosesTheMap) {
  Map().WorldMapOpen();
  StepFor(1.6f);
  ASSERT_TRUE(Map().IsOpen());
  Popup().StagePopupOpen(0);
  Popup().StagePopupEnter();
  StepFor(0.6f);
  EXPECT_FALSE(Map().IsOpen() || Game().isLoading);
}

TEST_F(WorldMapTest, ACafeShowsWhatItHasEarnedAndAVideoPaysTwiceThat) {
  Preferences::SetInt("Stage_1", 1);
  InstanceSaveData& record = Game().InstanceData()[1];
  record.activeTableCount = 3;
  // An hour at 120 a minute is 7,200, shown as 7.2K; the 43.2K beside it equals six hours at that
  // rate. The video then pays 2 x 7,200 = 14,400.
  record.lastConnectTime = {WallClock::Now().seconds - 60 * 60};
  Popup().StagePopupOpen(1);
  EXPECT_EQ(Figure("Income"), "+120/m");
  EXPECT_EQ(Figure("Earned"), "7.2K / 43.2K");
  EXPECT_EQ(Map().StageAt(1)->rewardBalloon.text->GetText(), "$ 7.2K");

  Popup().GetStagePopupOfflineRewardAD();
  WatchVideo();
  EXPECT_EQ(Game().Money(), 14400);
  EXPECT_EQ(Figure("Earned"), "0 / 43.2K");
  EXPECT_FALSE(Map().StageAt(1)->rewardBalloon.object->IsActive());

  record.activeTableCount = kMostMoney;
  Popup().StagePopupOpen(1);
  EXPECT_EQ(Figure("Income"), "+2.15B/m");
}
