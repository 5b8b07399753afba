/*
 * Follows guests from the queue to their table and out again: where they stand, what they order
 * and pay, which chair they take and how they get round obstacles. Most tests build the counter
 * first, since guests order there, and then bring guests through FloorTest's helpers or spawn them
 * by hand when the frames before the order matter. Conditions that have to hold all the way are
 * checked inside the StepUntil callbacks, once a frame.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/spawners.h"
#include "tests/game/floor_test.h"

using GuestTest = FloorTest;
using enum ItemType;

TEST_F(GuestTest, QueueSlotsRunBackAroundCornersAndSkipDiagonals) {
  std::vector<Ref<Object>> path;
  for (const Vec3 point : {Vec3(9, 0, 8), Vec3(4, 0, 3), Vec3(0, 0, 3), Vec3(0, 0, 0)}) {
    path.emplace_back(&Scene::Get().Create("Waypoint"))->SetPosition(point);
  }
  // The path ends at the head of the queue, so place 2 is 2 * 1.2 = 2.4 back from the last point.
  EXPECT_TRUE(IsNear(*QueueTarget(path, 1.2f, 2, 2), {0, 0, 2.4f}));
  // The last leg is 3 long and holds places 0 to 2. Place 3 starts afresh one spacing beyond the
  // corner, at x = 1.2, and doesn't carry over the 0.6 left on the first leg.
  EXPECT_TRUE(IsNear(*QueueTarget(path, 1.2f, 3, 1), {1.2f, 0, 3}));
  EXPECT_TRUE(IsNear(*QueueTarget(path, 1.2f, 0, 0), {4, 0, 3})) << "it walks the path up to its stretch";
  // The straight leg of 4 has room for places 3 to 5, at 1.2, 2.4 and 3.6. The diagonal before it
  // takes nobody, so place 9 has no target.
  EXPECT_FALSE(QueueTarget(path, 1.2f, 9, 0));
}

TEST_F(GuestTest, QueuesFormAndMoveUpEvenAtFiveFramesASecond) {
  SetFrameRate(5);
  Build("Counter");
  Build("Window");
  Singletons::customerSpawner->SpawnStart();
  Singletons::driveCarSpawner->SpawnStart();
  StepFor(40);
  // 3 is the cap in the cafe's data for both customers and cars; the spacing differs, 1.2 for
  // people and 3.5 for cars.
  for (const auto& [point, spacing] : {std::pair<SalePoint*, float>{&Till(), 1.2f}, {&Window(), 3.5f}}) {
    ASSERT_EQ(point->Queue().size(), 3u) << "the spawner stops at the cap";
    const Vec3 head = point->Queue()[0]->Owner().Position();
    Guest& second = *point->Queue()[1];
    EXPECT_NEAR(glm::distance(second.Owner().Position(), head), spacing, 1e-3f);
    // Only the head of the queue orders; the second has to stand still without an order until it
    // moves up.
    EXPECT_TRUE(second.foodOrder.IsEmpty());
    EXPECT_FALSE(second.HasSomewhereToGo());

    // `second` was taken before this, so it still names the same guest when the places in the
    // queue shift.
    point->Queue()[0]->ReturnToPool();
    StepFor(2);
    EXPECT_TRUE(IsNear(second.Owner().Position(), head));
    EXPECT_FALSE(second.foodOrder.IsEmpty());
  }
}

TEST_F(GuestTest, AVipNeverFollowsAVip) {
  Build("Counter");
  // At a rate of 100 chance can't produce an ordinary customer, so if the second is one, that is
  // due to the VIP ahead of it.
  CurStage().customerVIPRate = 100;
  Singletons::customerSpawner->SpawnStart();
  Game().CurInstanceData().progressIndex = 9;
  Game().SetProgressIndex(9);
  ASSERT_TRUE(StepUntil([this] { return Till().Queue().size() == 2; }));
  EXPECT_TRUE(Till().Queue()[0]->isVIP);
  EXPECT_FALSE(Till().Queue()[1]->isVIP);
}

TEST_F(GuestTest, OrdersGrowWithTheTablesAndPricesFollowOffsetAndBoost) {
  struct Case {
    bool isVIP;
    int offset;
    bool isBoosted;
    int count;
    int price;
  };
  // Prices are for the whole order: 12 for 4 is 3 each, a VIP pays 6, and the boost makes these 5
  // and 9. An offset of -9 still leaves 2 each, and a huge one stops at kMostMoney. The boosted
  // cases must stay last, because nothing switches the boost off between cases.
  const Case cases[] = {{false, 0, false, 4, 12}, {true, 0, false, 8, 48},
                        {false, 0, true, 4, 20},  {true, 0, true, 8, 72},
                        {false, -9, true, 4, 8},  {false, kMostMoney, true, 4, kMostMoney}};
  Build("Counter");
  // With four tables open the order grows from the 3 in the cafe's data to 4, and to 8 for a VIP.
  for (const char* name : {"A", "B", "C", "D"}) OpenTable(name);
  for (const Case& c : cases) {
    Game().coffeePriceOffset = c.offset;
    if (c.isBoosted) Game().PlayerPriceUpBoostOn(0);
    Customer& customer = BringCustomer(c.isVIP);
    EXPECT_EQ(customer.foodOrder.CountOf(Coffee), c.count);
    EXPECT_EQ(customer.foodPrice, c.price);
    // Frees the head of the queue; otherwise the next customer would stand behind this one and
    // never order.
    customer.ReturnToPool();
  }
}

TEST_F(GuestTest, APartyFillsOneTableEatsTipsAndLeavesItDirty) {
  Build("Counter");
  // Either table may be chosen, so both are kept to name the other one later.
  Table* tables[] = {&OpenTable("A"), &OpenTable("B")};
  Customer& first = BringServedCustomer(20);
  Customer& second = BringServedCustomer(1);
  Table& table = *first.table;
  ASSERT_EQ(second.table, &table);

  ASSERT_TRUE(StepUntil([&table] { return table.IsDirty(); }, 60));
  EXPECT_EQ(table.cupCount, 21) << "the meal waits for the larger order to be put down";
  // Tips come to 2 or 3 a cup, so 21 cups leave between 42 and 63.
  EXPECT_GE(Income(*table.moneyArea), 21 * 2);
  EXPECT_LE(Income(*table.moneyArea), 21 * 3);
  EXPECT_EQ(BringServedCustomer(1).table, tables[&table == tables[0] ? 1 : 0]);
  EXPECT_TRUE(StepUntil([&] { return !first.IsLive() && !second.IsLive(); }, 30));
  // The 21 cups of the meal are back in the pool; the one left was brought by the third guest.
  EXPECT_EQ(InUse(Coffee), 1);
}

TEST_F(GuestTest, TwoGuestsNeverChooseOneChairOfATableThatIsStillAppearing) {
  Build("Counter");
  // A scale of 0.9 stands for a table that hasn't finished growing. No frame passes between the
  // three departures below, so a chair has to be claimed within Depart itself.
  OpenTable("A").Owner().SetLocalScale(Vec3(0.9f));
  Customer* guests[3];
  for (Customer*& guest : guests) {
    guest = &Singletons::customerSpawner->SpawnCustomer(CustomerType::Customer01);
    guest->Depart();
  }
  // A sum of 1 means chairs 0 and 1, one guest on each; the third finds the table full.
  EXPECT_EQ(guests[0]->chairIndex + guests[1]->chairIndex, 1);
  EXPECT_FALSE(guests[2]->table);
}

TEST_F(GuestTest, AGuestWhoseTableIsGoneWaitsForAnother) {
  Build("Counter");
  Table& gone = OpenTable("A");
  Customer& customer = BringServedCustomer(1);
  // The guest has already left the queue with its coffee, so it can't fall back on its place in
  // line.
  gone.Owner().SetActive(false);
  StepFor(2);
  EXPECT_TRUE(Scene::Get().Find<OrderBalloonManager>()->Owner().FindChild("NoSeat")->IsActive());

  Table& other = OpenTable("B");
  EXPECT_TRUE(StepUntil([&other] { return other.customerList.size() == 1; }, 20));
  EXPECT_TRUE(customer.ThisAnimator().GetBool("Sit"));
  // Both chairs of the lost table must be released, or they would count as taken if it came back.
  EXPECT_FALSE(gone.chairs[0].isCustomer || gone.chairs[1].isCustomer);
}

TEST_F(GuestTest, AGuestInLineFallsBackBehindTheBaristaInItsWayButStillTakesItsPlace) {
  Build("Counter");
  // Between the street at z = 8 and the counter at z = 0, right in the customer's way.
  Barista().Owner().SetPosition({0, 0, 6});
  Customer& customer = Singletons::customerSpawner->SpawnCustomer(CustomerType::Customer01);
  float slowest = customer.speed;
  Vec3 last = customer.Owner().Position();
  EXPECT_TRUE(StepUntil(
      [&] {
        const Vec3 at = customer.Owner().Position();
        if (glm::distance(at, Barista().Owner().Position()) < 0.8f)
          slowest = std::min(slowest, glm::distance(at, last) / frameTime);
        // Kept up to date on frames far from the barista too, so that each measured speed covers
        // exactly one frame.
        last = at;
        return !customer.foodOrder.IsEmpty();
      },
      30));
  EXPECT_LE(slowest, customer.speed * 0.51f) << "it falls back to half its pace";
}

TEST_F(GuestTest, GuestsSitInABoothFromItsOpenEndAndLeaveTheSameWay) {
  Build("Counter");
  const Vec3 booth = OpenTable("C").Owner().Position();
  // The doubled braces come out of fmt as single ones. With the wall at z + 1.6, just the -Z end
  // is left to walk through.
  Spawn(fmt::format(R"({{"position": [{}, 0, {}], "NavObstacle": {{"shapes": [{{"size": [6, 0.6]}}]}}}})",
                    booth.x,
                    booth.z + 1.6f));  // A wall against its +Z end.
  struct Sitter {
    Customer* guest;
    Vec3 in{};                // Where it stood last before it sat down,
    std::optional<Vec3> out;  // and first once it got up.
    bool hasSat = false;
  };
  std::vector<Sitter> party;
  const auto watch = [&] {
    for (Sitter& sitter : party) {
      const Vec3 offset = sitter.guest->Owner().Position() - booth;
      // The agent is switched off while a guest sits, which is how the test tells sitting from
      // walking.
      if (!sitter.guest->navAgent->IsEnabled()) {
        sitter.hasSat = true;
        continue;
      }
      EXPECT_FALSE(std::abs(offset.x) > 1.3f && std::abs(offset.z) < 1.3f) << "behind a sofa";
      // Overwritten each frame until the guest sits, so the last value stays; `out` is set once,
      // on the first frame after.
      if (!sitter.hasSat) sitter.in = offset;
      if (sitter.hasSat && !sitter.out) sitter.out = offset;
    }
    return std::ranges::all_of(party, [](const Sitter& sitter) { return sitter.out.has_value(); });
  };
  for (int i = 0; i < 4; ++i) {
    Customer& guest = Singletons::customerSpawner->SpawnCustomer(CustomerType::Customer01);
    // Earlier guests may sit down while this one is still queuing, so they are watched here as
    // well. The comma drops the result of watch(), which is true for an empty party.
    ASSERT_TRUE(StepUntil([&] { return watch(), !guest.foodOrder.IsEmpty(); }, 20));
    guest.foodOrder = {};
    guest.GetItems().Fill(ItemType::Coffee, 1);
    guest.Depart();
    party.push_back({&guest});
  }
  EXPECT_TRUE(StepUntil(watch, 90));
  for (const Sitter& sitter : party) {
    EXPECT_LT(sitter.in.z, -1.5f) << "steps in from the end that is open";
    // A guest that never got up yields z = 0, which fails the check without reading an empty
    // optional.
    EXPECT_LT(sitter.out.value_or(Vec3{}).z, -1.5f) << "and out again";
  }
}
