/*
 * Hands the component types of the game's UI to a scene, in four batches.
 */
#include "game/ui/components.h"

#include "game/ui/boost_offers.h"
#include "game/ui/boost_timer.h"
#include "game/ui/cheat_keys.h"
#include "game/ui/interstitial_popup.h"
#include "game/ui/offline_popup.h"
#include "game/ui/progress_stars.h"
#include "game/ui/seasonal_offer.h"
#include "game/ui/setting_view.h"
#include "game/ui/stage_popup.h"
#include "game/ui/string_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/upgrade_panel.h"
#include "game/ui/widgets.h"
#include "game/ui/world_map.h"

void RegisterGameUiComponents(Scene& scene) {
  scene.Register<UIManager, StringManager, StringChange, ProgressStars, CheatKeys, InterstitialPopup,
                 OfflinePopup>();
  scene.Register<FloorOffer, HudOffer, BoostTimer, BoostPicture, SeasonalOffer>();
  // SettingView is named in full, since it lives in a namespace of its own. Its base is not
  // listed, as the view that derives from it is the one to be used.
  scene.Register<UpgradeRow, UpgradePanel, MapStage, WorldMap, StagePopup, Moccaro::Game::UI::SettingView>();
  scene.Register<UIRotation, UIScale, UIScaleGroup, PopIn, DragImage>();
}
