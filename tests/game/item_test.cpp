/*
 * Takes items from their pools, flies them and stacks them, checking positions and the pools' free
 * and used lists. An item is popped from the pool of its type, may fly or join a stack, and goes
 * back by its own return or by a sweep of all pools. Order matters throughout: the free list is a
 * queue, and a stack's gaps are closed by laying it again.
 */
#include "tests/game/floor_test.h"

using ItemTest = FloorTest;

TEST_F(ItemTest, AFlightArcsLandsAFrameLateAndIgnoresASecondFlight) {
  frameTime = 0.05f;
  Item& item = Pools().PopFromPool(ItemType::Coffee);
  item.Owner().SetPosition({});
  int landings = 0;
  item.FlyTo({2, 0, 0}, [&landings] { ++landings; });
  // The item is already flying, so this call must change neither its path nor its landing.
  item.Parabola({9, 9, 9}, 1, 1, [] { ADD_FAILURE() << "the second flight landed"; });

  // Two frames of 0.05 seconds are half the flight: x is 1 of 2, at a height of 3. Two more reach
  // the target, but the callback has not run yet.
  Step(2);
  EXPECT_TRUE(IsNear(item.Owner().Position(), {1, 3, 0}));
  Step(2);
  EXPECT_TRUE(IsNear(item.Owner().Position(), {2, 0, 0}));
  EXPECT_EQ(landings, 0);
  Step(10);
  EXPECT_EQ(landings, 1);
  EXPECT_FALSE(item.IsFlying());
}

TEST_F(ItemTest, AnItemReturnedInMidAirNeverLandsAndComesBackIdle) {
  Item& item = Pools().PopFromPool(ItemType::Coffee);
  item.FlyTo({2, 0, 0}, [] { ADD_FAILURE() << "it landed"; });
  Step(3);
  item.ReturnToPool();
  // It is the newest free copy, so it is handed out last.
  Item* again = nullptr;
  // The count is read once, before popping shrinks the list. Emptying the list exactly makes the
  // last copy popped the one returned above.
  for (size_t n = Pools().ItemObjectPool()[static_cast<int>(ItemType::Coffee)].FreeList().size(); n > 0; --n)
    again = &Pools().PopFromPool(ItemType::Coffee);
  ASSERT_EQ(again, &item);
  EXPECT_FALSE(item.IsFlying());
  // Time enough for a flight that was not cancelled to land and fail the test.
  StepFor(1);
}

TEST_F(ItemTest, APoolGrowsByOneAndListsEachObjectOnceHoweverOftenItIsReturned) {
  const ObjectPool& pool = Pools().ItemObjectPool()[static_cast<int>(ItemType::Doughnut)];
  const size_t initial = pool.FreeList().size();
  std::vector<Item*> taken;
  while (taken.size() <= initial) taken.push_back(&Pools().PopFromPool(ItemType::Doughnut));

  // Taking one more than were free made the pool grow by one. Index 1 goes back twice but must be
  // listed once, leaving two free.
  for (const int index : {1, 1, 0}) taken[index]->ReturnToPool();
  EXPECT_EQ(pool.FreeList().size(), 2u);
  for (size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(std::ranges::count(pool.UsedList(), &taken[i]->Owner(), &Ref<Object>::Get), i < 2 ? 0 : 1);
  }

  Pools().PushAll();
  EXPECT_EQ(pool.FreeList().size(), initial + 1);
  for (const Item* item : taken) EXPECT_FALSE(item->Owner().IsActive());
}

TEST_F(ItemTest, APoolHandsOutTheCopyThatHasBeenFreeLongestAndASweepFreesThemInTheOrderTaken) {
  const ObjectPool& pool = Pools().ItemObjectPool()[static_cast<int>(ItemType::Doughnut)];
  while (!pool.FreeList().empty()) Pools().PopFromPool(ItemType::Doughnut);
  std::vector<Item*> taken(3);
  for (Item*& item : taken) item = &Pools().PopFromPool(ItemType::Doughnut);
  // Returned as 1, 0, 2, they come out as 1, then 0, while 2 stays free. The sweep then adds the
  // used ones behind it in the order taken, so 2 is at the front and 1 and 0 are the last two.
  for (const int index : {1, 0, 2}) taken[index]->ReturnToPool();
  for (const int index : {1, 0}) EXPECT_EQ(&Pools().PopFromPool(ItemType::Doughnut), taken[index]);

  Pools().PushAll();
  const auto free = pool.FreeList();
  ASSERT_GE(free.size(), 3u);
  EXPECT_EQ(free.front().Get(), &taken[2]->Owner());
  EXPECT_EQ(free[free.size() - 2].Get(), &taken[1]->Owner());
  EXPECT_EQ(free.back().Get(), &taken[0]->Owner());
  EXPECT_EQ(&Pools().PopFromPool(ItemType::Doughnut), taken[2]);
}

TEST_F(ItemTest, AColumnClosesItsGapsAndAGridFillsRowsBeforeLayers) {
  ItemStack stack;
  stack.anchor = &Scene::Get().Create("Anchor");
  for (const ItemType type : {ItemType::Doughnut, ItemType::Coffee, ItemType::Coffee}) stack.Fill(type, 1);
  const Object& top = stack.Items().back()->Owner();
  // The top coffee rests on a doughnut 0.22 high and a coffee 0.45 high. With the middle one gone,
  // laying the stack again drops it to 0.22.
  EXPECT_TRUE(IsNear(top.Position(), kUp * (0.22f + 0.45f)));
  stack.Items()[1]->ReturnToPool();
  stack.Lay();
  EXPECT_TRUE(IsNear(top.Position(), kUp * 0.22f));

  stack.ReturnAllToPool();
  stack.rows = stack.columns = 2;
  stack.Fill(ItemType::Coffee, 5);
  // Cells are 0.4 apart around the anchor, and z advances before x. Four items fill a layer, so
  // index 4 lies above index 0, one coffee higher.
  EXPECT_TRUE(IsNear(stack.Items()[1]->Owner().Position(), {-0.2f, 0, 0.2f}));
  EXPECT_TRUE(IsNear(stack.Items()[2]->Owner().Position(), {0.2f, 0, -0.2f}));
  EXPECT_TRUE(IsNear(stack.Items()[4]->Owner().Position(), {-0.2f, 0.45f, -0.2f}));
}

TEST_F(ItemTest, ACaughtItemComesDownShortAndSlidesIntoPlace) {
  ItemStack stack;
  stack.anchor = &Scene::Get().Create("Anchor");
  stack.Fill(ItemType::Coffee, 1);
  Item& item = Pools().PopFromPool(ItemType::Coffee);
  item.Owner().SetPosition({4, 1, 0});
  stack.Catch(item, ItemStack::Landing::Slide);
  EXPECT_FALSE(stack.Accepts(ItemType::EmptyCup));

  // The count reaches 2 when the caught item lands, not when it is thrown.
  ASSERT_TRUE(StepUntil([&stack] { return stack.Count() == 2; }));
  stack.Lay();
  // It comes down 0.4 short on the side it came from, and laying the stack must not cut its slide
  // short.
  EXPECT_TRUE(IsNear(item.Owner().Position(), {0.4f, 0.45f, 0}, 0.05f));
  StepFor(0.6f);
  EXPECT_TRUE(IsNear(item.Owner().Position(), {0, 0.45f, 0}));
}
