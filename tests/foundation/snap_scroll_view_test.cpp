/*
 * Drags a row of three items with a simulated finger and checks where it comes to rest and which
 * events it raises. The view turns a release into a coast, then a snap to the nearest item,
 * raising the index and end events on the way. Each test compares an item's place on the screen,
 * where 360 means centred, with the list of events heard since the last look.
 */
#include "foundation/ui/snap_scroll_view.h"

#include <gmock/gmock.h>

#include "foundation/stock_components.h"
#include "tests/support/engine_test.h"

using testing::ElementsAre;
using Velquin::UI::SnapScrollView;

namespace {

// A view 600 wide, with three items 400 wide and 20 apart.
class SnapScrollViewTest : public EngineTest {
 protected:
  SnapScrollViewTest() {
    RegisterStockComponents(Scene::Get());
    // The padding of 100 is half of what a 400 wide item leaves free in the 600 wide view, so the
    // first and last items can be centred too.
    view = Spawn(R"({"Canvas": {}, "children": [{"Widget": {"size": 600},
      "SnapScrollView": {"content": "Row", "HLG_Contents": "Row", "RTF_Item": "First",
                         "snapLimitVelocity": 1.5, "snapLimitDuration": 0.4},
      "children": [{"name": "Row", "Widget": {}, "Row": {"spacing": 20, "padding": 100, "fitsContent": true},
        "children": [{"name": "First", "Widget": {"size": 400}}, {"Widget": {"size": 400}}, {"Widget": {"size": 400}}]}]}]})")
               .FindBelow<SnapScrollView>();
    view->Init();
    view->ResetItemNormals();
    // The view is placed before the listeners are added, so the events of the setup are not
    // recorded.
    view->GoItemPos(0, true);
    view->OnBeginScrollEvent.Subscribe([this] { heard.emplace_back("begin"); });
    view->OnEndedScrollEvent.Subscribe([this] { heard.emplace_back("end"); });
    view->OnChangeItemIndexEvent.Subscribe([this](int index) {
      heard.push_back(std::to_string(index));
      speedAtSnap = std::abs(view->velocity.x);
    });
    Step();
  }

  // Leftward, and then time for everything to settle. `whileHeld` runs halfway.
  void Drag(float distance, float holdSeconds, const Action& whileHeld = {}) {
    Vec2 finger{600, 640};
    Input::Press(0, finger);
    Step();
    // This first move only gets the drag going and does not shift the row: a drag of 100 later
    // leaves the first item at 260, not 240.
    Input::Move(0, finger -= Vec2(20, 0));
    Step();
    for (int i = 0; i < 10; ++i) {
      if (i == 5 && whileHeld) whileHeld();
      Input::Move(0, finger -= Vec2(distance / 10, 0));
      Step();
    }
    // Holding still lets the speed die away, so the length of the hold decides between a slow
    // release and a fling.
    StepFor(holdSeconds);
    Input::Release(0, finger);
    StepFor(6);
  }
  float ItemX(int index) const {
    return view->content->Owner().Child(index)->Find<Widget>()->ScreenPosition().x;
  }

  SnapScrollView* view;
  std::vector<std::string> heard;
  float speedAtSnap = -1;
};

TEST_F(SnapScrollViewTest, ASlowReleaseGoesToTheNearestItemAndAFlingCoastsFirst) {
  Drag(150, 1);
  // Items are 420 apart, so 150 is less than half the way and the first one is still the nearest.
  EXPECT_NEAR(ItemX(0), 360, 0.01f);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("begin", "end"));
  Drag(150, 0);
  EXPECT_NEAR(ItemX(1), 360, 0.01f);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("begin", "1", "end"));
  // It coasts down to the limit, which a frame takes a thirtieth off.
  EXPECT_LE(speedAtSnap, 1.5f);
  // One frame at the limit takes 1.5 down to 1.45, and the bound of 1.425 leaves a little room
  // below that.
  EXPECT_GT(speedAtSnap, 1.5f * 0.95f);

  // Once it has snapped, any slow movement snaps it again.
  view->content->SetAnchoredPosition(view->content->AnchoredPosition() - Vec2(300, 0));
  // The row now lies 300 past the second item and 120 short of the third, so it goes on to the
  // third. No finger was involved, hence no "begin".
  StepFor(1);
  EXPECT_NEAR(ItemX(2), 360, 0.01f);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("2", "end"));

  view->DragLock = true;
  Drag(300, 0);
  EXPECT_NEAR(ItemX(2), 360, 0.01f);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SnapScrollViewTest, ALockSetDuringADragLeavesItWhereTheFingerLetGo) {
  Drag(100, 1, [this] { view->DragLock = true; });
  EXPECT_NEAR(ItemX(0), 260, 0.01f) << "the finger still moves it, but the release is ignored";
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("begin"));
  view->DragLock = false;
  // From 260 the finger brings the item to 240. That is 120 off centre, still nearer than the next
  // item, so the view returns to the first.
  Drag(20, 1);
  EXPECT_NEAR(ItemX(0), 360, 0.01f);
  EXPECT_THAT(heard, ElementsAre("begin", "end"));
}

TEST_F(SnapScrollViewTest, AGlideCanBeOvertakenBySnapsAndThereIsNoItemPastTheLast) {
  // The last index is 2, so this request is ignored and the view stays at the first item.
  view->GoItemPos(3, true);
  view->GoItemPos(2, false);
  StepFor(0.2f);
  EXPECT_TRUE(heard.empty());
  StepFor(1);
  // Its first step slowed the view to a stop, so a snap to the item it left began, and that snap ended last.
  EXPECT_NEAR(ItemX(0), 360, 0.01f);
  EXPECT_THAT(heard, ElementsAre("2", "end"));
  // The index names the goal of the glide, although the row rests at the first item.
  EXPECT_EQ(view->ItemIndex(), 2);
}

TEST_F(SnapScrollViewTest, CopesWithOneItemAndWithNone) {
  view->GoItemPos(2, true);
  for (const int left : {2, 1, 0}) {
    // Items are hidden from the last one back, beginning with the one the view is on. Hidden items
    // remain children, so ItemX(0) can be read even when none is left.
    view->content->Owner().Child(left)->SetActive(false);
    // The item count is taken here, so it has to be called again after items are hidden.
    view->ResetItemNormals();
    EXPECT_EQ(view->TotalItemCount(), left);
    view->GoItemPos(0, true);
    Drag(20, 1);
    EXPECT_NEAR(ItemX(0), 360, 0.01f);
  }
}

}  // namespace
