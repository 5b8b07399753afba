/*
 * Manages the barista's carried stack, upgraded numbers and looks. An item comes in through Catch,
 * flies over and ends in GetItem, which stacks it or turns it into money; TakeTop and TakeItem
 * hand items out again. While the object is enabled, it follows item and decoration changes, and a
 * routine tidies the stack and updates the sign for a full load. PlayerMove shares
 * isStackItemsMove with this code and sets it while the stack sways.
 */
#include "game/characters/player.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/tween.h"
#include "foundation/util/my_math.h"
#include "foundation/util/yielders.h"
#include "game/stations/at_level.h"
#include "game/stations/cafe.h"
#include "game/stations/show_only.h"

namespace {

constexpr float kRestackInterval = 0.1f;

void HideBoostProps(const auto& byStage) {
  for (const auto& stage : byStage) {
    for (const BoostObject& decoration : stage.boostObjects) HideAll(decoration.boostObject);
  }
}

}  // namespace

void Player::Declare(Fields& f) {
  Character::Declare(f);
  f("body", _body);
  f("speedUpParticle", _speedUpParticle);
  f("maxObject", _maxObject);
  f("footFX", footFX);
  f("modelSources", _modelSources);
  f("moveSpeedPropObjects", moveSpeedPropObjects);
  f("capacityPropObjects", capacityPropObjects);
  f("moveSpeedBoostObjects", moveSpeedBoostObjects);
  f("capacityBoostObjects", capacityBoostObjects);
  f("skins", skins);
}

void Player::Validate() const {
  Character::Validate();
  Require(_body && _maxObject, "needs body and maxObject");
}

void Player::OnEnable() {
  Character::OnEnable();
  ThisAgent().speed = MoveSpeed();
  Game().ItemChange.Subscribe(this, [this] { CarryAnimation(); });
  Game().StageDecorationChange.Subscribe(this, [this] { DecorationChange(); });
  DecorationChange();
  StartRoutine("Reposition", Reposition());
  Velquin::Core::Audio::AudioManager::SetListener_AutoPositioning(_body);
}

void Player::OnDisable() {
  // The game manager may already be gone here. The clean-up below does not depend on it.
  if (Singletons::gameManager) {
    Game().ItemChange.Unsubscribe(this);
    Game().StageDecorationChange.Unsubscribe(this);
  }
  HideProps();
  StopRoutine("Reposition");
}

// Levels and boosts

int Player::MaxCount() const {
  const int count = AtLevel(CurStage().PlayerData().MaxCount(), Game().PlayerMaxCountLevel());
  // Rounds up, so a fraction still gives a whole place: a count of 3 with a boost of 1.5 and a
  // CapacityDouble of 1 makes 4.5, and so 5.
  return MyMath::Math::CeilToInt(Game().PlayerCapacityBoost() * static_cast<float>(count) *
                                 GameManager::CapacityDouble());
}

float Player::MoveSpeed() const {
  const float speed = AtLevel(CurStage().PlayerData().MoveSpeed(), Game().PlayerMoveSpeedLevel());
  return speed * Game().PlayerMoveSpeedBoost() * GameManager::MoveSpeedDouble();
}

int Player::PriceUp() const {
  return AtLevel(CurStage().PlayerData().PriceUp(), Game().PlayerPriceUpLevel());
}

// The stack

bool Player::Carries(ItemType type) const {
  return std::ranges::any_of(_getItems.Items(),
                             [type](const Ref<Item>& item) { return item->itemType == type; });
}

