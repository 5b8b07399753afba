/*
 * Works out from the game's own state what the current cafe offers for money, what has been spent
 * in it and what its piles hold. Purchases come in three sorts, zones to build, pads that upgrade
 * a node and rows of the upgrade panels, and both OpenPurchases and CountInvestment go through all
 * three. Nothing is remembered between calls, so each answer holds for the moment of the call.
 */
#include "tools/playtest/purchases.h"

#include <algorithm>
#include <numeric>

#include "game/build/create_area.h"
#include "game/build/door_create_area.h"
#include "game/build/table_create_area.h"
#include "game/build/upgrade_rooms.h"
#include "game/pads/money_area.h"
#include "game/pads/upgrade_area.h"
#include "game/stations/cafe.h"
#include "game/stations/node.h"

namespace {

// One row of an upgrade panel.
struct Ladder {
  // Null while no area for this panel is registered.
  Object* room;
  std::string_view button;
  const std::vector<int>& prices;
  // How many steps are bought, and so also the index of the next price.
  int level;
};

std::vector<Ladder> Ladders() {
  const GameManager& game = Game();
  const PlayerUpgradeData& player = *CurStage().playerUpgradeData;
  const WorkerUpgradeData& staff = *CurStage().workerUpgradeData;
  Object* gym = game.PlayerUpgradeAreaOpenArea().empty()
                    ? nullptr
                    : &game.PlayerUpgradeAreaOpenArea()[0]->playerUpgradeArea->Owner();
  // Without an office its rows cannot be offered, but their levels still count as investment.
  Object* office = game.HRUpgradeAreaOpenAreas().empty()
                       ? nullptr
                       : &game.HRUpgradeAreaOpenAreas()[0]->hrUpgradeArea->Owner();
  return {{gym, "BuyPlayerSpeed", player.PlayerSpeedUpgradePrice(), game.PlayerMoveSpeedLevel()},
          {gym, "BuyPlayerCapacity", player.PlayerCapacityUpgradePrice(), game.PlayerMaxCountLevel()},
          {gym, "BuyPlayerPrice", player.PlayerPriceUpgradePrice(), game.PlayerPriceUpLevel()},
          {office, "BuyWorkerSpeed", staff.WorkerSpeedUpgradePrice(), game.WorkerMoveSpeedLevel()},
          {office, "BuyWorkerCapacity", staff.WorkerCapacityUpgradePrice(), game.WorkerMaxCountLevel()},
          {office, "BuyHire", staff.WorkerEmployPrice(), game.WorkerCount()}};
}

void ForEachBuildZone(auto visit) {
  const Registries& all = Game().GetRegistries();
  const auto each = [&visit](const auto&... registries) {
    (std::ranges::for_each(registries, [&](BuildZone* zone) { visit(*zone); }), ...);
  };
  each(all.doorCreateAreas, all.tableCreateAreas, all.createAreas, all.goodsTableCreateAreas,
       all.hrUpgradeAreaOpenAreas, all.playerUpgradeAreaOpenAreas);
}

// Widened before the multiplication, so that a large price times the unit does not overflow an
// int. A cost of 5 at a unit of 10 is 50 coins.
int64_t Coins(const ItemCounts& cost) { return int64_t{cost.Of(ItemType::Money)} * CurStage().MoneyUnit(); }
int64_t PaidInto(const PayZone& pad) {
  // With 100 to pay and 30 still owed, 70 lie in the pad. An empty debt has to be caught first, or
  // it would read as the whole price paid.
  return pad.Owed().IsEmpty() ? 0 : Coins(ItemCounts(pad.Price())) - Coins(pad.Owed());
}

}  // namespace

std::vector<Purchase> OpenPurchases() {
  std::vector<Purchase> open;
  ForEachBuildZone([&open](BuildZone& zone) {
    if (zone.IsLive() && !zone.IsBuilt() && zone.Owed().Sum() > 0)
      open.push_back({&zone.Owner(), {}, Coins(zone.Owed()), true});
  });
  for (UpgradeArea* pad : Game().UpgradeAreas()) {
    if (pad->IsLive() && !pad->IsADArea() && pad->Owed().Sum() > 0)
      open.push_back({&pad->Owner(), {}, Coins(pad->Owed()), false});
  }
  for (const Ladder& ladder : Ladders()) {
    // At the last level no price is left, and the index below would run past the end.
    if (!ladder.room || !ladder.room->IsActiveInScene() || ladder.level >= std::ssize(ladder.prices))
      continue;
    open.push_back(
        {ladder.room, ladder.button, int64_t{ladder.prices[ladder.level]} * CurStage().MoneyUnit(), false});
  }
  return open;
}

Investment CountInvestment() {
  Investment total;
  ForEachBuildZone([&total](const BuildZone& zone) {
    // A built zone counts at its full price, an unbuilt one with what has been paid so far.
    total.coins +=
        zone.IsBuilt() ? Coins(ItemCounts(static_cast<const PayZone&>(zone).Price())) : PaidInto(zone);
    total.count += zone.IsBuilt();
  });
  for (const Node* node : Game().Nodes()) {
    // Starts at 1, so entry 0 of the costs is not counted: grade 2 adds entries 1 and 2. A
    // negative grade adds nothing here, nor to the count below.
    for (int grade = 1; grade <= node->grade; ++grade)
      total.coins += Coins(ItemCounts(node->Data().cost[grade].cost));
    const UpgradeArea* pad = node->grade >= 0 && node->HasNextGrade() ? node->upgradeArea.Get() : nullptr;
    // Once nothing more is owed, the pad counts only while its grade is in the air. After that the
    // grade itself brings the cost in, and counting both would double it.
    if (pad && (pad->Owed().Sum() > 0 || pad->IsGradeInTheAir())) total.coins += PaidInto(*pad);
    total.count += std::max(node->grade, 0);
  }
  for (const Ladder& ladder : Ladders()) {
    // Sums the prices below the level: 10, 20 and 40 at level 2 give 30, times the unit. The level
    // must not exceed the number of prices.
    total.coins += std::accumulate(ladder.prices.begin(), ladder.prices.begin() + ladder.level, int64_t{}) *
                   CurStage().MoneyUnit();
    total.count += ladder.level;
  }
  return total;
}

int64_t CoinsLyingAbout() {
  int64_t coins = 0;
  for (const MoneyArea* pile : Game().MoneyAreas())
    coins += int64_t{pile->UncollectedCount()} * pile->StackValue();
  return coins;
}
