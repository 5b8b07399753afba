/*
 * Exercises three containers: an object pool, a state machine and a quadtree. Pooled objects and
 * states append each callback to a string, so one comparison checks both which callbacks ran and
 * in what order. Refusals are checked through the logged errors or the exception thrown.
 */
#include <gmock/gmock.h>

#include "foundation/containers/object_pool.h"
#include "foundation/containers/point_tree.h"
#include "foundation/containers/simple_state_machine.h"
#include "tests/support/engine_test.h"

using namespace Velquin::Util;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Leaves a readable trace of its life in the pool, one word per callback.
struct Mug : Component, IPoolObject {
  void OnGenerate() override { story += "made "; }
  void OnGet() override { story += "out "; }
  void OnReturn() override { story += "back "; }
  void OnTerminate() override { story += "ended "; }
  std::string story;
};

struct ContainersTest : EngineTest {
  Mug* origin = &Scene::Get().Create("Mug").Add<Mug>();
  Object* shelf = &Scene::Get().Create("Shelf");
};

TEST_F(ContainersTest, APoolHandsOutTheLastReturnedAndGrowsOnlyWhenAsked) {
  ObjectPool<Mug> pool(origin, shelf, 2);
  const Ref<Mug> first = pool.Get(false), second = pool.Get(false);
  // A pool hands objects out still inactive; waking them is up to the caller. With both of its two
  // objects out, a third request comes back empty unless growth is allowed.
  EXPECT_FALSE(first->Owner().IsActive() || pool.Get(false));
  EXPECT_TRUE(pool.Get(true));
  EXPECT_EQ(pool.Capacity(), 3);

  // The order matters, as the last one returned is the next one out. Returning the first object
  // twice must count once, and the origin, which is not one of the pool's objects, must be turned
  // away, so two are inactive and not four.
  pool.Return(second);
  first->OwnPool->Return(first.Get());
  pool.Return(first);
  pool.Return(Ref(origin));
  EXPECT_EQ(pool.InactiveCount(), 2);
  EXPECT_EQ(pool.Get(false), first);
  pool.Clear(true);
  // A new object goes back at once, hence "made back". Clearing with true also takes in the object
  // still handed out, returning it before it is ended.
  EXPECT_EQ(first->story, "made back out back out back ended ");
  // Ended objects leave the shelf only when the frame moves on.
  Step();
  EXPECT_EQ(shelf->ChildCount(), 0);
}

// A shrink ends as many inactive objects as the capacity falls, less those handed out, so that a pool may
// hold more than it has room for until objects end.
TEST_F(ContainersTest, AShrinkEndsTheNewestInactiveObjectsByWhatTheCapacityLosesBeyondThoseHandedOut) {
  // With 3 handed out, going from 10 to 5 loses 5 places; less those 3, 2 objects end and 8
  // remain. Asking for 2 is refused, being fewer than are out, and so is the huge size. With 5
  // already ended, just 5 are left to end, although the capacity falls by 8.
  const struct {
    int ended, active, wanted, capacity, count;
  } cases[] = {{0, 0, 6, 6, 6}, {0, 3, 5, 5, 8}, {0, 3, 3, 3, 6},          {0, 3, 2, 10, 10},
               {5, 0, 2, 2, 0}, {0, 0, 0, 0, 0}, {0, 0, INT32_MAX, 10, 10}};
  for (const auto& c : cases) {
    ObjectPool<Mug> pool(origin, shelf, 10);
    for (int i = 0; i < c.ended; ++i) pool.Terminate(pool.Get(false));
    for (int i = 0; i < c.active; ++i) pool.Get(false);
    pool.Resize(c.wanted, true);
    EXPECT_EQ(pool.Capacity(), c.capacity) << c.active << " " << c.wanted;
    EXPECT_EQ(pool.Count(), c.count) << c.active << " " << c.wanted;

    // What is inactive is still handed out; a new object needs room.
    for (int i = pool.InactiveCount(); i > 0; --i) EXPECT_TRUE(pool.Get(false));
    // Only the case with capacity 2 and no objects left has room to make one.
    EXPECT_EQ(static_cast<bool>(pool.Get(false)), c.capacity > c.count) << c.active << " " << c.wanted;
  }
}

