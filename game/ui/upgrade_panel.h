#pragma once

#include <array>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/scene/object.h"

class Button;
class Image;
class Sprite;
class Text;

enum class UpgradeKind {
  PlayerCapacity,
  PlayerSpeed,
  PlayerPrice,
  WorkerCapacity,
  WorkerSpeed,
  WorkerEmploy
};
NAME_ENUM(UpgradeKind, PlayerCapacity, PlayerSpeed, PlayerPrice, WorkerCapacity, WorkerSpeed, WorkerEmploy);

// One line of a panel. It raises a level of the barista or the staff, for money or for a video.
class UpgradeRow : public Component {
 public:
  int Level() const;
  bool IsAtMaximum() const;
  // Of the next level, in coins. Not at the maximum.
  int Price() const;

  // Each does nothing at the maximum, and Purchase nothing without the money.
  void Purchase();
  void UpgradeAD();
  void Upgrade();
  void Refresh();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

  UpgradeKind kind = UpgradeKind::PlayerCapacity;

 private:
  const std::vector<int>& Prices() const;
  int LevelCount() const;
  void WritePrice();
  void SetAvailable(Button& button, bool isAvailable) const;
  void PlayEffect() const;

  Ref<Button> _buyButton;
  Ref<Button> _adButton;
  Ref<Text> _priceText;
  // One for each level.
  std::vector<Ref<Image>> _points;
  Ref<Image> _effect;
  // What a button looks like while it cannot be used.
  Asset<Sprite> _disabledSprite;
  // Still to be bought, and bought.
  std::array<Color, 2> _pointColor{Color::FromHex(0xbcb7a8), Color::FromHex(0xfb7500)};
};

// The three rows that are shown while the barista stands in an upgrade room.
class UpgradePanel : public Component {
 public:
  void Open();
  void Close() const { Owner().SetActive(false); }
  void Refresh() const;

  void Declare(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Ref<UpgradeRow>> _rows;
};
