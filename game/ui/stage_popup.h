#pragma once

#include <vector>

#include "engine/scene/object.h"

class Button;
class Image;
class Text;
class WorldMap;

// What the map says about the cafe that was pressed: one popup if it is open, one if it is announced and can
// be opened early for a video, and one if it is locked. Each operation ignores a stage that does not exist.
class StagePopup : public Component {
 public:
  void StagePopupOpen(int stageIndex);
  void StagePopupClose() const;

  // For the selected stage. Entering needs it to be open.
  void StagePopupEnter();
  void StagePopupEnterAD() { StageEnterAD(_selectStageIndex); }
  void GetStagePopupOfflineRewardAD();

  void StageEnterAD(int stageIndex);
  static void GetStageOfflineRewardAD(int stageIndex);
  // These two ask for nothing in return, so no control may be bound to them.
  static void StageEnter(int stageIndex);
  void StageEnterADReward(int stageIndex);

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

 private:
  struct View {
    void Declare(Fields& f);

    Ref<Object> object;
    Ref<Image> logoImage;
    // Optional.
    Ref<Text> nameText;
  };

  void Show(const View& view) const;
  void WriteProgress() const;
  void WriteEarnings() const;

  Ref<WorldMap> _map;
  View _open;
  View _announced;
  View _locked;
  std::vector<Ref<Button>> _closeButtons;
  Ref<Button> _enterButton;
  Ref<Button> _unlockButton;
  Ref<Button> _offlineButton;

  Ref<Object> _currentStage;
  Ref<Image> _progressGauge;
  Ref<Text> _progressGaugeText;
  Ref<Text> _workerCountText;
  Ref<Text> _rewardSpeedText;
  Ref<Text> _offlineText;

  int _selectStageIndex = 0;
};
