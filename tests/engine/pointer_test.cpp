/*
 * Feeds presses, moves and releases into the input and checks which widgets react and how. The
 * fixture builds a canvas from JSON and records clicked buttons by name, in order, in one string
 * shared by all the canvases of a test. Input calls only queue what the fingers do; the steps that
 * follow deliver it. Tap, Drag and Lift put these in the right order, and a Drag leaves its finger
 * down until Lift or a loss of focus.
 */
#include <gmock/gmock.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

using testing::ElementsAre;

namespace {

// The middle of the screen, where a widget without a position is centred.
constexpr Vec2 kMiddle{360, 640};

class PointerTest : public EngineTest {
 protected:
  // Each button that is clicked adds its object's name to `clicks`.
  Object& Show(const std::string& children, int sortOrder = 0) {
    Object& canvas =
        Spawn(fmt::format(R"({{"Canvas": {{"sortOrder": {}}}, "children": [{}]}})", sortOrder, children));
    // Only buttons that exist now are subscribed, so any added later would go unrecorded.
    for (Button* button : canvas.FindAllBelow<Button>()) {
      button->onClick.Subscribe([this, button] { clicks += button->Owner().Name(); });
    }
    return canvas;
  }

  void Tap(Vec2 position) {
    // Both come before a step, so the press and the release have to survive as separate events.
    Input::Press(0, position);
    Input::Release(0, position);
    Step(2);
  }

  // The finger stays down.
  void Drag(Vec2 from, Vec2 by, int frames = 10) {
    Input::Press(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
      // The last move lands exactly on from + by. With a zero distance the finger is simply held
      // still for all the frames.
      Input::Move(0, from + by * static_cast<float>(i) / static_cast<float>(frames));
      Step();
    }
  }

  void Lift() {
    // Needs a finger that is still down, as it releases the first touch where it now is.
    Input::Release(0, Input::Touches()[0].position);
    Step();
  }

  std::string clicks;
};

TEST_F(PointerTest, EveryTapIsSeenHoweverQuick) {
  Show(R"({"name": "A", "Button": {}})");
  for (int tap = 0; tap < 3; ++tap) {
    Input::Press(0, kMiddle);
    Input::Release(0, kMiddle);
  }
  Step(6);
  EXPECT_EQ(clicks, "AAA");
}

TEST_F(PointerTest, ATouchGoesToTheTopmostThingThatTakesIt) {
  // An empty result means that the cover swallowed the tap, and "A" that it let the tap through.
  // In the last case the child reaches the middle, but its mask starts 40 to the right of it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "B", "Button": {}})", "B"},
      {R"({"Image": {}})", "A"},
      {R"({"Image": {"raycastTarget": true}})", ""},
      {R"({"name": "B", "Button": {"interactable": false}})", ""},
      {R"({"CanvasGroup": {"interactable": false}, "children": [{"name": "B", "Button": {}}]})", ""},
      {R"({"CanvasGroup": {"blocksRaycasts": false}, "children": [{"name": "B", "Button": {}}]})", "A"},
      {R"({"name": "B", "active": false, "Button": {}})", "A"},
      {R"({"name": "B", "scale": 0, "Button": {}})", "A"},
      {R"({"position": [90, 0], "Widget": {"size": 100}, "Mask": {},
           "children": [{"name": "B", "Widget": {"size": 900}, "Button": {}}]})",
       "A"},
  };
  for (const auto& [above, expected] : cases) {
    // Made first, so that only its order puts it on top.
    Object& cover = Show(above, 1);
    Object& below = Show(R"({"name": "A", "Button": {}})");
    Tap(kMiddle);
    EXPECT_EQ(std::exchange(clicks, {}), expected) << above;
    cover.SetActive(false);
    below.SetActive(false);
  }
}

TEST_F(PointerTest, AButtonDipsAndIsNotClickedByAFingerThatLeavesOrIsTakenAway) {
  Object& button = *Show(R"({"name": "A", "scale": 2, "Widget": {"size": 100}, "Button": {}})").Child(0);
  // The button reaches 100 from its centre, being 100 wide at scale 2, so 300 is well outside.
  Drag(kMiddle, {0, 300});
  EXPECT_LT(button.Find<Button>()->ShownDip(), 1);
  Lift();

  Drag(kMiddle, {});
  // Losing focus takes the finger away, which must free the button without a click.
  engine->SetFocus(false);
  engine->SetFocus(true);
  StepFor(0.5f);
  EXPECT_EQ(clicks, "");
  EXPECT_EQ(button.Find<Button>()->ShownDip(), 1);

  Drag(kMiddle, {});
  // The release that follows must cope with its target being gone.
  button.Destroy();
  Step();
  Lift();
  EXPECT_EQ(clicks, "");
}