TEST_F(ContainersTest, APoolSurvivesItsGeneratorAndRefusesNonsense) {
  ObjectPool<Mug> pool(
      origin, [](Ref<Mug>) -> Ref<Mug> { throw std::runtime_error("cracked"); }, 1);
  EXPECT_FALSE(pool.Get(true));
  // Filling the pool fails once and the request fails once more. Each failure is logged and does
  // not reach the caller.
  EXPECT_THAT(TakeErrors(), ElementsAre("cracked", "cracked"));
  EXPECT_THROW(ObjectPool<Mug>(origin, shelf, -1), std::out_of_range);
  EXPECT_THROW(ObjectPool<Mug>(origin, ObjectPool<Mug>::Generator(), 1), std::invalid_argument);
}

struct Shift : SimpleFSM::SimpleState<int> {
  Shift(int key, std::string& story) : key(key), story(story) {}
  int StateKey() const override { return key; }
  void _Start(int previous, const std::any& next) override {
    // The entry is written before any nested change, so the story keeps the order in which states
    // were entered.
    story += fmt::format("{}<{} ", key, previous);
    if (next.has_value()) ChangeState(std::any_cast<int>(next));
  }
  void _Finish(int next) override { story += fmt::format("{}>{} ", key, next); }
  int key;
  std::string& story;
};

TEST_F(ContainersTest, AStateMachineNestsChangesAndLetsGoOfItsStates) {
  std::string story;
  const auto early = std::make_shared<Shift>(1, story);
  SimpleFSM::SimpleStateMachine<int>::StateSet states{
      {1, early}, {2, std::make_shared<Shift>(2, story)}, {3, nullptr}};
  SimpleFSM::SimpleStateMachine<int> machine;
  machine.Init(&states, origin, {});
  // The 2 is handed to state 1 as its parameter, which makes it move on to state 2 from inside its
  // own start.
  machine.ChangeState(1, 2);
  // Changing to the current state restarts it. The null state 3 and the unknown 4 are refused
  // before state 2 is finished, so neither leaves a trace in the story.
  for (const int key : {2, 3, 4}) machine.ChangeState(key);
  machine.Release();
  // The test's own pointer keeps this state alive after the release. A change is then ignored
  // silently, while a coroutine request logs an error.
  early->ChangeState(2);
  early->StartCoroutine({});
  EXPECT_EQ(story, "1<0 1>2 2<1 2>2 2<2 ");
  EXPECT_TRUE(states.empty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("정상이 아닙니다. 변경할 상태: 3"),
                                        HasSubstr("찾을 수 없습니다. 변경할 상태: 4"),
                                        HasSubstr("SimpleState.StartCoroutine")));
}

TEST_F(ContainersTest, AQuadtreeSearchesOneCellAndTellsItemsApartByEquality) {
  Quadtree::PointTree<std::string> tree({}, {8, 8}, 2);
  const auto near = [&tree](Vec2 point) {
    std::string found = "stale";
    // A failed search must also empty the result, or this would give "nonestale".
    return tree.TryGetNearby(point, found) ? found : "none" + found;
  };
  tree.Add("middle", {0, 0});
  tree.Add("corner", {-4, -4});
  tree.Add("corner", {4, 4});
  tree.Add("outside", {5, 0});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Quadtree.Node.Add")));
  // Cells are not searched across their borders: {0.1, 0.1} finds the far corner and not the
  // nearby middle, which belongs to the lower left cell, and {1, -1} finds nothing.
  EXPECT_EQ(near({-1, -1}) + near({-3, -3}) + near({0.1f, 0.1f}) + near({1, -1}), "middlecornercornernone");
  tree.Remove("corner");
  // One removal takes out both equal strings, leaving the middle as the sole item in the lower
  // left cell.
  EXPECT_EQ(near({-4, -4}) + near({4, 4}), "middlenone");
  tree.Clear();
  EXPECT_EQ(near({-1, -1}), "none");
}

}  // namespace
