#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

class Button;
class Image;
class ScrollView;
class Sprite;
class StagePopup;
class Text;

// An amount in a balloon, which is hidden while there is none.
struct RewardBalloon {
  void Declare(Fields& f);
  void Show(std::string_view prefix, int coins) const;

  Ref<Object> object;
  Ref<Text> text;
};

// One cafe on the map.
class MapStage : public Component {
 public:
  void Declare(Fields& f) override;
  void Validate() const override;

  Ref<Button> button;
  Ref<Image> image;
  // Of its gauge in the popup.
  Color color;
  Ref<Object> pin;
  Ref<Object> curStagePin;
  Ref<Object> newPin;
  Ref<Object> lock;
  Ref<Object> progressLock;
  RewardBalloon rewardBalloon;
};

// The map of all cafes, and the HUD's button for it. Its own object stays active while the map is hidden.
class WorldMap : public Component {
 public:
  // Behind the curtain.
  void WorldMapOpen();
  void WorldMapClose();
  // At once, with its popups.
  void Hide() const;
  bool IsOpen() const { return _map->IsActive(); }

  // Sets every stage's pins, locks and colour from the director.
  void Refresh() const;
  // Rewrites the balloons from the director's StageOfflineReward.
  void WorldMapRewardInit() const;
  void ShowNewStagePin(int stageIndex) const;
  void ShowButtonNewPin() const { _buttonNewPin->SetActive(true); }
  void SetButtonShown(bool isShown) const;

  // Null for an index that the map or the director does not have.
  MapStage* StageAt(int stageIndex) const;

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

 private:
  Routine OpenWorldMap();
  Routine CloseWorldMap();

  Ref<Button> _button;
  Ref<Object> _buttonNewPin;
  RewardBalloon _buttonRewardBalloon;
  Ref<Object> _map;
  Ref<ScrollView> _scrollRect;
  Ref<Button> _closeButton;
  std::vector<Ref<MapStage>> _stages;
  Ref<StagePopup> _popup;
};
