/*
 * Runs the application object from creation to its last startup step. OnCreate sets the log
 * threshold and either claims the singleton or destroys itself as a duplicate; the survivor hooks
 * into the log. Start then brings up the services in sequence, giving frames back between steps,
 * and sets _isInitialized near the end, which is what lets OnPause act on a return. Logged errors
 * go to the crash reports, and to Slack as well in a development build.
 */
#include "app/core/app.h"

#include "app/audio/audio_manager.h"
#include "app/core/ads_and_analytics.h"
#include "app/core/build_setting.h"
#include "app/core/remote_config_feeds.h"
#include "app/core/slack_logger.h"
#include "app/core/user.h"
#include "app/notify/mobile_notification_register.h"
#include "app/statics/data_base.h"
#include "app/statics/helper.h"
#include "engine/core/device.h"
#include "engine/core/stack_trace.h"
#include "engine/scene/scene.h"
#include "foundation/util/collection_extensions.h"
#include "platform/attribution.h"
#include "platform/crash_reports.h"
#include "platform/game_analytics.h"
#include "platform/social.h"

namespace Velquin::Core {
namespace {

constexpr int kFrameRate = 60;
constexpr double kSecondsAwayForActivation = 5;
constexpr int kAttributionLogsInfo = 3;
constexpr int kAttributionLogsErrors = 5;

// "(1, 2, 3, 4, 5)"; anything else is no secret.
std::optional<std::array<int64_t, 5>> ParseAttributionSecret(std::string text) {
  // With spaces and brackets gone, "(1, 2, 3, 4, 5)" becomes "1,2,3,4,5" and splits into five
  // numbers. Four parts, or one that is not a number, give no secret at all rather than a partial
  // one.
  std::erase_if(text, [](char c) { return c == ' ' || c == '(' || c == ')'; });
  const std::vector<std::string> parts = Util::CollectionExtensions::ToStringList(text, ',');
  std::array<int64_t, 5> secret{};
  if (parts.size() != secret.size()) return std::nullopt;
  for (size_t i = 0; i < secret.size(); ++i) {
    const std::optional<int64_t> number = Util::CollectionExtensions::TryParse<int64_t>(parts[i]);
    if (!number) return std::nullopt;
    secret[i] = *number;
  }
  return secret;
}

void StartAttribution() {
  // A key of one character counts as unset, just like an empty one, and attribution is then not
  // started.
  if (BuildSetting::ADJUST_KEY().size() <= 1) return;
  const bool isDev = BuildSetting::IS_DEV();
  AttributionService::Get().Start({BuildSetting::ADJUST_KEY(), isDev,
                                   isDev ? kAttributionLogsInfo : kAttributionLogsErrors,
                                   ParseAttributionSecret(BuildSetting::ADJUST_SECRET())});
}

void StartSocial() {
  SocialService& social = SocialService::Get();
  if (social.IsInitialized()) return social.ActivateApp();
  // Activation has to wait for the callback, since the service is not ready when Init is called.
  social.Init([&social] { social.ActivateApp(); });
}

void LoadTables() {
  std::unique_ptr<Statics::IParser> parser = Statics::MakeParser("Velquin.Statics.Parser");
  if (!parser) return Log::Error("Velquin.Statics.Parser is null");
  // The helper needs its parser before it can load. The tables are marked as initialized only from
  // the callback, so Start goes on without waiting for them.
  Statics::Helper::Init(std::move(parser));
  Statics::Helper::Load([](bool isSuccess) {
    if (isSuccess) Statics::DataBase::SetInitialized();
  });
}

}  // namespace

// Defined here, where SlackLogger is complete; the header only declares it, and unique_ptr must be
// able to delete it.
App::App() = default;
App::~App() = default;

void App::RegistDontDestroy() {
  // The scene event that leads here can fire before there is an App.
  if (!singleton()) return;
  singleton()->Owner().SetActive(true);
  Scene::Get().KeepAcrossLoads(singleton()->Owner());
}

RoutineHandle App::Coroutine(Routine routine) {
  return singleton() ? singleton()->StartRoutine(std::move(routine)) : RoutineHandle();
}

void App::OnCreate() {
  User::Init();
  // The order of the tests matters: IS_DEV() loads the settings, and the second call reads false
  // until they are loaded.
  if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
    Log::Get().threshold = LogLevel::Error;
  }
  Device::Get().targetFrameRate = kFrameRate;
  // A second App, for instance when its scene is loaded again, leaves here, before it can replace
  // the singleton or subscribe to the log a second time.
  if (singleton()) {
    SetEnabled(false);
    return Owner().Destroy();
  }
  Shared::Get().singleton = this;
  ReportErrors();
}

