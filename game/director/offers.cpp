/*
 * Brings out video offers and paces interstitials through endless routines. The three offer
 * routines share a pattern: wait for a turn, pick a candidate from the state of the game, show it,
 * and wait until it is gone before the next turn. When nothing is worth offering, they go back to
 * waiting. The interstitial routine keeps its own time from remote settings and the seconds since
 * the last ad.
 */
#include "game/director/offers.h"

#include <cmath>

#include "app/core/user.h"
#include "app/statics/interstitial_dynamic_interval.h"
#include "app/statics/remote_config.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "foundation/util/collection_extensions.h"
#include "game/characters/player.h"
#include "game/director/game_manager.h"
#include "game/director/guide_manager.h"
#include "game/pads/boost_area.h"
#include "game/pads/money_area.h"
#include "game/pads/upgrade_area.h"
#include "game/ui/ui_manager.h"

namespace Offers {
namespace {

using namespace Velquin::Statics;
using namespace Velquin::Util::CollectionExtensions;

constexpr std::string_view kFirstPadKey = "FloorADObjectGuide";

// The delay starts only after loading has ended and CheckRVTime has agreed, in that order. Neither
// is asked again once the delay runs.
Routine WaitForTurn(GameManager& game, float seconds) {
  co_await WaitWhile([&game] { return game.isLoading; });
  co_await WaitUntil([&game] { return game.CheckRVTime(); });
  co_await Seconds(seconds);
}

template <class T>
T* DrawOne(const std::vector<T*>& lots) {
  return lots.empty() ? nullptr : lots[Random::Range(0, static_cast<int>(lots.size()))];
}

bool IsWorthOffering(const GameManager& game, const BoostArea& pad) {
  if (const auto* money = dynamic_cast<const MoneyBoostArea*>(&pad))
    return money->moneyArea->StackCount() == 0;
  const bool isSpeed = pad.boostAreaType == BoostAreaType::PlayerMoveSpeed;
  // A multiplier of 1 means that no boost is running, so a pad isn't offered on top of its own
  // effect.
  return (isSpeed ? game.PlayerMoveSpeedBoost() : game.PlayerCapacityBoost()) == 1;
}

BoostArea* NearestWorthOffering(const GameManager& game, const Registry<BoostArea>& pads) {
  const auto distanceTo = [&game](const BoostArea& pad) {
    return glm::distance(pad.thisTransform().Position(), game.GetPlayer().Owner().Position());
  };
  BoostArea* nearest = nullptr;
  for (BoostArea* pad : pads) {
    // On equal distances the earlier pad stays. If no pad is worth offering, the result is null.
    if (IsWorthOffering(game, *pad) && (!nearest || distanceTo(*pad) < distanceTo(*nearest))) nearest = pad;
  }
  return nearest;
}

BoostArea* DrawFloorPad(const GameManager& game) {
  std::vector<BoostArea*> lots;
  const auto enter = [&](const Registry<BoostArea>& pads, size_t weight) {
    // A pad enters the draw as many times as its weight. With all three kinds in, an even draw
    // gives money 3 in 10, speed 5 in 10 and capacity 2 in 10. With speed out, it is 3 and 2 in 5.
    if (BoostArea* pad = NearestWorthOffering(game, pads)) lots.insert(lots.end(), weight, pad);
  };
  enter(game.CurStageData().moneyADBoostArea, 3);
  enter(game.CurStageData().playerSpeedADBoostArea, 5);
  enter(game.CurStageData().playerCapacityADBoostArea, 2);
  return DrawOne(lots);
}

void IntroduceFirstPad(GameManager& game, BoostArea& pad) {
  if (Preferences::GetBool(kFirstPadKey)) return;
  // The mark is set before the stage is looked at, so the first pad uses up the introduction even
  // when the camera doesn't move.
  Preferences::SetBool(kFirstPadKey, true);
  if (game.StageIndex() == 0 && Singletons::guideManager->CurrentStep()) game.CameraMove(pad.thisTransform());
}

Object* DrawButton(const GameManager& game) {
  std::vector<Object*> lots;
  const auto enter = [&lots](BoostKind kind, float multiplier) {
    if (multiplier == 1) lots.push_back(&GameUi().BoostADButton(kind));
  };
  // Without workers their boosts would do nothing, so only the other two kinds can enter.
  if (game.WorkerCount() > 0) {
    enter(BoostKind::WorkerCapacity, game.WorkerCapacityBoost());
    enter(BoostKind::WorkerMoveSpeed, game.WorkerMoveSpeedBoost());
  }
  enter(BoostKind::PlayerPriceUp, game.PlayerPriceUpBoost());
  enter(BoostKind::FoodEatSpeed, game.FoodEatSpeedBoost());
  return DrawOne(lots);
}

UpgradeArea* DearestUpgrade(const GameManager& game) {
  UpgradeArea* dearest = nullptr;
  for (UpgradeArea* pad : game.UpgradeAreas()) {
    // Starting from 0 leaves out pads that owe nothing; on equal sums the earlier one stays.
    if (pad->Owner().IsActiveInScene() && pad->Owed().Sum() > (dearest ? dearest->Owed().Sum() : 0))
      dearest = pad;
  }
  return dearest;
}

float InterstitialInterval(bool counts) {
  // Only a setting of 1 turns on the dynamic interval; otherwise a fixed one is used, with 0 as
  // the fallback.
  if (IntValue(GetRemoteConfigValue("IS_DYN_IV"), 0) != 1)
    return FloatValue(GetRemoteConfigValue("IS_IDLE_IV"), 0);
  return InterstitialDynamicInterval::GetInterval(GameManager::DayNumber(), counts);
}

}  // namespace

Routine ADObjectCheck(GameManager& game) {
  for (;;) {
    co_await WaitForTurn(game, game.adObjectCheckTimer);
    const Ref<BoostArea> pad = DrawFloorPad(game);
    // Going round again repeats the whole wait, timer included, before the next draw.
    if (!pad) continue;
    pad->Owner().SetActive(true);
    IntroduceFirstPad(game, *pad);
    // Holds the routine until the pad is inactive, so it has one pad out at a time.
    co_await WaitWhile([pad] { return pad->Owner().IsActive(); });
  }
}

Routine BoostADUICheck(GameManager& game) {
  for (;;) {
    co_await WaitForTurn(game, game.adBoostUICheckTimer);
    const Ref<Object> button = DrawButton(game);
    if (!button) continue;
    button->SetActive(true);
    Tween::Sequence(game).AppendInterval(game.adBoostUIRemainTimer).OnComplete([button] {
      button->SetActive(false);
    });
    // Ends when the timer above hides the button, or sooner if something else does.
    co_await WaitWhile([button] { return button->IsActive(); });
  }
}

Routine UpgradeAreaADCheck(GameManager& game) {
  for (;;) {
    co_await WaitForTurn(game, game.adUpgradeAreaCheckTimer);
    // The next turn starts only once the pad's own offer routine has finished.
    if (UpgradeArea* pad = DearestUpgrade(game)) co_await pad->OfferVideo(game.adUpgradeAreaRemainTimer);
  }
}

Routine InterstitialCoroutine(GameManager& game) {
  constexpr float kShortestGap = 5;
  // The first interval is asked for without counting, each later one with it.
  for (float interval = InterstitialInterval(false);; interval = InterstitialInterval(true)) {
    co_await Seconds(interval);
    const auto sinceLast = static_cast<float>(Velquin::Core::User::SecondsSinceLastAd());
    const auto leastGap = static_cast<float>(IntValue(GetRemoteConfigValue("IS_INTERVAL"), 0));
    // The largest of the three rules: with an interval of 3 and no least gap set, 5 seconds are
    // still required.
    const bool isTooSoon = sinceLast < std::max({kShortestGap, leastGap, interval});
    // The wait counts the whole seconds that have passed.
    if (isTooSoon) co_await Seconds(interval - std::trunc(sinceLast) + 1);
    co_await WaitWhile([&game] { return game.GetPlayer().isAreaEnter; });
    co_await WaitWhile([&game] { return game.isLoading; });
    GameUi().OpenInterstitialPopup(false);
  }
}

void ForceInterstitial() {
  GameUi().OpenInterstitialPopup(false);
  const int day = GameManager::DayNumber();
  // Counts the forced ad by storing the day's count plus one, so 4 becomes 5.
  InterstitialDynamicInterval::SetLastCountWithCheat(day, InterstitialDynamicInterval::GetLastCount(day) + 1);
}

}  // namespace Offers
