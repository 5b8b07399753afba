/*
 * Gives the rest of the game one place to reach the HUD, the popups, the upgrade screens, the
 * world map and the boost offers. Many calls just pass on to the component that does the work,
 * while the money counter, the guide arrow, the star effect and the popup animation are handled
 * here. Money changes arrive through the game's ItemChange event while this component is enabled,
 * and the arrow is turned on each frame. Floor offers share selectedBoostArea, which must be set
 * before one opens.
 */
#include "game/ui/ui_manager.h"

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/characters/player.h"
#include "game/director/follow_camera.h"
#include "game/director/guide_manager.h"
#include "game/director/guide_text.h"
#include "game/director/stage_progress_ui.h"
#include "game/stations/cafe.h"
#include "game/ui/boost_offers.h"
#include "game/ui/offline_popup.h"
#include "game/ui/progress_stars.h"
#include "game/ui/upgrade_panel.h"
#include "game/ui/world_map.h"

namespace {

constexpr float kPopupTime = 0.2f;
constexpr float kCameraYaw = 45;
constexpr float kProgressPerStar = 0.01f;

}  // namespace

UIManager& GameUi() {
  // This and OnCreate fill the same pointer, so a caller that comes first gets the manager without
  // waiting for its creation step.
  Singletons::FillIfEmpty(Singletons::uiManager);
  return *Singletons::uiManager;
}

void UIManager::Declare(Fields& f) {
  f("itemCountText", _itemCountText);
  f("arrowTransform", _arrowTransform);
  f("guideText", _guideText);
  f("progressUI", progressUI);
  f("stars", _stars);
  f("stageColors", stageColors);
  f("stageGaugeColors", stageGaugeColors);
  f("adScreenGuard", adScreenGuard);
  f("settingButton", _settingButton);
  f("settingView", _settingView);
  f("playerUpgradeUI", _playerUpgradeUI);
  f("hrUpgradeUI", _hrUpgradeUI);
  f("worldMap", _worldMap);
  f("offlineRewardUI", _offlineRewardUI);
  f("moneyBoostUI", _moneyBoostUI);
  f("playerMoveSpeedBoostUI", _playerMoveSpeedBoostUI);
  f("playerCapacityBoostUI", _playerCapacityBoostUI);
  f("hudOffers", _hudOffers);
}

void UIManager::Validate() const {
  Require(_itemCountText && _arrowTransform && _guideText && progressUI && _stars && _settingButton &&
              adScreenGuard,
          "needs every part of the HUD");
  Require(_offlineRewardUI && _moneyBoostUI && _playerMoveSpeedBoostUI && _playerCapacityBoostUI,
          "needs every popup");
  Require(_settingView && _playerUpgradeUI && _hrUpgradeUI && _worldMap, "needs every screen");
  Require(!stageColors.empty(), "needs stageColors");
}

void UIManager::OnCreate() {
  Singletons::uiManager = Instance();
  SetWorldMapButtonShown(false);
  progressUI->Init();
  _settingButton->onClick.Subscribe(this, [this] { OnClickSettingButton(); });
}

void UIManager::OnEnable() {
  Game().ItemChange.Subscribe(this, [this] { ItemCount(); });
}

void UIManager::OnDisable() {
  // At teardown the game manager may already be gone, so its pointer is tested before Game() is
  // used.
  if (Singletons::gameManager) Game().ItemChange.Unsubscribe(this);
}

// HUD

void UIManager::ItemCount() {
  // The size depends on the raw balance, not on the length of the shortened text.
  _itemCountText->fontSize = static_cast<float>(ChangeSize(Game().Money()));
  _itemCountText->SetText(TextBuilder().TruncatedAmount(Game().Money()));
}

// Larger balances get a smaller font: 9 gives 40, 10 to 99 give 35, and 100 or more gives 28.
int UIManager::ChangeSize(int value) { return value < 10 ? 40 : value < 100 ? 35 : 28; }

void UIManager::ActiveArrow(bool isActive) { _arrowTransform->SetActive(isActive); }

void UIManager::LookArrow() {
  const Vec3 way = Singletons::guideManager->ArrowTransform().Position() - Barista().Owner().Position();
  // Only x and z count, so a difference in height does not tilt the arrow. Taking off the camera's
  // yaw turns a world direction into a screen one: a target equally far along x and z is at 45
  // degrees and gives no turn, one straight along x gives -45.
  _arrowTransform->SetLocalRotation(TurnAbout(kForward, ToDegrees(std::atan2(way.z, way.x)) - kCameraYaw));
}

void UIManager::ActiveGuide(std::string_view id) { _guideText->Active(id); }

void UIManager::InActiveGuide() { _guideText->InActive(); }