void Player::Catch(Item& item, ItemStack::Landing landing) {
  const Vec3 target = _getItems.Expect(item, landing);
  const Action land = [this, &item, landing] { GetItem(item, landing); };
  // An empty stack has no top item to travel with, and back() below needs one.
  if (!isStackItemsMove || _getItems.IsEmpty()) return item.FlyTo(target, land);

  // On the move, the flight travels with the stack and ends on its leaning top.
  const Item& top = *_getItems.Items().back();
  // Leaves room for the items in flight: with an itemSizeY of 0.2 and 2 inbound, the flight ends
  // 0.4 from the top item, along that item's own tilted up axis.
  const float above = top.itemSizeY * static_cast<float>(_getItems.Inbound().size());
  // Tweens still running on the item would pull against the new flight, which is in local space.
  Tween::KillAll(item.Owner());
  item.Owner().SetParent(&ItemParent());
  item.ParabolaLocal(top.Owner().LocalPosition() + top.Owner().LocalRotation() * kUp * above,
                     Flyer::kFlightTime, Flyer::kArcHeight, land);
}

void Player::GetItem(Item& item, ItemStack::Landing landing) {
  // Money counts as one unit and does not join the stack.
  if (item.itemType == ItemType::Money) return GetMoneyForOffset(item, 1);
  _getItems.Land(item, landing);
  Game().ItemCountInit();
}

void Player::GetMoneyForOffset(Item& item, int offsetValue) {
  item.ReturnToPool();
  Game().AddMoney(MoneyProduct(offsetValue, CurStage().MoneyUnit(), GameManager::PriceDouble()));
}

void Player::CreateItem(ItemType type) {
  if (type != ItemType::Money) _getItems.Fill(type, 1);
}

Item& Player::TakeTop() {
  Item& item = _getItems.TakeTop();
  Game().ItemCountInit();
  return item;
}

Item* Player::TakeItem(ItemType type) {
  Item* item = _getItems.TakeTopmost(type);
  if (item) Game().ItemCountInit();
  return item;
}

void Player::ItemReposition() {
  // Laying the stack would undo the lean that PlayerMove gives it through Bend.
  if (!isStackItemsMove) _getItems.Lay();
}

void Player::Clear() {
  _getItems.Clear();
  isAreaEnter = false;
}

Routine Player::Reposition() {
  for (;;) {
    // Waits first, so the first pass comes 0.1 seconds after enabling. The loop has no end of its
    // own; OnDisable stops it.
    co_await Yielders::WaitForSeconds(kRestackInterval);
    ItemReposition();
    SetMaxObject();
  }
}

void Player::SetMaxObject() {
  const bool isFull = _getItems.Count() >= MaxCount();
  // A full stack with an empty cup at the bottom leaves the sign as it was, shown or hidden. Below
  // the limit the sign is hidden whatever the stack holds.
  if (!isFull || _getItems.BottomType() != ItemType::EmptyCup) _maxObject->SetActive(isFull);
}

// Looks

void Player::ChangeModel(int index) {
  if (index < 0 || index >= std::ssize(_modelSources)) return;
  _thisAnimator = _modelSources[index];
  for (Animator* model : _modelSources) model->Owner().SetActive(model == _thisAnimator);
  // These follow the swap, so that the outfit and carry pose are renewed with the new animator in
  // place.
  DecorationChange();
  CarryAnimation();
}

void Player::DecorationChange() {
  // A stage without an entry keeps the present outfit: with 3 entries, stage index 3 returns here.
  if (Game().StageIndex() >= std::ssize(skins)) return;
  const DecorationSkins& outfits = skins[Game().StageIndex()];
  ShowOnly(outfits.cloth, Game().StageDecoration());
  ShowOnly(outfits.hat, Game().StageDecoration());
}

void Player::PlaySpeedUp(bool isActive) {
  if (_speedUpParticle) isActive ? _speedUpParticle->Play() : _speedUpParticle->Stop();
}

void Player::HideProps() {
  for (const PlayerProp& stage : moveSpeedPropObjects) HideAll(stage.propObjects);
  for (const PlayerProp& stage : capacityPropObjects) HideAll(stage.propObjects);
  HideBoostProps(moveSpeedBoostObjects);
  HideBoostProps(capacityBoostObjects);
  // PlayerMove picks the walking animation by this flag, so it must fall together with the
  // vehicle.
  onSegway = false;
  ModelTransform().SetLocalPosition({});
}
