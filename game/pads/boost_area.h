#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/build/area.h"

class MoneyArea;

enum class BoostAreaType { MoneyBoost, PlayerMoveSpeed, PlayerCapacity, Total };
NAME_ENUM(BoostAreaType, MoneyBoost, PlayerMoveSpeed, PlayerCapacity, Total);

// A speed-boost prop that has several looks.
class MoveSpeedItem : public Component {
 public:
  // Past the end it shows the last.
  void SelectItem(int index);

  void Declare(Fields& f) override;

 private:
  std::vector<Ref<Object>> _skates;
};

// A pad that appears for a while and offers a reward for a video once the barista stands still on it.
class BoostArea : public Area {
 public:
  // The look that a speed pad shows this time, which its boost then has too.
  int ItemKind() const { return _itemKind; }
  // The countdown to its disappearance.
  void PauseTween() { _disappearTween.Pause(); }
  void PlayTween();
  // Shows the prop of its level and the current decoration.
  void BoostObjectSetting();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  // What floats above it.
  Ref<Object> ADObjectTransform;
  BoostAreaType boostAreaType = BoostAreaType::MoneyBoost;
  int boostLevel = 0;
  float remainTime = 60;

 protected:
  int _itemKind = 0;

 private:
  Routine TriggerEnter() override;
  void OnPlayerExit() override;

  Ref<Object> _particleObject;
  // By decoration, then by level.
  std::vector<std::vector<Ref<Object>>> _boostLevelObject;
  Tween _disappearTween;
};

class MoneyBoostArea : public BoostArea {
 public:
  void Declare(Fields& f) override;
  void Validate() const override;

  // Receives the reward.
  Ref<MoneyArea> moneyArea;
};

class MoveSpeedBoostArea : public BoostArea {
 public:
  MoveSpeedBoostArea() { boostAreaType = BoostAreaType::PlayerMoveSpeed; }

  void Declare(Fields& f) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  // By decoration, then by level.
  std::vector<std::vector<Ref<MoveSpeedItem>>> _moveSpeedItem;
};