void UIManager::PlayStartEffect(float currentProgress, int count, Vec3 position) {
  if (count <= 0) return;
  const Vec2 from = Singletons::followCamera->ChangeWorldToScreen(position);
  // Colours repeat when there are more stages than colours: with 4 colours, stage index 5 takes
  // entry 1. Validate refuses an empty list, which would make this a remainder by zero.
  const Color color = stageColors[Game().StageIndex() % stageColors.size()];
  for (int i = 0; i < count; ++i) _stars->Launch(from, color, progressUI->GetCurrentImageTransform());
  // The target adds a hundredth for each star after the first: 0.30 with 3 stars gives 0.32. The
  // flight time goes along so that the bar can keep step with the stars.
  progressUI->SetProgress(currentProgress + static_cast<float>(count - 1) * kProgressPerStar, true,
                          _stars->FlightTime());
}

void UIManager::OnClickSettingButton() { _settingView->SetActive(true); }

TextBuilder UIManager::GetCreateCostText(const ItemCounts& cost) {
  TextBuilder text;
  for (const auto& [type, count] : cost) {
    if (type == ItemType::EmptyCup) continue;
    // The break goes before each line but the first. Empty cups are skipped above it, so they
    // leave no blank line.
    if (!text.IsEmpty()) text.Append("\n");
    text.Amount(type == ItemType::Money ? MoneyProduct(count, CurStage().MoneyUnit()) : count);
  }
  return text;
}

// Popups

void UIManager::OpenPopup(CanvasGroup& group, Object& panel) {
  ++_openPopupCount;
  // Shrunk to nothing before it is activated, so it never appears at full size for a moment. The
  // tween is unscaled and keeps running if game time is slowed or stopped.
  panel.SetLocalScale({});
  group.Owner().SetActive(true);
  group.blocksRaycasts = true;
  Tween::Scale(panel, Vec3(1), kPopupTime).Unscaled();
}

void UIManager::ClosePopup(CanvasGroup& group, Object& panel) {
  // Touches are cut off at once, though the popup stays visible while it shrinks.
  group.blocksRaycasts = false;
  Tween::Scale(panel, {}, kPopupTime).Unscaled().OnComplete([this, popup = Ref(&group)] {
    if (popup) popup->Owner().SetActive(false);
    // This stands outside the test, so the count drops even if the popup is gone by then. With two
    // popups open, closing one leaves the count at 2 until the 0.2 seconds are over. Each
    // OpenPopup needs exactly one ClosePopup to keep the count right.
    --_openPopupCount;
  });
}

void UIManager::PlayerUpgradeUIOpen() { _playerUpgradeUI->Open(); }
void UIManager::PlayerUpgradeUIClose() { _playerUpgradeUI->Close(); }
void UIManager::HRUpgradeUIOpen() { _hrUpgradeUI->Open(); }
void UIManager::HRUpgradeUIClose() { _hrUpgradeUI->Close(); }

void UIManager::OfflineRewardUIOpen(int reward) { _offlineRewardUI->Open(reward); }
void UIManager::OfflineRewardUIClose() { _offlineRewardUI->Close(); }

// World map

void UIManager::RefreshWorldMap() { _worldMap->Refresh(); }
void UIManager::WorldMapRewardInit() { _worldMap->WorldMapRewardInit(); }
void UIManager::HideWorldMap() { _worldMap->Hide(); }
void UIManager::ShowNewStagePin(int stageIndex) { _worldMap->ShowNewStagePin(stageIndex); }
void UIManager::ShowWorldMapButtonNewPin() { _worldMap->ShowButtonNewPin(); }
void UIManager::SetWorldMapButtonShown(bool isShown) { _worldMap->SetButtonShown(isShown); }

// Boost offers

void UIManager::MoneyBoostUIOpen() { _moneyBoostUI->Open(*selectedBoostArea); }
// Like the other two, this dereferences selectedBoostArea, so it must not be called while that is
// null.
void UIManager::PlayerMoveSpeedBoostUIOpen() { _playerMoveSpeedBoostUI->Open(*selectedBoostArea); }
void UIManager::PlayerCapacityBoostUIOpen() { _playerCapacityBoostUI->Open(*selectedBoostArea); }

void UIManager::MoneyBoostUIClose() { _moneyBoostUI->Close(); }
void UIManager::PlayerMoveSpeedBoostUIClose() { _playerMoveSpeedBoostUI->Close(); }
void UIManager::PlayerCapacityBoostUIClose() { _playerCapacityBoostUI->Close(); }

void UIManager::CloseFloorOffers() {
  for (FloorOffer* offer : {_moneyBoostUI, _playerMoveSpeedBoostUI, _playerCapacityBoostUI}) {
    // Closing does more than hide, as it also touches the pads' timers and the wait for the next
    // pad, so offers that are not showing are left alone.
    if (offer->Owner().IsActive()) offer->Close();
  }
  // Cleared after the loop, so the pad is still set while an offer closes.
  selectedBoostArea = nullptr;
}

Object& UIManager::BoostADButton(BoostKind kind) const {
  const auto found =
      std::ranges::find(_hudOffers, kind, [](const Ref<HudOffer>& offer) { return offer->Kind(); });
  // A kind without a HUD button is a setup mistake and stops here instead of dereferencing the end
  // of the array.
  if (found == _hudOffers.end()) Fatal("there is no button for this boost", typeid(HudOffer));
  return (*found)->Owner();
}
