#pragma once

#include "game/characters/character.h"
#include "game/characters/props.h"

class ParticleEffect;

// The barista: the carried stack, the numbers that upgrades and boosts change, and the outfit.
// PlayerMove does the walking.
class Player : public Character {
 public:
  // Read fresh from the levels and boosts each time.
  int MaxCount() const;
  float MoveSpeed() const;
  // Added to every unit price.
  int PriceUp() const;

  // How many more items fit, counting those on their way. Empty cups can take it below 0.
  int Room() const { return MaxCount() - _getItems.CountWithInbound(); }
  bool Carries(ItemType type) const;

  void Catch(Item& item, ItemStack::Landing landing) override;
  // Stacks an item that has landed and recounts, or credits it if it is money.
  void GetItem(Item& item, ItemStack::Landing landing = ItemStack::Landing::Square);
  // Credits a bundle that is worth so many money units, and returns it to the pool.
  void GetMoneyForOffset(Item& item, int offsetValue);
  // Restores one saved item, without recounting.
  void CreateItem(ItemType type);
  // Take an item off the stack and recount. TakeTop needs one to be there; TakeItem gives null if there is
  // none.
  Item& TakeTop();
  Item* TakeItem(ItemType type);
  // Does nothing while the stack sways.
  void ItemReposition();
  // Forgets the stack, which the pools take back, and the pad it stood on.
  void Clear();

  // The body, which turns a little after the root.
  Object& ThisObjectTransform() const { return *_body; }
  // Each cafe has its own model.
  void ChangeModel(int index);
  void DecorationChange();
  void PlaySpeedUp(bool isActive);
  // Every vehicle, capacity prop and boost prop.
  void HideProps();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override { HideProps(); }
  void OnEnable() override;
  void OnDisable() override;

  bool isStackItemsMove = false;
  // A build zone or an upgrade pad is taking payment.
  bool isAreaEnter = false;
  bool onSegway = false;
  Ref<Object> footFX;

  // By stage.
  std::vector<PlayerMoveSpeedProp> moveSpeedPropObjects;
  std::vector<PlayerCapacityProp> capacityPropObjects;
  std::vector<MoveSpeedBoostObject> moveSpeedBoostObjects;
  std::vector<CapacityBoostObject> capacityBoostObjects;
  std::vector<DecorationSkins> skins;

 private:
  Routine Reposition();
  void SetMaxObject();

  Ref<Object> _body;
  Ref<ParticleEffect> _speedUpParticle;
  Ref<Object> _maxObject;
  std::vector<Ref<Animator>> _modelSources;
};
