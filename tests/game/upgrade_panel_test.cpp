/*
 * Works the player and staff upgrade panels of the test cafe through their rows and checks the
 * price shown, the money, the level reached and which buttons can be pressed. Some tests swap the
 * stage's price table for one written on the spot. The last one follows the camera, which shifts
 * while a panel is open.
 */
#include "game/ui/upgrade_panel.h"

#include "engine/navigation/nav_agent.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "foundation/localize/locale_helper.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/director/follow_camera.h"
#include "game/stations/cafe.h"
#include "game/ui/ui_manager.h"
#include "tests/game/game_test.h"

// Each row of the test cafe has two levels, at 10 and 20.
class UpgradePanelTest : public GameTest {
 protected:
  static UpgradeRow& Row(UpgradeKind kind) {
    const std::vector<UpgradeRow*> rows = Scene::Get().FindAll<UpgradeRow>();
    // The kind must be in the scene: the result of the search is dereferenced as it is.
    return **std::ranges::find(rows, kind, &UpgradeRow::kind);
  }
  // Relies on the order in the row: the first button buys, the last one plays the video.
  static Button& Buy(UpgradeKind kind) { return *Row(kind).Owner().FindAllBelow<Button>().front(); }
  static Button& Video(UpgradeKind kind) { return *Row(kind).Owner().FindAllBelow<Button>().back(); }
  static std::string PriceText(UpgradeKind kind) { return Buy(kind).Owner().FindBelow<Text>()->GetText(); }
};

using enum UpgradeKind;

TEST_F(UpgradePanelTest, BuyingTakesThePriceGreysWhatIsNoLongerAffordableAndIsSaved) {
  Game().SetMoney(30);
  GameUi().PlayerUpgradeUIOpen();
  Buy(PlayerSpeed).onClick.Raise();
  EXPECT_EQ(PriceText(PlayerSpeed), "20");
  EXPECT_TRUE(Buy(PlayerSpeed).interactable) << "exactly enough is enough";

  Buy(PlayerSpeed).onClick.Raise();
  EXPECT_EQ(Game().Money(), 0);
  EXPECT_EQ(PriceText(PlayerSpeed), "Max");
  EXPECT_FALSE(Buy(PlayerCapacity).interactable || Video(PlayerSpeed).interactable);
  // Calls the row directly, past its greyed button; with no money the level has to stay 0.
  Row(PlayerCapacity).Purchase();

  Step();
  Relaunch();
  EXPECT_EQ(Game().PlayerMoveSpeedLevel(), 2);
  EXPECT_EQ(Game().PlayerMaxCountLevel(), 0);
}

TEST_F(UpgradePanelTest, StaffCanBeTrainedOnlyOnceSomeoneIsHired) {
  Game().SetMoney(100);
  GameUi().HRUpgradeUIOpen();
  EXPECT_FALSE(Buy(WorkerSpeed).interactable || Video(WorkerSpeed).interactable);
  Row(WorkerEmploy).Purchase();
  EXPECT_TRUE(Buy(WorkerSpeed).interactable && Video(WorkerSpeed).interactable);

  Worker& worker = *CurStage().Workers()[0];
  // The worker was hired before this training, yet must get the new speed.
  Row(WorkerSpeed).Purchase();
  EXPECT_TRUE(worker.IsLive());
  EXPECT_FLOAT_EQ(worker.ThisAgent().speed, 1.2f);
}

TEST_F(UpgradePanelTest, AVideoHiresForNothingButNeverPastTheLastWorker) {
  // Four prices for two workers, so the limit has to come from the workers and not from the end of
  // the price list.
  resources.Write("tuning/hiring.json", R"({ "workerEmployPrice": [1, 1, 1, 1] })");
  CurStage().workerUpgradeData = Assets::Get().Load<WorkerUpgradeData>("tuning/hiring");
  GameUi().HRUpgradeUIOpen();
  for (int i = 0; i < 3; ++i) {
    Row(WorkerEmploy).UpgradeAD();
    WatchVideo();
  }
  Row(WorkerEmploy).Upgrade();
  EXPECT_EQ(Game().WorkerCount(), 2);
  EXPECT_EQ(PriceText(WorkerEmploy), "Max");
}

TEST_F(UpgradePanelTest, APriceWrittenOverFreeSurvivesAChangeOfLanguage) {
  resources.Write("tuning/gift.json", R"({ "playerPriceUpgradePrice": [0, 1500] })");
  CurStage().playerUpgradeData = Assets::Get().Load<PlayerUpgradeData>("tuning/gift");
  GameUi().PlayerUpgradeUIOpen();
  EXPECT_EQ(PriceText(PlayerPrice), "Free");
  Row(PlayerPrice).Purchase();
  // The price has replaced a word here, and the change of language must not bring that word back.
  Velquin::Localize::LocaleHelper::OnChangeLanguage();
  EXPECT_EQ(PriceText(PlayerPrice), "1.5K");
}

TEST_F(UpgradePanelTest, TheBaristaStaysInViewAboveAnOpenPanelAndComesBackToTheMiddle) {
  // Measured anew at each call, as the camera moves between them.
  const auto feet = [] {
    return Singletons::followCamera->ChangeWorldToScreen(Game().GetPlayer().Owner().Position());
  };
  const float middle = feet().y;
  GameUi().PlayerUpgradeUIOpen();
  StepFor(1);
  float panelTop = 0;
  GameUi().Owner().FindChild("PlayerPanel/Panel")->Walk([&](Object& part) {
    const WidgetPlace place = PlacementOf(part);
    // Hidden parts are left out, or they could put the top edge too high.
    if (part.IsActiveInScene()) panelTop = std::max(panelTop, place.ToScreen(place.rect.max).y);
  });
  EXPECT_GT(feet().y, panelTop);
  EXPECT_LT(feet().y, static_cast<float>(Device::Get().screenSize.y) * 0.8f) << "and below the HUD";

  GameUi().PlayerUpgradeUIClose();
  StepFor(1);
  EXPECT_NEAR(feet().y, middle, 1);
}
