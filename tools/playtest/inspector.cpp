/*
 * Watches the running game for broken rules and keeps a short list of what it finds. Coins are
 * compared on every call, since that check lives on the difference between two calls; the other
 * checks run in rounds half a second apart. Doubts about claims, chairs and pads go through
 * Suspect and must last before they are reported, while the rest is reported at once. Loading or
 * changing a stage drops the books and the walkers, so that two stages are not compared.
 */
#include "tools/playtest/inspector.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/build/pay_zone.h"
#include "game/characters/customer.h"
#include "game/characters/joystick.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/director/money_math.h"
#include "game/director/singletons.h"
#include "game/pads/money_area.h"
#include "game/stations/cafe.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/item.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "tools/playtest/purchases.h"

namespace {

// Seconds.
constexpr double kRoundInterval = 0.5;
constexpr double kGrace = 2;
constexpr double kLongestStandstill = 30;
// How long after a touch a rise of the purse is not questioned.
constexpr double kLongestVideo = 15;

constexpr size_t kMostViolations = 20;
constexpr float kZoneReach = 6;

// Income that arrives while a pile is being collected can hide the collecting: near the barista, or still
// sending him what it has after he walked off.
bool IsAtAPile() {
  return std::ranges::any_of(Game().MoneyAreas(), [](const MoneyArea* pile) {
    return glm::distance(pile->Owner().Position(), Barista().Owner().Position()) < kZoneReach ||
           pile->IsRoutineRunning("PickUpMoneyUpdate");
  });
}

// Callers use the results unchecked, so every object in these pools must have a T.
template <class T>
std::vector<T*> InUse(std::initializer_list<std::span<const ObjectPool>> families) {
  std::vector<T*> all;
  for (const std::span<const ObjectPool> family : families) {
    for (const ObjectPool& pool : family) {
      for (const Object* object : pool.UsedList()) all.push_back(object->Find<T>());
    }
  }
  return all;
}

}  // namespace

void Inspector::Inspect() {
  if (Game().isLoading || Game().StageChangeWait()) {
    // The next call then only opens new books and compares nothing.
    _books.reset();
    _walkers.clear();
    return;
  }
  CheckCoins();
  if (Time::Now() < _nextRound) return;
  _nextRound = Time::Now() + kRoundInterval;
  // Comes before the checks, which fill the new list from the old one. A suspicion that isn't
  // raised again this round is forgotten, and its time starts over.
  _earlierSuspicions = std::exchange(_suspicions, {});
  CheckItems();
  CheckPools();
  CheckWalkers();
  CheckClaims();
}

void Inspector::Report(const std::string& violation) {
  // The stored text has the time in front, so only its end is compared. A fault that lasts is
  // listed once.
  const bool isKnown =
      std::ranges::any_of(_violations, [&](const std::string& known) { return known.ends_with(violation); });
  if (!isKnown && _violations.size() < kMostViolations)
    _violations.push_back(fmt::format("{:.1f} s: {}", Time::RealNow(), violation));
}

// A coin is in a pile, in the purse or spent, and reaches the purse from a pile or for a tap on a reward.
void Inspector::CheckCoins() {
  const Books now{Game().Money(), CoinsLyingAbout(), CountInvestment().coins};
  // Stored before any return below, so that the next call compares with this one and not with
  // something older.
  const std::optional<Books> before = std::exchange(_books, now);
  // A tap's button may be gone by the time the tap ends, when what it paid for closes its popup.
  if (std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
        return (touch.phase == Touch::Phase::Began || touch.IsOver()) &&
               Pointers::HandlerAt(touch.position) != Singletons::Joystick.Get();
      })) {
    _lastTouch = Time::RealNow();
  }
  // The first call has nothing to compare with, and a purse at kMostMoney is not judged.
  if (!before || now.money == kMostMoney) return;
  // Spending cancels out here: 100 out of the purse and 100 invested make 0.
  const int64_t gained = now.money - before->money + now.invested - before->invested;
  // If the piles shrink by 50 while the purse gains 30 and 15 are invested, 5 have vanished. Piles
  // that grow make this negative, which is fine.
  if (const int64_t lost = before->lyingAbout - now.lyingAbout - gained; lost > 0)
    Report(fmt::format("{} coins vanished", lost));
  // The purse rose although the piles stayed the same, with no pile near or still paying out and
  // no recent touch to explain it.
  if (now.money > before->money && now.lyingAbout == before->lyingAbout && !IsAtAPile() &&
      Time::RealNow() > _lastTouch + kLongestVideo) {
    Report(fmt::format("{} coins came from nowhere", now.money - before->money));
  }
}

