/*
 * Drives the running game through its HUD and reads back what a player would see. Controls and
 * labels are looked up by path under the UI manager's object, and taps go through the input system
 * at the control's place on the screen, so whatever covers a control also takes its tap. Rewards
 * that need a video follow one order: tap the offer, sit through the video, then check the money
 * or boost.
 */
#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "foundation/localize/font_manager.h"
#include "game/characters/player.h"
#include "game/director/guide_manager.h"
#include "game/director/stage_progress_ui.h"
#include "game/pads/money_area.h"
#include "game/stations/cafe.h"
#include "game/ui/ui_manager.h"
#include "tests/game/game_test.h"

namespace {

class HudTest : public GameTest {
 protected:
  static Object& Ui(std::string_view path) { return *Ref(GameUi().Owner().FindChild(path)); }
  static std::string TextOf(std::string_view path) { return Ui(path).FindBelow<Text>()->GetText(); }

  // The point is taken before the press, so press and release share one place even if the control
  // moves. Each gets its own step, so the game sees them in different frames.
  void Tap(const Object& control) {
    const Vec2 point = PlacementOf(control).ToScreen({});
    Input::Press(0, point);
    Step();
    Input::Release(0, point);
    Step();
  }

  // The guard must already be up, so call this straight after the tap that starts a video. A
  // failed assertion here returns from this helper, not from the test that called it.
  void SitThroughVideo() {
    ASSERT_TRUE(GameUi().adScreenGuard->IsActive());
    ASSERT_TRUE(StepUntil([] { return !GameUi().adScreenGuard->IsActive(); }, 20));
  }
};

TEST_F(HudTest, PricesAreRoundedAndBalancesCutOff) {
  const struct {
    int amount;
    std::string_view price, balance;
  } kAmounts[] = {{999, "999", "999"},           {1000, "1.0K", "1K"},
                  {1005, "1.01K", "1K"},         {1010, "1.01K", "1K"},
                  {1050, "1.05K", "1.05K"},      {1235, "1.24K", "1.23K"},
                  {12345, "12.35K", "12.34K"},   {999999, "1000.0K", "999.99K"},
                  {2500000, "2.5M", "2.5M"},     {999999999, "1000.0M", "1000M"},
                  {kMostMoney, "2.15B", "2.14B"}};
  // 1235 is 1.235K, which rounds to a price of 1.24K but is cut to a balance of 1.23K, so a
  // balance near a price never looks larger than it is. The unit is chosen before rounding: a
  // price of 999999 reads 1000.0K, not 1.0M.
  for (const auto& [amount, price, balance] : kAmounts) {
    EXPECT_EQ(TextBuilder().Amount(amount).View(), price);
    EXPECT_EQ(TextBuilder().TruncatedAmount(amount).View(), balance);
  }
  // Cutting goes towards zero, and a value cut to nothing loses its minus sign as well.
  EXPECT_EQ(TextBuilder().Truncated(-0.5f, 2).Append(" ").Truncated(-0.001f, 2).View(), "-0.5 0");

  TravelTo(1);
  Device::Get().locale = "de_DE";
  // The 150 of money reads as 1500, with the decimal comma of the German locale. Coffee gets a
  // line of its own, and the empty cups get none.
  const ItemCounts cost{{ItemType::Money, 150}, {ItemType::EmptyCup, 4}, {ItemType::Coffee, 12}};
  EXPECT_EQ(UIManager::GetCreateCostText(cost).View(), "1,5K\n12");
}

TEST_F(HudTest, TheBarCountsUpAfterABuildAndANumberDoesNotTurnBackIntoMax) {
  Buy("Entrance/Build");
  StepFor(1);
  // The label has the form "10 / 100", and stoi stops at the first character that is not part of
  // the number.
  EXPECT_NEAR(std::stoi(TextOf("Hud/Progress/Percent")), 10, 1);
  EXPECT_EQ(Ui("Hud/Progress").Find<CanvasGroup>()->alpha, 1);
  StepFor(10);
  EXPECT_EQ(Ui("Hud/Progress").Find<CanvasGroup>()->alpha, 0);

  // A number would end in "/ 100", so at 99.4 percent the label must already show its text for a
  // full bar. Changing the language afterwards must leave the later number alone.
  GameUi().progressUI->SetProgress(0.994f, false);
  EXPECT_FALSE(TextOf("Hud/Progress/Percent").ends_with("100"));
  GameUi().progressUI->SetProgress(0.5f, false);
  Velquin::Localize::FontManager::Instance().ChangeLanguage(Language::French);
  EXPECT_EQ(TextOf("Hud/Progress/Percent"), "50 / 100");
}

TEST_F(HudTest, ThePointerShowsTheWayOnlyWhileTheGuidesArrowIsOutOfView) {
  // Up on the screen is (1, 0, 1) in the world. From an offset of (-25, 0, 25) the way back is
  // (25, 0, -25), which is to the right; from (25, 0, 25) it is straight down.
  for (const auto& [offset, direction] :
       {std::pair{Vec3(-25, 0, 25), Vec2(1, 0)}, {Vec3(25, 0, 25), Vec2(0, -1)}}) {
    Barista().Owner().SetPosition(At("Starter").Position() + offset);
    Step(2);
    ASSERT_TRUE(Ui("Pointer").IsActive());
    const Vec2 tip =
        PlacementOf(*Ui("Pointer").Child(0)).ToScreen({}) - PlacementOf(Ui("Pointer")).ToScreen({});
    EXPECT_GT(glm::dot(Normalized(tip), direction), 0.99f);
  }
  StandAside();
  Step(2);
  EXPECT_FALSE(Ui("Pointer").IsActive());
}

TEST_F(HudTest, AFloorOfferPaysThePadThatAskedWhereverTheBaristaIsAfterTheVideo) {
  At("MoneyBoost/Pad").SetActive(true);
  At("SpeedBoost").SetActive(true);
  StandAt("MoneyBoost/Pad");
  Step(2);
  EXPECT_EQ(TextOf("Hud/MoneyOffer/Worth"), "100");
  Tap(Ui("Hud/MoneyOffer/VideoOffer"));
  // The barista changes pads while the video plays, so the reward has to remember which pad asked
  // for it.
  StandAt("SpeedBoost");
  SitThroughVideo();

  const MoneyArea& pile = Find<MoneyArea>("MoneyBoost/Money");
  EXPECT_EQ(pile.UncollectedCount() * pile.moneyValueOffset, 100);
  EXPECT_FALSE(At("MoneyBoost/Pad").IsActive() || Ui("Hud/MoneyOffer").IsActive());

  // The offer that opened meanwhile still works.
  EXPECT_TRUE(TextOf("Hud/SpeedOffer/Worth").ends_with("50%"));
  Tap(Ui("Hud/SpeedOffer/VideoOffer"));
  SitThroughVideo();
  EXPECT_EQ(Game().PlayerMoveSpeedBoost(), 1.5f);
}

TEST_F(HudTest, AnOpenFloorOfferSpeaksTheLanguageJustChosen) {
  At("SpeedBoost").SetActive(true);
  StandAt("SpeedBoost");
  Step(2);
  EXPECT_EQ(TextOf("Hud/SpeedOffer/Worth"), "Speed +50%");
  // No step follows, so the open panel must change its text within this call.
  Velquin::Localize::FontManager::Instance().ChangeLanguage(Language::German);
  EXPECT_EQ(TextOf("Hud/SpeedOffer/Worth"), "Tempo +50%");
}

TEST_F(HudTest, AHudOfferStartsItsBoostAndATimerThatEndsWithIt) {
  Object& button = GameUi().BoostADButton(BoostKind::FoodEatSpeed);
  button.SetActive(true);
  Tap(button);
  SitThroughVideo();
  EXPECT_FALSE(button.IsActive());
  frameTime = 0.1f;
  // After 110.5 of 180 seconds, 69.5 remain, shown as 01:09. The 70 seconds below carry the clock
  // just past the end.
  StepFor(110.5f);
  EXPECT_EQ(TextOf("Hud/Timers/EatingTimer"), "01:09");
  EXPECT_EQ(Game().FoodEatSpeedBoost(), 0.4f);
  StepFor(70);
  EXPECT_FALSE(Ui("Hud/Timers/EatingTimer").IsActive());
  EXPECT_EQ(Game().FoodEatSpeedBoost(), 1);
}

TEST_F(HudTest, TheOfflinePopupCoversEverythingAndPaysWhatItShowsOrDoubleForAVideo) {
  Buy("Entrance/Build");
  Buy("Table1/Build");
  for (const bool watchesVideo : {false, true}) {
    // Starting from nothing makes the balance after the claim equal to the reward alone.
    Game().SetMoney(0);
    QuitAndRelaunch(300);
    StepFor(1);
    Object& panel = *Ui("Offline").Child(0);
    // The popup lies over this button, so the tap must not reach it.
    Tap(Ui("Hud/OpenSettings"));
    EXPECT_FALSE(Ui("Settings").IsActive());

    Tap(*panel.FindChild(watchesVideo ? "VideoClaim" : "Claim"));
    if (watchesVideo) SitThroughVideo();
    EXPECT_EQ(Game().Money(), watchesVideo ? 2400 : 1200);
    EXPECT_FALSE(Ui("Offline").IsActive());
  }
}

}  // namespace
