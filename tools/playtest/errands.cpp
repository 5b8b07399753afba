/*
 * Chooses where the barista goes next and supplies the test that tells when he is done there.
 * UsefulErrand asks a list of small functions in order of urgency, and each answers with an errand
 * or with nothing. The choice rests on the state of the cafe at that moment, but the test is
 * called later, so it captures pointers and values that outlast the function that made it.
 */
#include "tools/playtest/errands.h"

#include <algorithm>

#include "game/characters/guest.h"
#include "game/characters/player.h"
#include "game/director/guide_manager.h"
#include "game/director/singletons.h"
#include "game/pads/boost_area.h"
#include "game/pads/money_area.h"
#include "game/pads/upgrade_area.h"
#include "game/stations/cafe.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"
#include "tools/playtest/purchases.h"

namespace {

using Choice = std::optional<Errand>;

// A stack with this many needs nothing for now.
constexpr int kWellStocked = 12;

float DistanceTo(const Component& place) {
  return glm::distance(place.Owner().Position(), Barista().Owner().Position());
}
// Items still on their way to him count as held.
bool HandsAreEmpty() { return Barista().GetItems().CountWithInbound() == 0; }

// The built one with the highest score above 0.
template <class T>
T* Best(const Registry<T>& all, auto score) {
  // The comparison is strict and starts from 0, so a score of 0 rules a candidate out, and of two
  // equals the first stays.
  T* best = nullptr;
  for (T* candidate : all) {
    if (candidate->IsLive() && score(*candidate) > (best ? score(*best) : 0)) best = candidate;
  }
  return best;
}

template <class T>
T* Nearest(const Registry<T>& all) {
  // Turns near into high: 3 away scores 997, 10 away 990. A place 1000 or more away is not found.
  return Best(all, [](const T& place) { return 1000 - DistanceTo(place); });
}

template <class Zone>
Errand UnloadAt(const Component& station) {
  return {&station.Owner().FindBelow<Zone>()->Owner(), HandsAreEmpty};
}

Choice Unload() {
  if (HandsAreEmpty()) return {};
  // The bottom item stands for the whole stack when a destination is chosen.
  const ItemType kind = Barista().GetItems().BottomType();
  Counter* counter = Nearest(Game().Counters());
  DriveCarCounter* window = Nearest(Game().DriveCarCounters());
  PackageTable* packer = Nearest(Game().PackageTables());
  const std::optional<Bay> shelf = counter ? counter->BayFor(kind) : std::nullopt;
  const bool packerWantsIt = packer && packer->ingredientType == kind && packer->IngredientBay().HasRoom();

  // The counter goes first unless it is more than 6 ahead: with 3 at the packer, the shelf needs
  // at least 10 before the packer gets the load.
  if (packerWantsIt &&
      (!shelf || shelf->stock->Count() > packer->StorageIngredients().Count() + kWellStocked / 2)) {
    return UnloadAt<PackageTableStorage>(*packer);
  }
  if (shelf && shelf->HasRoom()) return UnloadAt<CounterStorage>(*counter);
  if (window && IsPackage(kind) && window->PackageBay().HasRoom())
    return UnloadAt<DriveCarCounterStorage>(*window);
  // The bin is the last resort, when no place above has room for this kind.
  if (const TrashBox* bin = Nearest(Game().TrashBox())) return Errand{&bin->Owner(), HandsAreEmpty};
  return {};
}

Choice Collect() {
  // Weighs size against the way: 40 in a pile 12 away score 2, 12 in a pile at his feet 1.5. The 8
  // also keeps the divisor above 0.
  const MoneyArea* pile =
      Best(Game().MoneyAreas(), [](const MoneyArea& p) { return p.StackCount() / (8 + DistanceTo(p)); });
  if (!pile) return {};
  return Errand{&pile->Owner(), [pile] { return pile->StackCount() == 0; }, 1};
}

Choice Buy() {
  const std::vector<Purchase> open = OpenPurchases();
  const auto cheapest = std::ranges::min_element(open, {}, &Purchase::price);
  // Coins in piles count towards the price. With 70 in the purse, 40 lying about and a price of
  // 100, the errand is to collect first.
  if (cheapest == open.end() || Game().Money() + CoinsLyingAbout() < cheapest->price) return {};
  if (Game().Money() < cheapest->price) return Collect();
  // The count is taken now, so the errand ends as soon as it has risen.
  return Errand{cheapest->place,
                [before = CountInvestment().count] { return CountInvestment().count > before; }, 5,
                cheapest->button};
}

Choice ServeAt(const StaffedCounter* counter) {
  // True while the first guest in the queue still wants the top kind of some stack. The pointer is
  // captured before it is checked for null, so the check below has to come before the call.
  const auto canServe = [counter] {
    bool hasWanted = false;
    counter->VisitStacks([&](const ItemStack& stock) {
      hasWanted |= !counter->Queue().empty() && counter->Queue()[0]->foodOrder.CountOf(stock.TopType()) > 0;
    });
    return hasWanted;
  };
  if (!counter || counter->HasCashier() || !canServe()) return {};
  return Errand{&counter->Owner(), [canServe] { return !canServe(); }};
}

Choice Clean() {
  // A table that a worker is already heading for scores 0.
  const Table* table = Best(Game().Tables(), [](const Table& t) {
    return t.IsDirty() && !t.workerTarget ? 1000 - DistanceTo(t) : 0;
  });
  if (!table) return {};
  return Errand{&table->Owner(), [table] { return !table->IsDirty(); }};
}

Choice FetchPackages() {
  const PackageTable* packer =
      Best(Game().PackageTables(), [](const PackageTable& p) { return p.StorageItems().Count(); });
  const DriveCarCounter* window = Nearest(Game().DriveCarCounters());
  // Goes only if the window has fewer than the packer could bring it up to, and fewer than 4.
  if (!packer || !window ||
      window->GetItems().Count() >= std::min(packer->StorageItems().Count(), kWellStocked / 3))
    return {};
  return Errand{&packer->Owner().FindBelow<PackageTablePickup>()->Owner(),
                [packer] { return Barista().Room() <= 0 || packer->StorageItems().IsEmpty(); }};
}

// From the machine whose kind is shortest at the counter, and that has the most of it.
Choice Fetch() {
  Counter* counter = Nearest(Game().Counters());
  const PackageTable* packer = Nearest(Game().PackageTables());
  const CoffeeMachine* machine = Best(Game().CoffeeMachines(), [&](const CoffeeMachine& m) {
    const std::optional<Bay> shelf = counter ? counter->BayFor(m.IngredientType()) : std::nullopt;
    int shortfall = shelf ? std::max(kWellStocked - shelf->stock->Count(), 0) : 0;
    if (packer && packer->ingredientType == m.IngredientType())
      shortfall += packer->StorageIngredients().Count() < kWellStocked;
    // With 4 on the shelf and a packer in need, the shortfall is 8 + 1 = 9. A machine holding 5, a
    // barista who carries 3 and a way of 16 give 9 * 4 / 36 = 1. The + 1 keeps an empty machine in
    // the running.
    return shortfall * (std::min(m.Ingredients().Count(), Barista().MaxCount()) + 1) / (20 + DistanceTo(m));
  });
  if (!machine) return {};
  // With empty hands he waits at an empty machine; once he holds something, he leaves when it runs
  // out.
  return Errand{
      &machine->Owner(),
      [machine] { return Barista().Room() <= 0 || (!HandsAreEmpty() && machine->Ingredients().IsEmpty()); },
      4};
}

}  // namespace

