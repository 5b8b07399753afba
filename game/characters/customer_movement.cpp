/*
 * Takes a customer through its visit as a chain of named routines. OnFrame moves it along the
 * entry path and in line; ChairCheck then switches frames off and the nav agent on, and from there
 * each routine starts the next: find a seat, walk to it, put the food down, show balloons. Exit
 * ends the meal and leads out, perhaps by way of a goods table. The root jumps into and out of
 * chairs, while the visible body is offset from it and glides after. Customers share
 * Game().selectedTable, which keeps them filling one table at a time.
 */
#include "game/characters/customer_movement.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "foundation/util/yielders.h"
#include "game/characters/customer.h"
#include "game/characters/spawners.h"
#include "game/characters/turning.h"
#include "game/director/tutorial.h"
#include "game/stations/cafe.h"
#include "game/stations/goods_table.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/show_only.h"
#include "game/stations/table.h"

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kSeatPoll = 0.1f;
constexpr float kTableAppearTime = 0.6f;
constexpr float kQueueLeaveDelay = 0.5f;
// The least, for a short step; a longer one takes as long as walking it.
constexpr float kGlideTime = 0.25f;
constexpr float kPutDownInterval = 0.1f;
constexpr float kSettleTime = 0.5f;
constexpr float kBrowseTime = 1;
constexpr int kGoodsChance = 20;

// The index of one of those that qualify, each as likely as the others; -1 if none does.
int DrawIndex(const auto& list, auto qualifies) {
  // Counts first, then walks to the drawn one. If only indices 1 and 3 qualify, the draw is 0 or
  // 1; a draw of 1 passes index 0, spends its skip on index 1, passes index 2 and stops at 3. The
  // skip is spent only on entries that qualify, because || tests that first.
  const int count = static_cast<int>(std::ranges::count_if(list, qualifies));
  if (count == 0) return -1;
  int index = 0;
  for (int toSkip = Random::Range(0, count); !qualifies(list[index]) || toSkip-- > 0;) ++index;
  return index;
}

bool HasSeat(const Ref<Table>& table) {
  return table && table->Owner().IsActiveInScene() && !table->IsDirty() && table->HasFreeChair();
}

// Parties fill one table before they open the next.
Table* TableToFill() {
  // The shared choice holds until that table has no seat to offer or CustomerExit drops it; then
  // another is drawn and remembered.
  if (HasSeat(Game().selectedTable)) return Game().selectedTable;
  const int index = DrawIndex(Game().Tables(), HasSeat);
  if (index < 0) return nullptr;
  return Game().selectedTable = Game().Tables()[index];
}

// Where a sitter leaves the floor: the first of the seat's approaches that stands on free floor, or the seat.
Vec3 WayIn(const Object& seat) {
  constexpr float kOnFloor = 0.05f;
  const NavMesh& mesh = Navigation::Get().Mesh();
  for (const Object& spot : seat.Children()) {
    if (spot.Name() == "Approach" && mesh.Nearest(OnFloor(spot.Position()), kOnFloor)) return spot.Position();
  }
  return seat.Position();
}

GoodsTable* NearestGoodsTable(Vec3 position) {
  GoodsTable* nearest = nullptr;
  const auto distance = [position](const GoodsTable* to) {
    return glm::distance(to->Owner().Position(), position);
  };
  for (GoodsTable* table : Game().GoodsTables()) {
    // Tables that are switched off are passed over, so the result can be null even when the list
    // is not empty. Exit then goes straight to the way out.
    if (table->Owner().IsActiveInScene() && (!nearest || distance(table) < distance(nearest)))
      nearest = table;
  }
  return nearest;
}

}  // namespace

void CustomerMovement::Declare(Fields& f) {
  QueueFollower::Declare(f);
  f("body", _body);
  f("inLine", _inLine);
}

void CustomerMovement::Validate() const {
  Require(Owner().Find<Customer>() && _body && _inLine, "needs a customer on its object, body and inLine");
}

Customer& CustomerMovement::Me() const { return static_cast<Customer&>(*_guest); }

// The queue

void CustomerMovement::OnEnable() {
  QueueFollower::OnEnable();
  // A way out left from an earlier visit would make the first WalkTo of this one jump to an old
  // seat.
  _wayOut.reset();
  _giveWay.Reset();
  _inLine->SetEnabled(true);
  SetWantsFrames(true);
}

// While it is in line, including at its head.
void CustomerMovement::OnFrame() {
  if (!inPathEnd && Advance()) GetNextWaypoint();
  Me().ThisAnimator().SetBool("Run", IsUnderWay());
  const Vec3 aside = _giveWay.Step(Owner().Position(), Owner().Forward(), Time::SmoothDelta(), inPathEnd);
  // The step aside is in the world's axes, but the body's position is local to the root, so the
  // root's rotation is taken out first.
  _body->SetLocalPosition(glm::conjugate(Owner().Rotation()) * aside);
}

