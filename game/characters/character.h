#pragma once

#include "game/stations/item_stack.h"

class Animator;
class NavAgent;

// Someone who walks the floor with a stack in hand: the barista or a worker.
class Character : public Component, public ItemHolder {
 public:
  Animator& ThisAnimator() const;
  NavAgent& ThisAgent() const;
  // What a vehicle or a boost lifts off the floor.
  Object& ModelTransform() const { return *_modelTransform; }

  ItemStack& GetItems() { return _getItems; }
  const ItemStack& GetItems() const { return _getItems; }
  Object& ItemParent() const { return *_getItems.anchor; }
  // Flies it onto the stack, whatever the capacity.
  virtual void Catch(Item& item, ItemStack::Landing landing) = 0;
  // Raises the arms if there is anything to carry, and lowers them if not.
  void CarryAnimation() const;

  void VisitStacks(const StackVisitor& visit) const override { visit(_getItems); }
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;

 protected:
  Ref<Animator> _thisAnimator;
  ItemStack _getItems;

 private:
  Ref<NavAgent> _thisAgent;
  Ref<Object> _modelTransform;
};
