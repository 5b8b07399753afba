/*
 * Keeps a pile of money stacks that grows as income arrives and pays out as the barista collects
 * it. Income waits in _unlaid or _layingAside until a routine hands it to Lay, which splits it
 * between drawn stacks and the plain number _buried. Collecting goes the other way: PickUpMoney
 * credits a stack at once or flies it to the barista, and Land closes the visit when it finds the
 * pile empty. Stacks in the air stay counted in _flying.
 */
#include "game/pads/money_area.h"

#include "engine/core/time.h"
#include "foundation/ui/simple_loading.h"
#include "game/characters/player.h"
#include "game/director/analytics_manager.h"
#include "game/director/guide_manager.h"
#include "game/director/sound_manager.h"
#include "game/director/tutorial.h"
#include "game/director/user_options.h"
#include "game/stations/cafe.h"

namespace {

// As high as a counter, so that a pile hides nobody who walks through it.
constexpr int kShownLayers = 7;
constexpr float kCoverPause = 0.1f;

bool IsCovered() { return Velquin::Util::SimpleLoading::IsVisibleFullOfScreen(); }

}  // namespace

void MoneyArea::Declare(Fields& f) {
  Area::Declare(f);
  f("moneyCount", moneyCount);
  f("moneyValueOffset", moneyValueOffset);
  f("raw", _money.rows);
  f("col", _money.columns);
  f("addMoneyTime", _addMoneyTime);
  f("moneyGetTime", _moneyGetTime);
  f("pickUpTime", _pickUpTime);
}

void MoneyArea::Validate() const {
  Area::Validate();
  Require(moneyValueOffset >= 1 && _money.rows >= 1 && _money.columns >= 1,
          "moneyValueOffset, raw and col start at 1");
  Require(_pickUpTime > 0, "pickUpTime must be above 0");
}

MoneyArea::MoneyArea() {
  _money.rows = 4;
  _money.columns = 2;
}

void MoneyArea::OnCreate() {
  Area::OnCreate();
  if (StackCount() == 0) Lay(moneyCount);
}

void MoneyArea::OnEnable() {
  Area::OnEnable();
  StartRoutine("AddMoneyUpdate", AddMoneyUpdate());
}

void MoneyArea::OnDisable() {
  Area::OnDisable();
  _isActiveTrigger = false;
  StopRoutine("AddMoneyUpdate");
  // Its routine ends here, and the batch lays the rest once the pile is back.
  _unlaid += std::exchange(_layingAside, 0);
}

int MoneyArea::StackValue() const {
  return MoneyProduct(moneyValueOffset, CurStage().MoneyUnit(), GameManager::PriceDouble());
}

// Laying

void MoneyArea::AddMoneyCount(int count) {
  // Raised only when no batch is waiting, so income that joins a running batch does not ask for
  // the sound again.
  if (!IsAddMoney()) _firstAdd = true;
  const int room = std::max(kMostStacks - UncollectedCount(), 0);
  // Only whole stacks are laid, but at least one: at 5 units a stack, 12 units give 2 stacks and 3
  // units give 1, as far as there is room.
  _unlaid += std::min(std::max(count / moneyValueOffset, 1), room);
  if (count >= 1) Owner().SetActive(true);
}

Routine MoneyArea::AddMoneyUpdate() {
  for (;;) {
    co_await WaitUntil([this] { return IsAddMoney(); });
    Pacer pacer(_addMoneyTime);
    while (IsAddMoney()) {
      if (StackCount() == 0 && _isActiveTrigger && std::exchange(_firstAdd, false)) {
        Singletons::soundManager->PlayFX(SoundId::GetMoney);
      }
      Lay(1);
      // No routine can run between Lay and this decrement, so none sees the stack counted twice.
      if (--_unlaid > 0) co_await pacer.Pace();
    }
  }
}

void MoneyArea::LayMoney(int count) {
  // Less than one stack lays nothing here, whereas AddMoneyCount rounds it up to one.
  if (count / moneyValueOffset < 1) return;
  // A hidden pile runs no routine, and a second amount must not cut the first short.
  if (!Owner().IsActive() || _layingAside > 0) return AddMoneyCount(count);
  const int room = std::max(kMostStacks - UncollectedCount(), 0);
  _layingAside = std::min(count / moneyValueOffset, room);
  if (_layingAside > 0) StartRoutine("LayMoney", LayMoneyCoroutine());
}

