/*
 * Drives the game's screens by touch and checks what they show and store. The shared fixture looks
 * objects up by name under the game's UI, taps the middle of their widgets and steps a few frames
 * before a test looks. Settings are followed from the tap through Preferences and a relaunch, the
 * offer by moving the wall clock around its deadline, and the widgets by spawning them from JSON.
 */
#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "game/ui/seasonal_offer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"
#include "tests/game/game_test.h"

namespace {

class ScreenTest : public GameTest {
 protected:
  // The first of that name in the game's UI.
  static Object& Named(std::string_view name) {
    Ref<Object> found;
    GameUi().Owner().Walk([&](Object& object) {
      if (!found && object.Name() == name) found = &object;
    });
    // Nothing guards against a miss, so the name must exist.
    return *found;
  }
  static std::string Words(const Object& object) { return object.FindBelow<Text>()->GetText(); }

  void Tap(const Object& object) {
    const Vec2 position = object.Find<Widget>()->ScreenRect().Center();
    // Press and release come in the same frame; the steps after them let the UI act before the
    // caller looks.
    Input::Press(0, position);
    Input::Release(0, position);
    Step(4);
  }
};

using SettingsTest = ScreenTest;

TEST_F(SettingsTest, TheSwitchesAndTheLanguageChangeByTouchAndOutliveARestart) {
  const auto isOn = [](const char* row) { return Named(row).FindChild("Switch/On")->IsActive(); };
  Tap(Named("OpenSettings"));
  EXPECT_TRUE(isOn("Sound") && isOn("Haptic"));
  for (const char* row : {"Sound", "Haptic", "Haptic"}) Tap(*Named(row).FindChild("Switch"));
  // The default of -1 tells a value that was never saved from a saved 0 or 1. Haptic was tapped
  // twice, so it is back on.
  EXPECT_EQ(Preferences::GetInt("uo_sd", -1), 0);
  EXPECT_EQ(Preferences::GetInt("uo_ht", -1), 1);

  Tap(Named("Language"));
  Tap(Named("Language").Find<Dropdown>()->Items().at(4)->Owner());
  EXPECT_EQ(Words(Named("Settings")), "Optionen");
  Tap(Named("CloseSettings"));
  EXPECT_FALSE(Named("Settings").IsActive());
  Tap(Named("OpenSettings"));
  Tap(*Named("Haptic").FindChild("Switch"));
  EXPECT_FALSE(isOn("Haptic")) << "it takes presses again";

  Relaunch();
  StepFor(1);
  Tap(Named("OpenSettings"));
  EXPECT_FALSE(isOn("Sound") || isOn("Haptic"));
  EXPECT_EQ(Words(Named("Chosen")), "Deutsch");
}

TEST_F(SettingsTest, ALanguageChosenThereGivesItsFontOnlyToTheTextsThatListen) {
  const auto spawn = [this](std::string_view listener) -> Text& {
    // Doubled braces come out of fmt as single ones, and the last {} takes the listener, which
    // brings its own leading comma so that an empty one still leaves valid JSON.
    return *Spawn(fmt::format(R"({{"StringChange": {{"id": "Staff"}}, "Text": {{"font": "fonts/main"}} {}}})",
                              listener),
                  &GameUi().Owner())
                .Find<Text>();
  };
  Text& plain = spawn("");
  Text& listening = spawn(R"(, "FontChangeListener": {})");
  Tap(Named("OpenSettings"));
  Tap(Named("Language"));
  Tap(Named("Language").Find<Dropdown>()->Items().at(6)->Owner());
  EXPECT_EQ(Words(Named("Chosen")), "繁體中文");
  EXPECT_EQ(plain.GetText(), "員工");
  EXPECT_EQ(plain.font, Assets::Get().Load<Font>("fonts/main"));
  EXPECT_EQ(listening.font, Assets::Get().Load<Font>("fonts/chinese"));
  EXPECT_EQ(Named("Settings").FindBelow<Text>()->font, Assets::Get().Load<Font>("fonts/chinese"));
}

class SeasonalOfferTest : public ScreenTest {
 protected:
  void Offer(int secondsLeft) {
    // A negative count puts the clock past the deadline: -5 is five seconds after it.
    WallClock::Set({DateTime::From(2023, 2, 1).seconds - secondsLeft});
    Scene::Get().Find<SeasonalOffer>()->SetChrismasSkinButton();
    Step();
  }
  void GiveTheCafeADecoration() { Game().CurStageData().stageDecorations = {&Spawn("{}"), &Spawn("{}")}; }

