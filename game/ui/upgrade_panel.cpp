/*
 * Sells upgrades in rows, for money or for a video, and keeps each row's buttons, price and level
 * points in step with the game. A row holds no level itself: it reads and writes the level in the
 * game manager through a table entry chosen by its kind, and takes the prices from the current
 * cafe. Both ways to pay end in Upgrade, which raises the level, refreshes the panel above the row
 * and saves. While a panel is enabled it also refreshes on every ItemChange.
 */
#include "game/ui/upgrade_panel.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/worker.h"
#include "game/director/follow_camera.h"
#include "game/director/user_options.h"
#include "game/stations/cafe.h"
#include "game/stations/object_pool_manager.h"
#include "game/ui/number_text.h"
#include "game/ui/rewarded_offer.h"
#include "game/ui/string_manager.h"
#include "services/analytics/analytics_helper.h"

namespace {

// The panel and its ribbon cover a little over the lower half: the barista stands above them.
constexpr float kRaise = 0.2f;

using AdsHelper::EPlacement;
using AnalyticsHelper::EUpgradeType;
using PriceList = const std::vector<int>&;

// What differs between the kinds, so that the row code needs few special cases. The prices come
// from a function rather than a stored list because the current cafe can change.
struct UpgradeRules {
  int (GameManager::*level)() const;
  void (GameManager::*setLevel)(int);
  PriceList (*prices)();
  EPlacement placement;
  EUpgradeType type;
};

// By UpgradeKind.
constexpr UpgradeRules kRules[] = {
    {&GameManager::PlayerMaxCountLevel, &GameManager::SetPlayerMaxCountLevel,
     []() -> PriceList { return CurStage().playerUpgradeData->PlayerCapacityUpgradePrice(); },
     EPlacement::player_capacity, EUpgradeType::Player_Capcarity},
    {&GameManager::PlayerMoveSpeedLevel, &GameManager::SetPlayerMoveSpeedLevel,
     []() -> PriceList { return CurStage().playerUpgradeData->PlayerSpeedUpgradePrice(); },
     EPlacement::player_speed, EUpgradeType::Player_Speed},
    {&GameManager::PlayerPriceUpLevel, &GameManager::SetPlayerPriceUpLevel,
     []() -> PriceList { return CurStage().playerUpgradeData->PlayerPriceUpgradePrice(); },
     EPlacement::player_price, EUpgradeType::Player_Price},
    {&GameManager::WorkerMaxCountLevel, &GameManager::SetWorkerMaxCountLevel,
     []() -> PriceList { return CurStage().workerUpgradeData->WorkerCapacityUpgradePrice(); },
     EPlacement::worker_capacity, EUpgradeType::Worker_Capacity},
    {&GameManager::WorkerMoveSpeedLevel, &GameManager::SetWorkerMoveSpeedLevel,
     []() -> PriceList { return CurStage().workerUpgradeData->WorkerSpeedUpgradePrice(); },
     EPlacement::worker_speed, EUpgradeType::Worker_Speed},
    {&GameManager::WorkerCount, &GameManager::SetWorkerCount,
     []() -> PriceList { return CurStage().workerUpgradeData->WorkerEmployPrice(); },
     EPlacement::worker_employ, EUpgradeType::Worker_Employ},
};

// The enum value is the index, so kRules must keep the order of UpgradeKind. An entry out of place
// would charge for one upgrade and raise another.
const UpgradeRules& RulesOf(UpgradeKind kind) { return kRules[static_cast<int>(kind)]; }

// Creates nothing: it wakes a worker that the cafe already lists.
void Hire(Worker& worker) {
  worker.ThisAgent().SetEnabled(true);
  worker.Owner().SetActive(true);
  Pools().PopFromPool(ParticleType::BuildEffect, worker.Owner().Position() + kUp);
}

}  // namespace

void UpgradeRow::Declare(Fields& f) {
  f("kind", kind);
  f("buyButton", _buyButton);
  f("adButton", _adButton);
  f("priceText", _priceText);
  f("points", _points);
  f("effect", _effect);
  f("disabledSprite", _disabledSprite);
  f("pointColor", _pointColor);
}

void UpgradeRow::Validate() const {
  Require(_buyButton && _adButton && _priceText && _effect,
          "needs buyButton, adButton, priceText and effect");
  Require(_buyButton->Owner().Find<Image>() && _adButton->Owner().Find<Image>(),
          "each button needs an Image");
}

void UpgradeRow::OnCreate() {
  _buyButton->onClick.Subscribe(this, [this] { Purchase(); });
  _adButton->onClick.Subscribe(this, [this] { UpgradeAD(); });
}

int UpgradeRow::Level() const { return (Game().*RulesOf(kind).level)(); }

const std::vector<int>& UpgradeRow::Prices() const { return RulesOf(kind).prices(); }

int UpgradeRow::LevelCount() const {
  const size_t priced = Prices().size();
  // Staff can grow only as far as there are both prices and workers: 5 prices with 3 workers give
  // 3 levels. Without this limit, Upgrade would index past the end of Workers().
  return static_cast<int>(kind == UpgradeKind::WorkerEmploy ? std::min(priced, CurStage().Workers().size())
                                                            : priced);
}

bool UpgradeRow::IsAtMaximum() const { return Level() >= LevelCount(); }

