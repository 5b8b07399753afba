/*
 * Opens the game's screens on several displays and looks for layout faults in every supported
 * language. Each test brings one screen into a state and passes it to Inspect, which switches
 * languages and sizes and has FaultsOf walk the objects. FaultsOf measures texts and buttons in
 * screen pixels and collects faults as sentences, and Inspect reports each sentence once.
 */
#include <functional>
#include <set>

#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/localize/font_manager.h"
#include "game/director/guide_manager.h"
#include "game/pads/boost_area.h"
#include "game/ui/boost_timer.h"
#include "game/ui/seasonal_offer.h"
#include "game/ui/stage_popup.h"
#include "game/ui/string_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/world_map.h"
#include "platform/desktop/placeholder_video.h"
#include "tests/game/game_test.h"

namespace {

using Velquin::Localize::FontChangeListener;
using Velquin::Localize::FontManager;
using Velquin::Localize::FontManagerSettings;

constexpr float kSmallestButton = 88;
// Canvas units that rounding may cost.
constexpr float kSlack = 1;

struct Display {
  glm::ivec2 size;
  ScreenInsets insets;
};
// The last display has insets at two edges, so its usable area is smaller than its screen.
constexpr Display kDisplays[] = {{{960, 1280}, {}}, {{720, 1280}, {}}, {{1080, 2520}, {0, 0, 70, 130}}};

// Takes the slack off every side, turned from canvas units into pixels. Neighbours that touch or
// cross by a rounding error then count neither as overlapping nor as outside.
Rect Shrunk(const Rect& rect) {
  return {rect.min + kSlack * Canvas::ScaleFactor(), rect.max - kSlack * Canvas::ScaleFactor()};
}
bool Overlap(const Rect& a, const Rect& b) {
  // The comparison is strict, so rectangles that only share an edge do not overlap.
  return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}
bool IsWithin(const Rect& inner, const Rect& outer) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Rect OnScreen(const WidgetPlace& place, const Rect& local) {
  return Shrunk({place.ToScreen(local.min), place.ToScreen(local.max)});
}

// The room that its lines take up.
Rect InkOf(Text& text) {
  const WidgetPlace place = PlacementOf(text.Owner());
  const Vec2 alignment = Vec2(text.align, text.verticalAlign) / 2.0f;
  const Vec2 corner = place.rect.min + (place.rect.Size() - text.Extent()) * alignment;
  return OnScreen(place, {corner, corner + text.Extent()});
}

// The game starts on each display in turn.
class ScreenLayoutTest : public GameTest, public testing::WithParamInterface<Display> {
 protected:
  ScreenLayoutTest() {
    // The display has to be in the options before Launch, so that the game starts on it and is not
    // resized to it.
    options.engine.device.screenSize = GetParam().size;
    options.engine.device.insets = GetParam().insets;
    Launch();
  }

  static Object& Screen(std::string_view path) { return *Ref(GameUi().Owner().FindChild(path)); }

  // In every language. A window without notches or bars may also be given any other size meanwhile.
  void Inspect(Object& screen) {
    // Gives the screen time to finish opening, as a widget still on the move would be measured in
    // the wrong place.
    StepFor(1.6f);
    ASSERT_TRUE(screen.IsActiveInScene()) << screen.Path();
    // The same fault often comes back in other languages and sizes. Only the first sighting is
    // reported, with the language and the width it was seen at.
    std::set<std::string> seen;
    std::vector<glm::ivec2> sizes{GetParam().size};
    // A display without insets is checked at all three sizes, its own included. One with insets
    // stays at its own size, as the insets belong to that screen.
    if (GetParam().insets == ScreenInsets{}) {
      sizes.clear();
      for (const Display& display : kDisplays) sizes.push_back(display.size);
    }
    for (const auto& info : FontManagerSettings::Instance()->SupportedLanguageInfos) {
      FontManager::Instance().ChangeLanguage(info.Language);
      for (const glm::ivec2 size : sizes) {
        Device::Get().screenSize = size;
        // The new size and language need frames to reach the layout before it is measured. Neither
        // is put back at the end, so the next Inspect starts from the last of them.
        Step(2);
        for (const std::string& fault : FaultsOf(screen)) {
          if (seen.insert(fault).second)
            ADD_FAILURE() << fault << " (" << info.Code << ", " << size.x << " wide)";
        }
      }
    }
  }

 private:
  using Placed = std::vector<std::pair<const Object*, Rect>>;

