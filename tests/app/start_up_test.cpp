/*
 * Boots the app in a stepped engine with simulated services and checks what it calls, how long the
 * splash takes and what survives when a service misbehaves. A test writes settings and feeds into
 * the data or resources folder, starts the app, advances time by stepping, then reads back the
 * recorded calls and errors. Both TakeCalls and TakeErrors empty their record, so each check sees
 * just what happened since the previous one. Files and options must be in place before the start
 * call that reads them.
 */
#include "app/core/inapp_review.h"
#include "app/core/loader.h"
#include "app/notify/local_push_msg.h"
#include "app/notify/mobile_notification_register.h"
#include "app/statics/remote_config.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "tests/support/app_test.h"

namespace {

using namespace testing;
using namespace Velquin::Core;
using Velquin::Statics::GetRemoteConfigValue;

class StartUpTest : public AppTest {
 protected:
  // Game seconds.
  double RunSplash() {
    // StartAtSplash also starts the game clock afresh, so Time::Now() at the end is the length of
    // this run alone, even when a test calls RunSplash repeatedly.
    StartAtSplash();
    EXPECT_FALSE(Loader::IsDone());
    EXPECT_TRUE(StepUntil(Loader::IsDone, 20));
    EXPECT_EQ(Scene::Get().Index(), 1);
    EXPECT_EQ(Scene::Get().Find<Loader>(), nullptr);
    return Time::Now();
  }
};

TEST_F(StartUpTest, StartsTheServicesInOrderAndTheSameWayEachTime) {
  // The token and the key share the word "hush" and the secret holds 987654321, so the two
  // searches in the journal below would find either one if it leaked.
  data.Write(
      "build_setting.json",
      R"json({"adjust": "hush-token", "adjust_secret": "(1, 2, 3, 4, 987654321)", "mediationKey": "hush-key"})json");
  const double seconds = RunSplash();
  const Lines calls = TakeCalls();
  auto next = calls.begin();
  // Each search begins where the last match was found. This checks the order yet allows other
  // calls in between, and comparing prefixes leaves room for arguments that are not spelled out
  // here.
  for (const char* call :
       {"attribution.start sandbox:false,log_level:5,has_secret:true", "social.init", "social.activate_app",
        "mediation.init", "social.advertiser_tracking", "game_analytics.init", "notifications.cancel_all",
        "app_open_ads.load", "remote_config.check", "remote_config.fetch", "remote_config.activate"}) {
    next =
        std::find_if(next, calls.end(), [call](const std::string& made) { return made.starts_with(call); });
    ASSERT_NE(next, calls.end()) << call;
  }
  EXPECT_THAT(data.Read("journal.jsonl"), Not(AnyOf(HasSubstr("hush"), HasSubstr("987654321"))));
  EXPECT_EQ(Log::Get().threshold, LogLevel::Error);
  EXPECT_NEAR(seconds, 3, 0.15);
  // Exact equality is intended: time advances by steps, so a second launch must take precisely as
  // long as the first.
  EXPECT_EQ(RunSplash(), seconds);
}

TEST_F(StartUpTest, ReachesTheGameWhateverAServiceDoes) {
  data.Write("remote_config.json", R"({"PRICE_OFFS": 7})");
  for (const auto behaviour : {ServiceBehaviour::Fail, ServiceBehaviour::Stall, ServiceBehaviour::TimeOut}) {
    for (const char* service : {"remote_config", "remote_config.fetch", "mediation", "app_open_ads"}) {
      SCOPED_TRACE(fmt::format("{} {}", service, ToString(behaviour)));
      // Takes effect at the next start, which RunSplash makes for each of the twelve combinations.
      options.desktop.behaviours = {{service, behaviour}};
      const bool isAboutAds = !std::string_view(service).starts_with("remote");
      // The gauge's five seconds bound the wait for ads.
      EXPECT_NEAR(RunSplash(), isAboutAds ? 7 : 3, 0.15);
      // Long enough for the remote config routine to give up on a stalled service; it must not be
      // left running.
      StepFor(40);
      EXPECT_FALSE(App::singleton()->IsRoutineRunning("InitRemoteConfig"));
      // With a broken ad service the feed still arrives and gives 7. With a broken remote config
      // the row keeps the "0" of the shipped table.
      EXPECT_EQ(GetRemoteConfigValue("PRICE_OFFS"), isAboutAds ? "7" : "0");
      // Only a remote_config that fails outright logs an error; a failing fetch, a stall and a
      // timeout pass without one.
      const bool isRefused =
          service == std::string_view("remote_config") && behaviour == ServiceBehaviour::Fail;
      EXPECT_EQ(TakeErrors().size(), isRefused ? 1u : 0u);
    }
  }
}

TEST_F(StartUpTest, MissingOrWrongSettingsStopItWithAMessageThatKeepsSecrets) {
  // The JSON breaks off inside the secret, where a parser's message would be likely to quote the
  // text around the fault.
  data.Write("build_setting.json", R"({"chatToken": "hush)");
  EXPECT_THAT([this] { StartAtSplash(); },
              ThrowsMessage<LoadError>(AllOf(HasSubstr("build_setting.json"), Not(HasSubstr("hush")))));
  options.engine.resourcesFolder = resources.Path();
  EXPECT_THAT([this] { StartAtSplash(); }, ThrowsMessage<LoadError>(HasSubstr("Velquin/BuildSetting")));
}

TEST_F(StartUpTest, ShowsAPartnersLogoAndOpensTheAdPanelOnlyInDevelopment) {
  for (const bool isDev : {false, true}) {
    data.Write("build_setting.json",
               fmt::format(R"({{"dev": {}, "partnerLogo": "ui/splash/sparkle"}})", isDev));
    StartAtSplash();
    // All three fingers stay down together through the half second that follows; outside
    // development the same gesture must open nothing.
    for (int finger = 0; finger < 3; ++finger) Input::Press(finger, {1, 1});
    StepFor(0.5f);
    EXPECT_EQ(Scene::Get().FindObject("AdTestUI") != nullptr, isDev);
    EXPECT_FALSE(Scene::Get().FindObject("Loader/Alone")->IsActive());
    EXPECT_EQ(Scene::Get().FindObject("Loader/WithPartner/Partner/Logo")->Find<Widget>()->size, Vec2(60));
  }
}

TEST_F(StartUpTest, BothRemoteFeedsWriteIntoTheRows) {
  // The first row is the header. After it, "late" goes from 1 to 2 by the remote config and to 3
  // by the analytics config, "kept" ignores a null, and the strangers have no row to be written
  // into.
  resources.Write(
      "text/statics/RemoteConfig_1.json",
      R"([{"key": ""}, {"key": "Cup_AB", "value": "a"}, {"key": "kept", "value": "1"}, {"key": "late", "value": "1"}])");
  data.Write("remote_config.json", R"({"Cup_AB": "b", "kept": null, "late": 2, "stranger_AB": 1})");
  data.Write("analytics_config.json", R"({"late": 3, "stranger": 1})");
  StartBare();
  int changes = 0;
  // Subscribed before the App object exists, so that no change is missed. The two feeds together
  // must raise the event once.
  App::OnChangedRemoteConfig().Subscribe([&changes] { ++changes; });
  Spawn(R"({"App": {}})");
  StepFor(1);
  EXPECT_EQ(GetRemoteConfigValue("kept"), "1");
  EXPECT_EQ(GetRemoteConfigValue("late"), "3");
  EXPECT_EQ(GetRemoteConfigValue("stranger"), "");
  EXPECT_EQ(changes, 1);

  // Drops the calls made while starting, so that the list below holds those of the review alone.
  // Its first entry carries Cup_AB with the value from the feed, but not stranger_AB, which has no
  // row.
  TakeCalls();
  InappReview::Show();
  Step(2);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("event_analytics.prompt_ratings Cup_AB:b", "review.request", "review.launch"));
  // A failed request must not be followed by a launch.
  Switchboard::Get().SetBehaviour("review", ServiceBehaviour::Fail);
  InappReview::Show();
  Step(2);
  EXPECT_THAT(TakeCalls("review"), ElementsAre("review.request"));
}