TEST_F(PointerTest, AButtonHeldAtItsVeryEdgeIsStillClicked) {
  const Widget& button =
      *Show(R"({"name": "A", "Widget": {"size": 400}, "Button": {}})").Child(0)->Find<Widget>();
  // One unit inside the corner. Shrinking this button by just 1 percent would draw its edge in by
  // 2, past the finger, which must not count as leaving.
  Drag(button.ScreenRect().max - 1.0f, {});
  StepFor(0.3f);
  Lift();
  EXPECT_EQ(clicks, "A");
}

TEST_F(PointerTest, ASliderKeepsItsFingerWhileAnotherPressesAButton) {
  const Slider& slider =
      *Show(R"({"Widget": {"size": [200, 50]}, "Slider": {"interactable": true, "fill": "Fill"},
                                   "children": [{"name": "Fill", "Widget": {"anchor": "fill"}}]},
                                  {"name": "A", "position": [0, 300], "Widget": {"size": 100}, "Button": {}})")
           .FindBelow<Slider>();
  Drag(kMiddle, {50, -400});
  Input::Press(1, kMiddle + Vec2(0, 300));
  Input::Release(1, kMiddle + Vec2(0, 300));
  Step(2);
  // The middle is 0.5, and 50 of the slider's 200 units add 0.25. The finger left the slider by
  // 400 downwards, yet still holds it.
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  EXPECT_EQ(clicks, "A");
}

TEST_F(PointerTest, AScrollViewTakesADragFromItsButtonsCoastsAndSpringsBack) {
  ScrollView& view = *Show(R"({"Widget": {"size": 400}, "ScrollView": {"content": "List"},
      "children": [{"name": "List", "Widget": {"size": [400, 2400]}, "Button": {"dip": 1}}]})")
                          .FindBelow<ScrollView>();
  Tap(kMiddle);
  EXPECT_EQ(std::exchange(clicks, {}), "List");

  // The content is as wide as the view, so the 40 sideways has nowhere to go.
  Drag(kMiddle, {40, 150});
  const Vec2 released = view.content->AnchoredPosition();
  EXPECT_NEAR(released.y, 150, 20);
  EXPECT_EQ(released.x, 0);
  Lift();
  StepFor(5);
  // Coasting carries the list on after the finger lifts, and has come to a full stop within the
  // five seconds.
  EXPECT_GT(view.content->AnchoredPosition().y, released.y + 200);
  EXPECT_EQ(view.velocity, Vec2());
  EXPECT_EQ(clicks, "");

  // Zero is the list's far end, so dragging on gives a negative position that must spring back to
  // exactly 0.
  view.SetNormalizedPosition({0, 0});
  Drag(kMiddle, {0, 150});
  EXPECT_LT(view.NormalizedPosition().y, 0);
  Lift();
  StepFor(2);
  EXPECT_EQ(view.NormalizedPosition().y, 0);
}

TEST_F(PointerTest, ADropdownOpensTakesAChoiceAndCloses) {
  Object& canvas = Show(R"({"Widget": {"size": 100}, "Text": {},
      "Dropdown": {"caption": ".", "list": "List", "item": "Item"},
      "children": [{"name": "List", "active": false, "position": [200, 0], "Row": {"isVertical": true},
                    "children": [{"name": "Item", "active": false, "Widget": {"size": 100}, "Toggle": {}, "Text": {}}]}]})");
  Dropdown& dropdown = *canvas.FindBelow<Dropdown>();
  std::vector<int> changes;
  dropdown.onValueChanged.Subscribe([&changes](int value) { changes.push_back(value); });
  dropdown.SetOptions({"Tea", "Coffee", "Cocoa"});

  for (int time = 0; time < 2; ++time) {
    Tap(kMiddle);
    StepFor(0.3f);
    // Three rows of 100 centred on the list put Tea at 100, Coffee at 0 and Cocoa at -100.
    Tap(kMiddle + Vec2(200, -100));
    EXPECT_FALSE(dropdown.Owner().FindChild("List")->IsActive());
    EXPECT_TRUE(dropdown.Items()[2]->IsOn());
  }
  // Choosing Cocoa a second time changes nothing, so it is reported once.
  EXPECT_THAT(changes, ElementsAre(2));
  EXPECT_EQ(dropdown.Owner().Find<Text>()->GetText(), "Cocoa");
}

}  // namespace
