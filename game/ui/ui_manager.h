#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "game/director/boosts.h"
#include "game/director/singleton.h"
#include "game/ui/number_text.h"

class BoostArea;
class Button;
class CanvasGroup;
class FloorOffer;
class GuideText;
class HudOffer;
class ItemCounts;
class OfflinePopup;
class ProgressStars;
class StageProgressUI;
class UpgradePanel;
class WorldMap;

// The front desk of everything on the screen: see docs/screens.md. Each screen is a component of its own.
class UIManager : public Singleton<UIManager> {
 public:
  // HUD

  // Shows the current balance.
  void ItemCount();
  // The money counter's font size.
  static int ChangeSize(int value);
  // The arrow that points from the barista toward a guide target that is out of view.
  void ActiveArrow(bool isActive);
  void LookArrow();
  void ActiveGuide(std::string_view id);
  void InActiveGuide();
  // `count` stars, one for each percent gained, fly from a point in the world to the progress bar.
  void PlayStartEffect(float currentProgress, int count, Vec3 position);
  void OnClickSettingButton();

  // Amounts

  // A line for each kind but empty cups, with money in coins.
  static TextBuilder GetCreateCostText(const ItemCounts& cost);
  static TextBuilder GetUpgradeCostText(const ItemCounts& cost) { return GetCreateCostText(cost); }
  static TextBuilder GetMoneyCountText(int money) { return TextBuilder().Amount(money); }

  // Popups

  // A scale-in and a scale-out that keep count of what is open.
  void OpenPopup(CanvasGroup& group, Object& panel);
  void ClosePopup(CanvasGroup& group, Object& panel);
  int OpenPopupCount() const { return _openPopupCount; }

  void PlayerUpgradeUIOpen();
  void PlayerUpgradeUIClose();
  void HRUpgradeUIOpen();
  void HRUpgradeUIClose();

  void OfflineRewardUIOpen(int reward);
  void OfflineRewardUIClose();

  // The game shows no interstitials, so this does nothing.
  void OpenInterstitialPopup(bool /*isFirst*/) {}

  // World map

  // Sets every stage's pins, locks and colour from the director's StageAccessOf and StageIndex.
  void RefreshWorldMap();
  // Rewrites the reward balloons.
  void WorldMapRewardInit();
  // At once, with its popups.
  void HideWorldMap();
  void ShowNewStagePin(int stageIndex);
  void ShowWorldMapButtonNewPin();
  void SetWorldMapButtonShown(bool isShown);

  // Boost offers

  // A floor pad sets `selectedBoostArea` and then opens the popup of its kind.
  void MoneyBoostUIOpen();
  void PlayerMoveSpeedBoostUIOpen();
  void PlayerCapacityBoostUIOpen();
  // Each also resumes the timers of those pads and restarts the wait for the next one.
  void MoneyBoostUIClose();
  void PlayerMoveSpeedBoostUIClose();
  void PlayerCapacityBoostUIClose();
  // Whichever is open, for when its pad goes from under the barista.
  void CloseFloorOffers();
  // The HUD's button for PlayerPriceUp, WorkerCapacity, WorkerMoveSpeed or FoodEatSpeed.
  Object& BoostADButton(BoostKind kind) const;

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override { LookArrow(); }
  void OnDisable() override;

  Ref<StageProgressUI> progressUI;
  // By stage.
  std::vector<Color> stageColors;
  std::vector<Color> stageGaugeColors;
  // Blocks touches while a video is asked for or playing: see OfferForVideo.
  Ref<Object> adScreenGuard;
  Ref<BoostArea> selectedBoostArea;

 private:
  Ref<Text> _itemCountText;
  Ref<Object> _arrowTransform;
  Ref<GuideText> _guideText;
  Ref<Button> _settingButton;
  Ref<Object> _settingView;

  Ref<ProgressStars> _stars;
  Ref<UpgradePanel> _playerUpgradeUI;
  Ref<UpgradePanel> _hrUpgradeUI;
  Ref<WorldMap> _worldMap;
  Ref<OfflinePopup> _offlineRewardUI;
  Ref<FloorOffer> _moneyBoostUI;
  Ref<FloorOffer> _playerMoveSpeedBoostUI;
  Ref<FloorOffer> _playerCapacityBoostUI;
  std::array<Ref<HudOffer>, 4> _hudOffers;

  int _openPopupCount = 0;
};

// The game scene's UI, also for a creation step that runs before its own.
UIManager& GameUi();
