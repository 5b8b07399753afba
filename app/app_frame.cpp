/*
 * Builds the application's service objects as one private block that lives and dies with the
 * frame, and ties the everythingWasDropped event to App::RegistDontDestroy, so that an existing
 * App object is kept across loads again.
 */
#include "app/app_frame.h"

#include "app/audio/audio_manager.h"
#include "app/core/app.h"
#include "app/core/build_setting.h"
#include "app/core/loader.h"
#include "app/core/user.h"
#include "app/notify/mobile_notification_register.h"
#include "app/statics/helper.h"
#include "app/statics/interstitial_dynamic_interval.h"
#include "app/statics/locale.h"
#include "engine/scene/scene.h"
#include "foundation/util/scene_util.h"

namespace Velquin {

// Members are built from top to bottom and destroyed in reverse, so reordering them changes both
// sequences.
struct AppFrame::Services {
  BuildSetting buildSetting;
  Core::User user;
  Statics::DataBase::Store tables;
  Statics::Helper tableLoader;
  Statics::InterstitialDynamicInterval::Schedule intervals;
  Statics::StoredLanguage language;
  Core::MobileNotificationRegister notifications;
  Core::Audio::AudioManager::Shared audio;
  Core::App::Shared app;
  Core::Loader::Shared loader;
};

AppFrame::AppFrame() : _services(std::make_unique<Services>()) {
  Util::SceneUtil::Get().everythingWasDropped.Subscribe([] { Core::App::RegistDontDestroy(); });
}
// Defaulted here because unique_ptr needs the complete Services to delete it.
AppFrame::~AppFrame() = default;

}  // namespace Velquin

void RegisterAppComponents(Scene& scene) {
  using namespace Velquin::Core;
  scene.Register<App, Loader, Menu>();
}