Waypoints CustomerMovement::InPath() const { return CurStage().customerInPath; }

float CustomerMovement::Spacing() const { return Singletons::customerSpawner->customerSize; }

void CustomerMovement::EndInPath() {
  QueueFollower::EndInPath();
  if (Tutorial::IsBefore(TutorialStep::PickUpCoffee)) StartRoutine("WaitGuide", WaitGuide());
}

Routine CustomerMovement::WaitGuide() {
  co_await WaitUntil([] { return Tutorial::IsAt(TutorialStep::CustomerArrives); });
  Tutorial::Complete(TutorialStep::CustomerArrives);
}

// The table

void CustomerMovement::ChairCheck() {
  _inLine->SetEnabled(false);
  // OnFrame and GlideFrom both write the body's local position, so frames have to stop before the
  // walking begins.
  SetWantsFrames(false);
  // MoveToTable comes back here when its table has gone, so the old chair is given up before a new
  // one is sought.
  Me().LeaveSeat();
  Me().navAgent->SetEnabled(true);
  StartRoutine("ChairCheckCoroutine", ChairCheckCoroutine());
}

Routine CustomerMovement::ChairCheckCoroutine() {
  while (!ReserveSeat()) {
    Singletons::orderBalloonManager->ActiveNoSeatBalloon(Owner().Position());
    co_await Yielders::WaitForSeconds(kSeatPoll);
  }
  Singletons::orderBalloonManager->InActiveNoSeatBalloon();
  StartRoutine("MoveToTable", MoveToTable());
}

bool CustomerMovement::ReserveSeat() {
  Table* table = TableToFill();
  if (table)
    Me().ReserveSeat(*table, DrawIndex(table->chairs, [](const Chair& chair) { return !chair.isCustomer; }));
  return table != nullptr;
}

Routine CustomerMovement::MoveToTable() {
  // Kept apart from the customer's own table and tested by isGone after the waits, since the table
  // can go while the customer is on its way.
  const Ref<Table> table = Me().table;
  const auto isGone = [table] { return !table || !table->Owner().IsActiveInScene(); };
  // A table whose scale is not yet 1 is taken to be still appearing, and the customer waits before
  // it sets off.
  if (table->Owner().LocalScale() != Vec3(1)) co_await Yielders::WaitForSeconds(kTableAppearTime);
  if (!isGone()) WalkTo(WayIn(*table->chairs[Me().chairIndex].chairTargetTransform));
  co_await Yielders::WaitForSeconds(kQueueLeaveDelay);
  // It gives up its place only 0.5 seconds after setting off, so it still counts as in line while
  // it starts to walk.
  Me().LeaveQueue();
  co_await WaitUntil([&] { return isGone() || HasArrived(); });
  StopWalking();
  if (isGone()) co_return ChairCheck();

  SitDown(*table);
  // Read right after sitting down, not once the food is on the table: others can sit during those
  // waits, and then more than one could take itself for the last of the party and start the meal.
  const bool completesParty = table->IsFull();
  co_await FoodToTable(table);
  Me().ThisAnimator().SetFloat("Carry", 0);
  StartRoutine("EatBalloon", EatBalloon());
  if (Game().FoodEatSpeedBoost() < 1) Me().eatBoostParticle->SetActive(true);
  if (completesParty && !isGone()) table->EatFood();
}

void CustomerMovement::SitDown(Table& table) {
  const Object& seat = *table.chairs[Me().chairIndex].chairTargetTransform;
  const Vec3 standing = Owner().Position();
  _wayOut = standing;
  // The agent goes off before the root jumps to the seat, so that it does not steer a root that
  // has left the floor. WalkTo undoes this in reverse, first the floor, then the agent.
  Me().navAgent->SetEnabled(false);
  Owner().SetPosition(seat.Position());
  TurnToFace(Owner(), seat.Position() + seat.Forward());
  GlideFrom(standing);
  Me().ThisAnimator().SetBool(table.SitPose(), true);
  table.Seat(Me(), Me().chairIndex);
}

Routine CustomerMovement::FoodToTable(Ref<Table> table) {
  ItemStack& carried = Me().GetItems();
  if (carried.IsEmpty()) co_return;
  // Three items take 3 × 0.1 seconds and then 0.5 to settle, about 0.8 in all; an empty stack has
  // returned above without waiting.
  while (!carried.IsEmpty()) {
    table->GetItems().Catch(carried.TakeTop(), ItemStack::Landing::Slide);
    co_await Yielders::WaitForSeconds(kPutDownInterval);
  }
  co_await Yielders::WaitForSeconds(kSettleTime);
}