  std::vector<std::string> FaultsOf(Object& screen) {
    Placed texts, buttons;
    screen.Walk([&](Object& object) {
      // Hidden objects are passed over, also those hidden by a parent, so a screen is judged by
      // what it shows in its present state.
      if (!object.IsActiveInScene()) return;
      if (Text* text = object.Find<Text>(); text && !text->GetText().empty()) {
        CheckText(*text);
        texts.emplace_back(&object, InkOf(*text));
      }
      const Pressable* button = object.Find<Pressable>();
      // A backdrop does not dip, and lies behind everything.
      if (!button || button->dip == 1) return;
      const WidgetPlace place = PlacementOf(object);
      // The stored rectangle has lost one unit on each side, so a button of 88 measures 86 here.
      // The limit of 88 - 3 = 85 makes up for those two units and leaves one for rounding.
      const Vec2 size =
          buttons.emplace_back(&object, OnScreen(place, place.rect)).second.Size() / Canvas::ScaleFactor();
      Expect(glm::min(size.x, size.y) >= kSmallestButton - 3 * kSlack, object, "is too small to press");
    });
    // Without this a screen that came up blank would pass every other check.
    Expect(!texts.empty(), screen, "shows nothing");
    // Texts are compared with texts and buttons with buttons, as a label is meant to lie on its
    // button.
    CheckPlaces(texts);
    CheckPlaces(buttons);
    // Hands over the faults and leaves the list empty, so that the next language or size starts
    // afresh.
    return std::exchange(_faults, {});
  }

  void CheckText(Text& text) {
    const std::string& words = text.GetText();
    Expect(!text.Overflows(), text.Owner(), "has no room for " + words);
    Expect(!text.HasMissingGlyph(), text.Owner(), "lacks a glyph of " + words);
    // An underscore points to a key shown in place of its text, such as Create_Door, and a brace
    // to a placeholder that was not filled in.
    Expect(words.find_first_of("_{") == std::string::npos, text.Owner(), "shows the raw " + words);
    // A set top bit marks a byte of a character outside ASCII. Texts of plain digits or Latin
    // letters may keep another font.
    const bool isChinese = FontManager::Instance().CurrentLanguage() == Language::ChineseTraditional &&
                           std::ranges::any_of(words, [](char byte) { return byte & 0x80; });
    Expect(!isChinese || text.font == Assets::Get().Load<Font>("fonts/chinese"), text.Owner(),
           "has Japanese forms");
  }

  void CheckPlaces(const Placed& placed) {
    for (auto one = placed.begin(); one != placed.end(); ++one) {
      const auto& [object, rect] = *one;
      // What lies in a scroll view may run past the edge or under its neighbours, as it can be
      // scrolled. That is why the partner in a pair is checked for one as well.
      if (object->FindAbove<ScrollView>()) continue;
      Expect(IsWithin(rect, Device::Get().SafeArea()), *object, "leaves the safe area");
      // Starts behind `one`, so each pair is looked at once and reported under the object that
      // comes first in the walk.
      for (auto other = one + 1; other != placed.end(); ++other) {
        Expect(!Overlap(rect, other->second) || other->first->FindAbove<ScrollView>(), *object,
               "overlaps " + other->first->Path());
      }
    }
  }

  void Expect(bool holds, const Object& object, const std::string& fault) {
    // Collects and does not fail at once, so that Inspect can drop repeats and add the language
    // and size.
    if (!holds) _faults.push_back(object.Path() + " " + fault);
  }