Routine MoneyArea::LayMoneyCoroutine() {
  Pacer pacer = Pacer::For(_layingAside);
  while (_layingAside > 0) {
    Lay(1);
    if (--_layingAside > 0) co_await pacer.Pace();
  }
}

void MoneyArea::Lay(int stacks) {
  // With 4 rows and 2 columns the pile shows at most 7 * 4 * 2 = 56 stacks. Laying 10 on top of 50
  // draws 6 and buries 4, so _buried is above 0 only while the drawn pile is full.
  const int shown = std::min(stacks, kShownLayers * _money.rows * _money.columns - _money.Count());
  _money.anchor = &Owner();
  _money.Fill(ItemType::Money, shown);
  _buried += stacks - shown;
}

void MoneyArea::DropTopStack() {
  if (_buried > 0) {
    --_buried;
  } else {
    _money.TakeTop().ReturnToPool();
  }
}

void MoneyArea::SetMoneyCount(int count) {
  StopRoutine("LayMoney");
  _money.ReturnAllToPool();
  _buried = _unlaid = _layingAside = 0;
  Lay(count);
  // This must come before the pile is hidden: OnDisable clears _isActiveTrigger, and EndVisit
  // would then return without saving.
  if (count == 0) EndVisit();
  Owner().SetActive(count > 0);
}

void MoneyArea::Clear() {
  StopRoutine("LayMoney");
  _money.Clear();
  _buried = _unlaid = _layingAside = _flying = 0;
}

// Collecting

Routine MoneyArea::TriggerEnter() {
  if (IsCovered()) {
    co_await WaitWhile([] { return IsCovered(); });
    co_await Seconds(kCoverPause);
  }
  co_await NextFrame();
  _isActiveTrigger = true;
  if (Tutorial::Complete(TutorialStep::PickUpMoney)) Singletons::analyticsManager->PickMoney();
  if (StackCount() == 0) co_return;

  _firstAdd = false;
  Singletons::soundManager->PlayFX(SoundId::GetMoney);
  _pickUpPacer = Pacer::For(StackCount(), _pickUpTime);
  StartRoutine("PickUpMoneyUpdate", PickUpMoneyUpdate());
}

// Walking off does not stop it: the rest of the pile follows the barista.
Routine MoneyArea::PickUpMoneyUpdate() {
  // A visit keeps the loop alive at zero stacks, so what is laid before the last flight lands is
  // still collected. Land then clears the flag.
  while (_isActiveTrigger || StackCount() > 0) {
    PickUpMoney();
    co_await _pickUpPacer.Pace();
  }
}

void MoneyArea::PickUpMoney() {
  if (StackCount() == 0) return;
  constexpr int kAlwaysFly = 2;
  // The last two stacks always fly, because it is Land that saves the game and hides the pile.
  if (StackCount() <= kAlwaysFly || Time::Now() - _moneyGetTimer > _moneyGetTime) return SendToPlayer();
  DropTopStack();
  Game().AddMoney(StackValue());
}

void MoneyArea::SendToPlayer() {
  _moneyGetTimer = Time::Now();
  HapticTap();
  Item& stack = _money.TakeTop();
  // Refills the gap from the buried stacks: with 4 buried, one is drawn and 3 go back to being a
  // number.
  Lay(std::exchange(_buried, 0));
  ++_flying;
  stack.FlyTo(Barista().ItemParent().Position() + kUp, [this, &stack] { Land(stack); });
  // The pace can quicken when the pile has grown, but it does not slow down as the pile shrinks.
  _pickUpPacer.interval = std::min(_pickUpPacer.interval, Pacer::For(StackCount(), _pickUpTime).interval);
}

void MoneyArea::Land(Item& stack) {
  --_flying;
  Barista().GetMoneyForOffset(stack, moneyValueOffset);
  Game().ItemChange.Raise();
  if (StackCount() > 0) return;
  _isActiveTrigger = false;
  Game().SaveInstanceData();
  Singletons::guideManager->ShowIfAffordable();
  HideIfEmpty();
}

void MoneyArea::OnPlayerExit() {
  EndVisit();
  HideIfEmpty();
}

void MoneyArea::EndVisit() {
  if (!std::exchange(_isActiveTrigger, false)) return;
  Game().SaveInstanceData();
  Game().ItemChange.Raise();
}

void MoneyArea::HideIfEmpty() {
  // Stacks still to be laid keep the pile active, since hiding it would end the routines that lay
  // them.
  if (StackCount() == 0 && !IsAddMoney() && _layingAside == 0) Owner().SetActive(false);
}