Routine CustomerMovement::EatBalloon() {
  constexpr float kChance = 70;
  constexpr float kShownTime = 2;
  const auto& balloons = Me().eatBalloon;
  // LeaveSeat clears the table, which ends this loop after the current waits; Exit stops it at
  // once.
  while (Me().table) {
    if (Random::Range(0.0f, 100.0f) < kChance)
      ShowOnly(balloons, Random::Range(0, static_cast<int>(balloons.size())));
    co_await Yielders::WaitForSeconds(kShownTime);
    HideAll(balloons);
    co_await Yielders::WaitForSeconds(Random::Range(2.0f, 4.0f));
  }
}

// Leaving

void CustomerMovement::Exit() {
  // The customer may still be putting food down when it is sent off, and that routine would
  // otherwise go on to start the balloons again.
  StopRoutine("MoveToTable");
  StopRoutine("EatBalloon");
  HideAll(Me().eatBalloon);
  Me().ThisAnimator().SetFloat("Carry", 0);
  // A VIP browses whenever there are goods tables; others do so on a draw of 0 to 19 out of 0 to
  // 99.
  const bool browses = !Game().GoodsTables().empty() && (Random::Range(0, 100) < kGoodsChance || Me().isVIP);
  if (GoodsTable* goodsTable = browses ? NearestGoodsTable(Owner().Position()) : nullptr) {
    StartRoutine("MoveToGoodsTable", MoveToGoodsTable(goodsTable));
  } else {
    StartRoutine("MoveToExit", MoveToExit());
  }
}

void CustomerMovement::CustomerExit() {
  // Has to come before pooling, because disabling the customer runs LeaveSeat, which clears the
  // table compared here.
  if (Game().selectedTable == Me().table.Get()) Game().selectedTable = nullptr;
  Me().ReturnToPool();
}

Routine CustomerMovement::MoveToGoodsTable(Ref<GoodsTable> goodsTable) {
  WalkTo(goodsTable->CustomerTargtet().Position());
  co_await WaitUntil([this] { return HasArrived(); });
  StopWalking();
  TurnToFace(Owner(), goodsTable->Owner().Position());
  goodsTable->PickupGoods(Me());
  co_await Yielders::WaitForSeconds(kBrowseTime);
  StartRoutine("MoveToExit", MoveToExit());
}

Routine CustomerMovement::MoveToExit() {
  WalkTo(CurStage().customerOutPoint->Position());
  co_await WaitUntil([this] { return HasArrived(); });
  Me().ReturnToPool();
}

// Walking

void CustomerMovement::WalkTo(Vec3 point) {
  // Read before the root moves, since the body moves with it. If the two differ, after a seat or a
  // step aside in line, the body glides from where it was seen.
  const Vec3 before = _body->Position();
  // The exchange empties _wayOut, so the step back to the floor happens once and later walks start
  // from where the root stands.
  if (_wayOut) Owner().SetPosition(*std::exchange(_wayOut, std::nullopt));
  Me().navAgent->SetEnabled(true);
  Me().navAgent->SetDestination(point);
  if (Owner().Position() != before) GlideFrom(before);
  for (const std::string_view pose : {"Sit", "SofaSit", "BarSit"}) Me().ThisAnimator().SetBool(pose, false);
  Me().ThisAnimator().SetBool("Run", true);
}

bool CustomerMovement::HasArrived() const {
  return Me().navAgent->IsEnabled() && Me().navAgent->RemainingDistance() < kArrivalDistance;
}

void CustomerMovement::StopWalking() {
  Me().navAgent->ClearDestination();
  Me().ThisAnimator().SetBool("Run", false);
}

// The gap is kept in the world's axes, since the root turns meanwhile.
void CustomerMovement::GlideFrom(Vec3 position) {
  const auto lag = [this, gap = position - Owner().Position()](float share) {
    _body->SetLocalPosition(glm::conjugate(Owner().Rotation()) * gap * share);
  };
  // Puts the body back where it was seen at once, so the root's jump does not show. An earlier
  // glide is then stopped, as it would write the same position.
  lag(1);
  Tween::KillAll(*_body);
  // At an agent speed of 3, a gap of 3 units takes 1 second, while one of 0.3 takes 0.25 instead
  // of 0.1.
  const float seconds =
      std::max(kGlideTime, glm::distance(position, Owner().Position()) / Me().navAgent->speed);
  Tween::Number(*_body, 1, 0, seconds, lag);
}