void Inspector::CheckItems() {
  // The whole scene is searched again only when its number of objects has changed.
  if (std::exchange(_objectCount, Scene::Get().ObjectCount()) != Scene::Get().ObjectCount()) {
    const std::vector<ItemHolder*> holders = Scene::Get().FindAll<ItemHolder>();
    _holders.assign(holders.begin(), holders.end());
  }
  // A multiset, so that an item found in two stacks is counted twice.
  std::multiset<const Item*> held;
  for (const ItemHolder* holder : _holders) {
    holder->VisitStacks([&held](const ItemStack& stack) {
      held.insert(stack.Items().begin(), stack.Items().end());
      held.insert(stack.Inbound().begin(), stack.Inbound().end());
    });
  }
  for (const Item* item : InUse<Item>({Pools().ItemObjectPool()})) {
    // Erases all entries of the item and returns how many there were. One is right, and none is
    // right only in flight. What is left over at the end sits in a stack without being in use.
    const size_t places = held.erase(item);
    if (places > 1) Report(fmt::format("{} is in two stacks", item->Owner().Path()));
    if (places == 0 && !item->IsFlying()) Report(fmt::format("{} belongs to nobody", item->Owner().Path()));
  }
  if (!held.empty())
    Report(fmt::format("a stack holds a {} that is back in its pool", ToString((*held.begin())->itemType)));
}

void Inspector::CheckPools() {
  const ObjectPoolManager& pools = Pools();
  for (const auto family :
       {pools.ItemObjectPool(), pools.GoodsObjectPool(), pools.ParticleObjectPool(),
        pools.UiEffectObjectPool(), pools.CarObjectPool(), pools.CarVIPObjectPool(),
        pools.CustomerObjectPool(), pools.CustomerVIPObjectPool(), pools.GarbageObjectPool()}) {
    for (const ObjectPool& pool : family) {
      // Used and free are sorted together, so a double ends up side by side whether it is twice in
      // one list or once in each.
      std::vector<const Object*> all(pool.UsedList().begin(), pool.UsedList().end());
      all.insert(all.end(), pool.FreeList().begin(), pool.FreeList().end());
      std::ranges::sort(all);
      if (const auto twice = std::ranges::adjacent_find(all); twice != all.end())
        Report((*twice)->Path() + " is in its pool twice");
      for (const Object* spare : pool.FreeList()) {
        if (spare->IsActive()) Report(spare->Path() + " is free and in use at once");
      }
    }
  }
}

void Inspector::CheckWalkers() {
  // The map is built anew each round, so whoever has arrived or gone is dropped and starts afresh
  // later.
  const std::map<const Object*, Sighting> earlier = std::exchange(_walkers, {});
  const auto watch = [&](const auto& walker) {
    if (!walker.IsLive() || !walker.HasSomewhereToGo()) return;
    const Object& object = walker.Owner();
    const auto last = earlier.find(&object);
    // Measured from where the standstill began, not from the last round, so a slow walker isn't
    // taken for a stuck one: at 0.2 a round he counts as moved in the third.
    const bool hasMoved =
        last == earlier.end() || glm::distance(last->second.position, object.Position()) > 0.5f;
    const Sighting seen = _walkers[&object] =
        hasMoved ? Sighting{object.Position(), Time::Now()} : last->second;
    // The position stays that of the first sighting, so the text is the same each round and is
    // listed once.
    if (Time::Now() - seen.since > kLongestStandstill)
      Report(fmt::format("{} is stuck at {:.0f}, {:.0f}", object.Path(), seen.position.x, seen.position.z));
  };
  for (const Worker* worker : CurStage().Workers()) watch(*worker);
  for (const Guest* guest : InUse<Guest>({Pools().CustomerObjectPool(), Pools().CustomerVIPObjectPool(),
                                          Pools().CarObjectPool(), Pools().CarVIPObjectPool()}))
    watch(*guest);
}