Choice GuidedErrand() {
  const GuideManager& guide = *Singletons::guideManager;
  if (!guide.Target()) return {};
  // The step is copied, so the errand ends when the guide moves on to another one.
  return Errand{guide.Target(), [&guide, step = guide.GuideIndex()] { return guide.GuideIndex() != step; },
                3};
}

Choice UsefulErrand() {
  const auto serveGuests = [] { return ServeAt(Nearest(Game().Counters())); };
  const auto serveCars = [] { return ServeAt(Nearest(Game().DriveCarCounters())); };
  // The order is the priority. The plus signs turn the lambdas into function pointers, as the list
  // needs a single type.
  for (Choice (*consider)() : {Unload, Buy, +serveGuests, +serveCars, Clean, FetchPackages, Fetch, Collect}) {
    if (Choice errand = consider()) return errand;
  }
  return {};
}

Choice VideoErrand() {
  constexpr float kLongEnoughToCharge = 3;
  for (const UpgradeArea* pad : Game().UpgradeAreas()) {
    if (pad->IsLive() && pad->IsADArea())
      return Errand{&pad->Owner(), [pad] { return !pad->IsADArea(); }, kLongEnoughToCharge};
  }
  const Stage& stage = CurStage();
  // The kinds are tried in this order, so distance decides only among pads of one kind.
  for (const auto* pads :
       {&stage.moneyADBoostArea, &stage.playerSpeedADBoostArea, &stage.playerCapacityADBoostArea}) {
    if (const BoostArea* pad = Nearest(*pads)) return Errand{&pad->Owner(), [pad] { return !pad->IsLive(); }};
  }
  return {};
}