// Prices()[n] is the cost of going from level n to n + 1, so at the maximum there may be no such
// entry. A negative list price counts as 0.
int UpgradeRow::Price() const { return MoneyProduct(std::max(Prices()[Level()], 0), CurStage().MoneyUnit()); }

void UpgradeRow::Purchase() {
  // The maximum is tested first because Price() may not be called there.
  if (IsAtMaximum() || Game().Money() < Price()) return;
  if (Level() >= std::ssize(_points) || Tween::IsTweening(Owner())) return;
  // Read before Upgrade raises the level, since afterwards the same expression would give the next
  // price or run past the end. This is the list value, before the cafe's money unit is applied.
  const int listPrice = Prices()[Level()];
  Game().AddMoney(-Price());
  // An open panel refreshes here with the new balance but still the old level. Upgrade refreshes
  // it again once the level is raised.
  Game().ItemChange.Raise();
  Upgrade();
  AnalyticsHelper::SendUpgradeEvent(RulesOf(kind).type, listPrice);
}

void UpgradeRow::UpgradeAD() {
  if (IsAtMaximum()) return;
  // The reward comes later, when the row may have been destroyed, so the callback holds a Ref and
  // tests it. Upgrade checks the maximum again, as the level may have risen in the meantime.
  OfferForVideo(RulesOf(kind).placement, [row = Ref(this)] {
    if (row) row->Upgrade();
  });
}

void UpgradeRow::Upgrade() {
  if (IsAtMaximum()) return;
  // Must come before the level is raised, because the old count is the index of the next worker:
  // with 2 hired, Workers()[2] is the third.
  if (kind == UpgradeKind::WorkerEmploy) Hire(*CurStage().Workers()[Level()]);
  (Game().*RulesOf(kind).setLevel)(Level() + 1);
  // Agents hold their own copy of the speed, so the new one is written to each worker, hired or
  // not. This has to follow the level change.
  if (kind == UpgradeKind::WorkerSpeed) {
    for (Worker* worker : CurStage().Workers()) worker->ThisAgent().speed = CurStage().WorkerMoveSpeed();
  }
  HapticTap();
  PlayEffect();
  if (const UpgradePanel* panel = Owner().FindAbove<UpgradePanel>()) panel->Refresh();
  // Saved last, when the new level is set and, for a purchase, the money has been taken.
  Game().SaveInstanceData();
}

void UpgradeRow::Refresh() {
  const bool trainsStaff = kind == UpgradeKind::WorkerCapacity || kind == UpgradeKind::WorkerSpeed;
  // Training needs someone to train: with no worker hired, both buttons of those two rows stay off
  // however much money there is.
  const bool isOffered = !IsAtMaximum() && !(trainsStaff && Game().WorkerCount() < 1);
  SetAvailable(*_adButton, isOffered);
  // isOffered comes first so that Price() is not evaluated at the maximum.
  SetAvailable(*_buyButton, isOffered && Game().Money() >= Price());
  WritePrice();
  for (int i = 0; i < std::ssize(_points); ++i) {
    // Points beyond the last level are hidden. With 5 points, 3 levels and level 2, two are in the
    // bought colour, one in the other, and two are hidden.
    _points[i]->Owner().SetActive(i < LevelCount());
    _points[i]->color = _pointColor[i < Level() ? 1 : 0];
  }
}

void UpgradeRow::WritePrice() {
  if (IsAtMaximum()) {
    TMP_IntegerText::SetText(*_priceText, "Max");
  } else if (Price() < 1) {
    StringManager::Localize(*_priceText, "Free");
  } else {
    TMP_IntegerText::SetText(*_priceText, TextBuilder().Amount(Price()));
  }
}

void UpgradeRow::SetAvailable(Button& button, bool isAvailable) const {
  button.interactable = isAvailable;
  // An empty asset removes the override, so the button's own sprite shows again.
  button.Owner().Find<Image>()->overrideSprite = isAvailable ? Asset<Sprite>{} : _disabledSprite;
}

// Rays burst out from behind the icon.
void UpgradeRow::PlayEffect() const {
  constexpr float kSeconds = 0.5f;
  // The fade runs on the image and the scale on its object, so both are stopped. Otherwise a quick
  // second upgrade would leave the old tweens working against the new ones.
  Tween::KillAll(*_effect);
  Tween::KillAll(_effect->Owner());
  // The last fade left this at 0, so without the reset the effect would show only once.
  _effect->color.a = 1;
  _effect->Fade(0, kSeconds).Eased(Ease::QuadIn);
  Tween::Scale(_effect->Owner(), Vec3(1), kSeconds).From(Vec4(0.3f));
}

void UpgradePanel::Declare(Fields& f) { f("rows", _rows); }

void UpgradePanel::Open() {
  Owner().SetActive(true);
  // Enabling only subscribes to later changes, so the rows are brought up to date here.
  Refresh();
}

void UpgradePanel::Refresh() const {
  for (UpgradeRow* row : _rows) row->Refresh();
}

// Coins may still be landing while it is open.
void UpgradePanel::OnEnable() {
  Game().ItemChange.Subscribe(this, [this] { Refresh(); });
  if (Singletons::followCamera) Singletons::followCamera->RaisePlayer(kRaise);
}

void UpgradePanel::OnDisable() {
  if (Singletons::gameManager) Game().ItemChange.Unsubscribe(this);
  // Undoes the raise made in OnEnable. The camera may already be gone at teardown, hence the test.
  if (Singletons::followCamera) Singletons::followCamera->RaisePlayer(0);
}
