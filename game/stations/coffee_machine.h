#pragma once

#include <span>

#include "game/build/area.h"
#include "game/stations/bay.h"

class Animator;
class AudioSource;
class ParticleEffect;

// Makes one kind of item on a timer, coffee or the cafe's food, and keeps it on a rack until it is taken.
class CoffeeMachine : public Area, public ItemHolder {
 public:
  CoffeeMachine();

  ItemType IngredientType() const { return _ingredientType; }
  const ItemStack& Ingredients() const { return _ingredients; }
  Object& CoffeeTransform() const { return *_ingredients.anchor; }
  Bay Rack();

  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }
  // Seconds an item and the rack's size, by level. The lists stay the slot's.
  void SetTuning(std::span<const float> delay, std::span<const int> maxValue);
  std::span<const float> Delay() const { return _delay; }
  std::span<const int> MaxValue() const { return _maxValue; }
  bool IsFull() const;

  // Makes one at once, unless the rack is full.
  void GetItem(ItemType type);
  // Restores a saved count, as far as it fits.
  void SetCount(int count);
  void ItemReposition() { _ingredients.Lay(); }
  // Forgets its items, which the pools take back, and whoever was here.
  void Clear();

  void VisitStacks(const StackVisitor& visit) const override { visit(_ingredients); }
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  bool isPlayerEnter = false;
  Ref<Worker> workerTarget;
  bool workerPickupEnter = false;
  // Set when it is built: the next item takes no time.
  bool firstCreate = false;

 private:
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
  Routine MakeIngredients();
  Routine PickupIngredients();
  void SetRunning(bool isRunning);

  Ref<Animator> _animator;
  Ref<AudioSource> _audioSource;
  Ref<ParticleEffect> _steam;
  Ref<Object> _maxObject;
  ItemType _ingredientType = ItemType::Coffee;
  ItemStack _ingredients;
  std::span<const float> _delay;
  std::span<const int> _maxValue;
  int _level = 0;
};