  std::vector<std::string> _faults;
};

// Also on the screens and in the states that the cases below leave out.
TEST_P(ScreenLayoutTest, EveryTextWithAKeyTakesTheLanguagesFont) {
  const std::vector<StringChange*> changes = Scene::Get().FindAll<StringChange>();
  // Guards against a search that finds next to nothing, with which the loop below would pass
  // without checking much.
  EXPECT_GT(changes.size(), 20u);
  for (const StringChange* change : changes) {
    EXPECT_TRUE(change->Owner().Find<FontChangeListener>()) << change->Owner().Path() << " " << change->id;
  }
}

TEST_P(ScreenLayoutTest, TheHudWithEveryTimerAndEachOffer) {
  // A long figure, to try the room for the balance.
  Game().AddMoney(999'999);
  for (BoostTimer* timer : Scene::Get().FindAll<BoostTimer>()) timer->Start(600);
  GameUi().SetWorldMapButtonShown(true);
  const std::pair<BoostKind, const char*> cases[] = {{BoostKind::PlayerPriceUp, "Put_It_PackageTable"},
                                                     {BoostKind::FoodEatSpeed, "Create_DriveThru"},
                                                     {BoostKind::WorkerMoveSpeed, "Create_Coffee_Machine"},
                                                     {BoostKind::WorkerCapacity, "Create_PackageTable"}};
  for (const auto& [offer, guide] : cases) {
    GameUi().BoostADButton(offer).SetActive(true);
    GameUi().ActiveGuide(guide);
    Inspect(GameUi().Owner());
    // Hidden again, so that each round shows one offer with its line of the guide.
    GameUi().BoostADButton(offer).SetActive(false);
  }
}

TEST_P(ScreenLayoutTest, EveryLineOfTheGuide) {
  for (const char* key :
       {"PickUp_Money", "Create_Door", "Create_Table", "Create_Coffee_Machine", "Create_Counter",
        "PickUp_Coffee", "Put_It_Counter", "Sell_Coffee", "Clean_Table", "Throw_EmptyCup", "Hire_Cashier",
        "Open_HROffice", "Open_UpgradeOffice", "Create_DriveThru", "Create_PackageTable",
        "Put_It_PackageTable", "PickUp_CoffeePackage"}) {
    GameUi().ActiveGuide(key);
    Inspect(GameUi().Owner());
  }
}

TEST_P(ScreenLayoutTest, TheFloorOffers) {
  for (BoostTimer* timer : Scene::Get().FindAll<BoostTimer>()) timer->Start(600);
  const std::pair<const char*, void (UIManager::*)()> cases[] = {
      {"MoneyBoost/Pad", &UIManager::MoneyBoostUIOpen},
      {"SpeedBoost", &UIManager::PlayerMoveSpeedBoostUIOpen},
      {"CapacityBoost", &UIManager::PlayerCapacityBoostUIOpen}};
  for (const auto& [pad, open] : cases) {
    // The chosen pad is set before its offer opens, as stepping on it would have done.
    GameUi().selectedBoostArea = &Find<BoostArea>(pad);
    std::invoke(open, GameUi());
    Inspect(Screen("Hud"));
    GameUi().CloseFloorOffers();
  }
}

TEST_P(ScreenLayoutTest, TheUpgradePanels) {
  Game().SetPlayerMaxCountLevel(2);
  GameUi().PlayerUpgradeUIOpen();
  Inspect(Screen("PlayerPanel"));
  // Closed first, so that the staff panel is looked at by itself.
  GameUi().PlayerUpgradeUIClose();
  GameUi().HRUpgradeUIOpen();
  Inspect(Screen("StaffPanel"));
}

TEST_P(ScreenLayoutTest, TheMapAndItsPopups) {
  Scene::Get().Find<WorldMap>()->WorldMapOpen();
  Inspect(Screen("WorldMap/Map"));
  // The first cafe opens whatever its progress. The second depends on the first: locked at 0,
  // announced at 0.9 and open at 1.
  const std::tuple<int, float, const char*> cases[] = {
      {0, 0, "Opened"}, {1, 0, "Locked"}, {1, 0.9f, "Announced"}, {1, 1, "Opened"}};
  for (const auto& [stage, firstCafesProgress, popup] : cases) {
    Game().InstanceData()[0].stageProgress = firstCafesProgress;
    Scene::Get().Find<StagePopup>()->StagePopupOpen(stage);
    Inspect(*Ref(Screen("WorldMap").FindChild(popup)));
  }
}

TEST_P(ScreenLayoutTest, TheOfflineRewardAndTheWinterOffer) {
  GameUi().OfflineRewardUIOpen(999'999);
  Inspect(Screen("Offline"));
  GameUi().OfflineRewardUIClose();
  // The clock is moved to January before the offer opens, as it belongs to the winter season.
  WallClock::Set(DateTime::From(2023, 1, 1, 1));
  Scene::Get().Find<SeasonalOffer>()->ChristmasDecorationUIOpen();
  Inspect(Screen("SeasonalOffer/Popup"));
}

TEST_P(ScreenLayoutTest, TheSettingsAndTheirLanguages) {
  GameUi().OnClickSettingButton();
  Inspect(Screen("Settings"));
  // The list is hidden until asked for, so it is switched on and inspected by itself.
  Screen("Settings/Contents/Languages").SetActive(true);
  Inspect(Screen("Settings/Contents/Languages"));
}

TEST_P(ScreenLayoutTest, TheVideoCard) {
  // The callback ignores the outcome, as only the look of the card matters here.
  PlaceholderVideo::Show([](bool) {});
  Inspect(*Ref(Scene::Get().FindObject("PlaceholderVideo")));
}

INSTANTIATE_TEST_SUITE_P(, ScreenLayoutTest, testing::ValuesIn(kDisplays),
                         [](const testing::TestParamInfo<Display>& info) {
                           // GoogleTest needs names that are unique and made of letters, digits
                           // and underscores, so the size is joined by an x, as in
                           // 1080x2520WithInsets.
                           const Display& display = info.param;
                           return std::to_string(display.size.x) + "x" + std::to_string(display.size.y) +
                                  (display.insets == ScreenInsets{} ? "" : "WithInsets");
                         });

}  // namespace