void Inspector::CheckClaims() {
  for (CoffeeMachine* machine : Game().CoffeeMachines()) CheckBay(machine->Rack());
  for (DriveCarCounter* window : Game().DriveCarCounters()) CheckBay(window->PackageBay());
  for (PackageTable* packer : Game().PackageTables()) {
    CheckBay(packer->IngredientBay());
    CheckBay(packer->PackageBay());
  }
  for (Counter* counter : Game().Counters()) {
    for (const StageItem& line : {CurStage().customerCoffeeOrder, CurStage().customerFoodOrder}) {
      // A counter may have no bay for a kind that the stage sells.
      if (const std::optional<Bay> bay = counter->BayFor(line.itemType)) CheckBay(*bay);
    }
  }

  const std::vector<Customer*> customers =
      InUse<Customer>({Pools().CustomerObjectPool(), Pools().CustomerVIPObjectPool()});
  for (Table* table : Game().Tables()) {
    CheckBay(table->CleaningBay());
    for (int chair = 0; chair < std::ssize(table->chairs); ++chair) {
      // An empty chair needs a cleared flag and a single sitter a set one; two sitters on one
      // chair match neither.
      const auto sitters = std::ranges::count_if(
          customers, [&](const Customer* c) { return c->table == table && c->chairIndex == chair; });
      if (sitters != table->chairs[chair].isCustomer)
        Suspect(table->Owner(), "has a chair whose flag does not match its sitters");
    }
  }
  // If he is marked as being in an area, at least one live pad of the stage must say that he has
  // entered it.
  if (Barista().isAreaEnter &&
      std::ranges::none_of(CurStage().stageObject->FindAllBelow<PayZone>(),
                           [](const PayZone* pad) { return pad->IsLive() && pad->EnterPlayer(); })) {
    Suspect(Barista().Owner(), "is held by no pad");
  }
}

void Inspector::CheckBay(const Bay& bay) {
  const Object& station = bay.station->Owner();
  const Worker* claimant = *bay.claim;
  // The claim must hold from both ends: the station names the worker, and the worker's own claim
  // points back to this very bay.
  if (claimant && (!claimant->IsLive() || !claimant->Claimed() || claimant->Claimed()->claim != bay.claim))
    Suspect(station, "is claimed by a worker who has gone");
  if (*bay.isWorkerInside && !claimant) Suspect(station, "is occupied by no worker");
  // The flag says he is inside, yet he is farther off than a zone reaches.
  if (*bay.isPlayerInside && glm::distance(station.Position(), Barista().Owner().Position()) > kZoneReach)
    Suspect(station, "waits for a barista who has left");
}

// Remembers when a problem was first seen and reports it once it has been raised in every round
// for kGrace seconds, by the fifth round in a row. The text is the key, so a number that changes
// in `problem` would restart the clock.
void Inspector::Suspect(const Object& object, std::string_view problem) {
  const std::string text = fmt::format("{} {}", object.Path(), problem);
  const auto earlier = _earlierSuspicions.find(text);
  const double since = _suspicions[text] =
      earlier == _earlierSuspicions.end() ? Time::Now() : earlier->second;
  if (Time::Now() - since >= kGrace) Report(text);
}
