#pragma once

#include <array>

#include "engine/routines/routines.h"
#include "game/director/tuning.h"

class GameManager;
class Object;

// A speed boost's level, and which look its prop has.
struct BoostAreaInfo {
  int level = 0;
  int kind = 0;
};

enum class BoostKind {
  PlayerCapacity,
  PlayerMoveSpeed,
  PlayerPriceUp,
  WorkerCapacity,
  WorkerMoveSpeed,
  FoodEatSpeed,
  Total
};
NAME_ENUM(BoostKind, PlayerCapacity, PlayerMoveSpeed, PlayerPriceUp, WorkerCapacity, WorkerMoveSpeed,
          FoodEatSpeed);

// The timed multipliers and the props that go with them. They run on across a stage change, and are not
// saved.
class Boosts {
 public:
  static constexpr int kOff = -1;

  explicit Boosts(GameManager& game) : _game(game) {}

  // One that is running starts over. `look` is for the player's speed boost.
  void Start(BoostKind kind, int level, int look = 0);
  // Exactly 1 while it is off.
  float Multiplier(BoostKind kind) const { return Of(kind).multiplier; }
  int Level(BoostKind kind) const { return Of(kind).level; }
  bool IsSpeedPropShown() const;

  // Shows the vehicle and the capacity prop that the barista always has, for this stage and the decoration.
  void SetPurchaseObject(int stageIndex);
  // Puts the props of the player's running boosts back on, for this stage and the current decoration.
  void SetBoostObject(int stageIndex);

 private:
  struct Boost {
    float multiplier = 1;
    int level = kOff;
    RoutineHandle timer;
  };

  Boost& Of(BoostKind kind) { return _boosts[static_cast<size_t>(kind)]; }
  const Boost& Of(BoostKind kind) const { return _boosts[static_cast<size_t>(kind)]; }

  Routine Run(BoostKind kind, int level);
  void Show(BoostKind kind, int level, bool isOn);
  void ShowPlayerCapacity(int level, bool isOn);
  void ShowPlayerMoveSpeed(int level, bool isOn);
  void ShowOnWorkers(BoostKind kind, int level, bool isOn);

  GameManager& _game;
  std::array<Boost, static_cast<size_t>(BoostKind::Total)> _boosts;
  int _selectedPlayerMoveSpeedBoostItem = kOff;
  Ref<Object> _capacityBoostObject;
  Ref<Object> _moveSpeedBoostObject;
};