Routine App::Start() {
  AdsAndAnalytics& services = AdsAndAnalytics::Get();
  Scene::Get().KeepAcrossLoads(Owner());
  StartAttribution();
  co_await NextFrame();

  StartSocial();
  co_await NextFrame();

  LoadTables();
  Audio::AudioManager::Init();
  co_await NextFrame();

  services.InitAds();
  co_await NextFrame();

  SocialService::Get().SetAdvertiserTracking(true);
  co_await NextFrame();
  co_await NextFrame();

  services.InitAnalytics();
  co_await NextFrame();

  Log::Info("Listening for the game-analytics backend's remote configs.");
  GameAnalyticsService::Get().remoteConfigsUpdated.Subscribe(this, [] {
    // Listeners hear of a change only when the call reports that it took something.
    if (TakeGameAnalyticsConfigs()) OnChangedRemoteConfig().Raise();
  });
  MobileNotificationRegister::Initilize();
  // Everything below waits for this flag, _isInitialized included.
  co_await WaitUntil([] { return MobileNotificationRegister::isInitialized; });
  MobileNotificationRegister::RegistMobileNotification();
  co_await NextFrame();

  // The app-open ad and the remote configs come later, so IsInitialized() does not promise that
  // either is ready.
  _isInitialized = true;
  co_await NextFrame();

  services.LoadAppOpenAd();
  co_await NextFrame();

  co_await StartRoutine("InitRemoteConfig", InitRemoteConfig());
}

void App::OnPause(bool isPaused) {
  if (isPaused) {
    // Noted even during startup, although a return is acted on only after it.
    _pausedTime = WallClock::PreciseNow();
    return;
  }
  if (!_isInitialized) return;
  const double secondsAway = WallClock::PreciseNow().SecondsSince(_pausedTime);
  SocialService& social = SocialService::Get();
  // Activation needs strictly more than 5 seconds away, so 5 is too short and 6 is enough.
  // OnReturn is told of every absence, however brief.
  if (secondsAway > kSecondsAwayForActivation && social.IsInitialized()) social.ActivateApp();
  AdsAndAnalytics::Get().OnReturn(secondsAway);
}

void App::ReportErrors() {
  if (BuildSetting::IS_DEV()) {
    const Device& device = Device::Get();
    // Exists only in a development build; OnLogEntry takes a null _slack to mean that nothing is
    // sent there.
    _slack = std::make_unique<SlackLogger>();
    _slack->SetupAdditionalData("Device Name", device.name);
    _slack->SetupAdditionalData("Device Model", device.model);
    _slack->SetupAdditionalData("Operating System", device.operatingSystem);
  }
  Log::Get().written.Subscribe(this,
                               [this](LogLevel level, std::string_view text) { OnLogEntry(level, text); });
}

void App::OnLogEntry(LogLevel level, std::string_view text) {
  // Returns before the stack trace is captured, so ordinary entries do not pay for one.
  if (level < LogLevel::Error) return;
  const std::string stackTrace = CaptureStackTrace();
  CrashReportService::Get().AddLine(std::string(text) + stackTrace);
  if (_slack) _slack->SendToRemote(text, stackTrace);
}

}  // namespace Velquin::Core