  // Bound while the fixture is constructed, so the base class must have the UI up by then.
  Object& button = Named("OpenSeasonal");
  Object& popup = *Named("SeasonalOffer").FindChild("Popup");
};

TEST_F(SeasonalOfferTest, CountsDownToItsDeadlineAndThenGoes) {
  Offer(100);
  EXPECT_FALSE(button.IsActive()) << "this cafe has no decoration";
  GiveTheCafeADecoration();
  // Two units are shown and the rest is dropped: 86399 seconds are 23 hours, 59 minutes and 59
  // seconds, shown as 23h59m. Under an hour, seconds get no leading zero, so 65 reads 1:5.
  const std::pair<int, const char*> cases[] = {
      {86400, "1d 0h"}, {86399, "23h59m"}, {3600, "1h0m"}, {3599, "59:59"}, {65, "1:5"}};
  for (const auto& [seconds, text] : cases) {
    Offer(seconds);
    EXPECT_EQ(Words(button), text);
  }
  Offer(2);
  Tap(button);
  ASSERT_TRUE(popup.IsActive());
  StepFor(2.1f);
  EXPECT_FALSE(button.IsActive() || popup.IsActive());
  Offer(-5);
  EXPECT_FALSE(button.IsActive());
}

TEST_F(SeasonalOfferTest, OnlyAVideoThatPaysOutDecoratesTheCafe) {
  GiveTheCafeADecoration();
  Offer(1000);
  // The failing video goes first because a paid one hides the button, and the next round has to
  // tap it.
  for (const bool paysOut : {false, true}) {
    Switchboard::Get().SetBehaviour("mediation.show",
                                    paysOut ? ServiceBehaviour::Answer : ServiceBehaviour::Fail);
    Tap(button);
    Tap(Named("VideoSeasonal"));
    ASSERT_TRUE(StepUntil([&] { return !popup.IsActive(); }));
    EXPECT_EQ(Game().StageDecoration(), paysOut);
    EXPECT_EQ(Preferences::GetInt("Stage_0_Christmas"), paysOut);
    EXPECT_EQ(button.IsActive(), !paysOut);
  }
  Offer(1000);
  EXPECT_FALSE(button.IsActive());
}

using WidgetTest = ScreenTest;

TEST_F(WidgetTest, TurnsAndPulsesStartOverWhenTheyAreShownAgain) {
  Object& wheel =
      Spawn(R"({"UIRotation": {"rotateDuration": 4}, "UIScale": {"scaleValue": 3, "scaleDuration": 2},
      "UIScaleGroup": {"transform": ["Hub"], "scaleValue": 0.5, "scaleDuration": 0.5}, "children": [{"name": "Hub", "scale": 9}]})");
  // In one second the wheel makes a quarter of its 4 second turn and gets halfway from scale 1 to
  // 3, while the hub goes to 0.5 and back. The second showing gives the same numbers only if
  // everything starts from the beginning.
  for (int showing = 0; showing < 2; ++showing) {
    StepFor(1);
    EXPECT_TRUE(IsNear(wheel.Right(), -kUp, 0.05f));
    wheel.SetActive(false);
    StepFor(0.7f);
    EXPECT_TRUE(IsNear(wheel.LocalScale(), Vec3(2), 0.05f));
    EXPECT_TRUE(IsNear(wheel.Child(0)->LocalScale(), Vec3(1), 0.05f));
    wheel.SetActive(true);
  }
}

TEST_F(WidgetTest, ADraggedImageFollowsInCanvasUnitsAndStopsAStepBeforeItsLimit) {
  Device::Get().screenSize = {1440, 2560};
  const Widget& image = *Spawn(R"({"Canvas": {"sortOrder": 99}, "children": [
      {"Widget": {"size": 100}, "DragImage": {"vertical": false, "bound": [-50, -50, 50, 50]}}]})")
                             .FindBelow<Widget>();
  // Down at the centre of the screen, on the image. The finger then also moves 30 pixels in y,
  // which "vertical": false ignores.
  Input::Press(0, {720, 1280});
  Step();
  for (const auto& [fingerX, imageX] : {std::pair{760, 20}, {800, 50}, {780, 40}}) {
    Input::Move(0, {fingerX, 1310});
    Step();
    EXPECT_EQ(image.AnchoredPosition(), Vec2(imageX, 0));
  }
}

}  // namespace