TEST_F(StartUpTest, ThereIsOneAppAndItReportsALongAbsence) {
  StartServices();
  // StartServices has already brought an App, so this second one must be destroyed, which turns
  // the reference false.
  const ::Ref<Object> second = &Spawn(R"({"App": {}})");
  for (const float secondsAway : {4.0f, 7.0f}) {
    Engine::Get().SetFocus(false);
    StepFor(secondsAway);
    Engine::Get().SetFocus(true);
    EXPECT_EQ(TakeCalls().size(), secondsAway > 5 ? 1u : 0u);
  }
  EXPECT_FALSE(second);

  // By the device's clock, to the fraction of a second, however the whole seconds fall.
  const struct {
    DateTime left, back;
    bool reports;
  } absences[] = {
      {{100, 0.3}, {105, 0.8}, true},  {{100, 0.1}, {105, 0.9}, true},  {{100, 0.2}, {106, 0.0}, true},
      {{100, 0.5}, {105, 0.5}, false}, {{100, 0.9}, {105, 0.2}, false},
  };
  // The limit is more than five seconds. From 100.3 to 105.8 is 5.5 and reports, while from 100.9
  // to 105.2 is 4.3 and does not, though the whole seconds differ by five in both. Exactly five
  // does not report either.
  for (const auto& absence : absences) {
    // The clock must be set before each change of focus, as no step runs between them and only the
    // wall clock tells how long the app was away.
    WallClock::Set(absence.left);
    Engine::Get().SetFocus(false);
    WallClock::Set(absence.back);
    Engine::Get().SetFocus(true);
    EXPECT_EQ(TakeCalls().size(), absence.reports ? 1u : 0u) << absence.back.SecondsSince(absence.left);
  }
}

TEST_F(StartUpTest, QueuedRemindersComeInAMinuteOnlyTheFirstTimeInDevelopment) {
  data.Write("build_setting.json", R"({"dev": true})");
  options.engine.device.locale = "es_ES";
  StartBare();
  LocalPushMsg::RegistMobileNotifications();
  const auto& queue = MobileNotificationRegister::Get().notificationMessageList;
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_NE(queue[0].title, queue[1].title);
  // Two registrations of two messages make four schedules. The clock starts at noon, so the first
  // pair comes at 12:01; the second pair has its ordinary times, 15:00 and midnight.
  MobileNotificationRegister::RegistMobileNotification();
  MobileNotificationRegister::RegistMobileNotification();
  EXPECT_THAT(TakeCalls("notifications.schedule channel:game_channel0"),
              ElementsAre(EndsWith("01 12:01:00+00:00"), EndsWith("01 12:01:00+00:00"),
                          EndsWith("01 15:00:00+00:00"), EndsWith("02 00:00:00+00:00")));
}

}  // namespace
