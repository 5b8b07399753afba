/*
 * Drives the ad code in simulated time and checks what callers are told, when the mixer is paused
 * and which calls reach the analytics, attribution and mediation backends. Tests choose how the
 * mediation service behaves (fail, stall or answer), start the services, ask for an ad and step
 * the clock. They then compare the answers and the recorded calls. Settings and behaviours are put
 * in place before the start, except where a test changes them midway on purpose.
 */
#include <filesystem>

#include "app/core/user.h"
#include "app/statics/remote_config.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_test_ui.h"
#include "services/ads/ads_helper.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/editor_adapter.h"
#include "tests/support/app_test.h"

namespace {

using namespace testing;
using namespace Velquin::Ads;
using Velquin::Core::User;

class AdsTest : public AppTest {
 protected:
  // Taps all widgets whose owner has this name. Finding none is silent, so a missed tap shows up
  // only in the checks that follow it.
  static void Tap(std::string_view name) {
    for (const Widget* widget : Scene::Get().FindAll<Widget>()) {
      if (widget->Owner().Name() != name) continue;
      Input::Press(0, widget->ScreenPosition());
      Input::Release(0, widget->ScreenPosition());
    }
  }

  // The event backend's actions for one ad format, with the code of each that has one.
  std::string TakeActions(const std::string& event) {
    // Reduces each call to its action word, the text between the prefix and the first comma. For a
    // failure it adds everything from the last colon, so "action:fail_load,...,fail_code:509"
    // becomes "fail_load:509". That relies on fail_code being the last field.
    std::string actions;
    const std::string prefix = fmt::format("event_analytics.{} action:", event);
    for (const std::string& call : TakeCalls(prefix)) {
      if (!actions.empty()) actions += ' ';
      actions += call.substr(prefix.size(), call.find(',') - prefix.size());
      if (call.find("fail_code") != std::string::npos) actions += call.substr(call.rfind(':'));
    }
    return actions;
  }
};

TEST_F(AdsTest, AVideoIsAnsweredOnceHoweverItEnds) {
  using enum ServiceBehaviour;
  // The seconds run from the request to the answer. Closing early gives 1.5 because the tap comes
  // after 1 s and the answer about half a second later; a load that fails or stalls is answered
  // after 5 s, a failed display at once.
  const struct {
    const char* name;
    DesktopOptions services;
    bool closesEarly;
    bool isRewarded;
    double seconds;
    const char* actions;
  } cases[] = {
      {"watched", {}, false, true, 3.5, "show show click click"},
      {"closed early", {}, true, false, 1.5, "show show fail_show:0"},
      {"no fill",
       {{{"mediation.load", Fail}}},
       false,
       false,
       5,
       "show fail_load:509 fail_show:0 fail_show:0"},
      {"display failure",
       {{{"mediation.show", Fail}}},
       false,
       false,
       0,
       "show show fail_show:508 fail_show:0"},
      {"time-out", {{{"mediation.load", Stall}}}, false, false, 5, "show fail_show:0 fail_show:0"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    options.desktop = expected.services;
    StartServices();
    // A list rather than a single bool, so that a second answer to the same request is noticed.
    std::vector<bool> answers;
    const double askedAt = Time::Now();
    AdsHelper::ShowRewardedVideoAds(AdsHelper::EPlacement::worker_speed,
                                    [&answers](bool paid) { answers.push_back(paid); });
    EXPECT_TRUE(Mixer::IsPaused());
    if (expected.closesEarly) {
      StepFor(1);
      Tap("CloseVideo");
    }
    ASSERT_TRUE(StepUntil([&answers] { return !answers.empty(); }));
    EXPECT_NEAR(Time::Now() - askedAt, expected.seconds, 0.1);
    EXPECT_FALSE(Mixer::IsPaused());
    EXPECT_EQ(TakeActions("ad_rewarded"), expected.actions);
    EXPECT_EQ(User::IsRewardShown(), expected.isRewarded);
    // Runs well past the 5 s wait, so a late time-out would add its answer before the count is
    // checked.
    StepFor(10);
    EXPECT_THAT(answers, ElementsAre(expected.isRewarded));
    EXPECT_EQ(Scene::Get().FindObject("PlaceholderVideo"), nullptr);
    // The cases share one data folder, so this file is removed before the next case starts.
    std::filesystem::remove(data.Path() + "/VQBzAGUAcgBEAGEAdABhAA==");
  }
}

TEST_F(AdsTest, AVideoCanBeAskedForFromTheAnswerToTheLast) {
  StartServices();
  int rewards = 0;
  AdsHelper::ShowRewardedVideoAds("first", [&rewards](bool paid) {
    rewards += paid;
    AdsHelper::ShowRewardedVideoAds("second", [&rewards](bool paidAgain) { rewards += paidAgain; });
  });
  // Two videos of about 3.5 s each need 7 s, so both fit into 8.
  StepFor(8);
  EXPECT_EQ(rewards, 2);
  EXPECT_FALSE(Mixer::IsPaused());
}

TEST_F(AdsTest, SomeRequestsAreAnsweredAtOnce) {
  const std::pair<const char*, std::optional<bool>> builds[] = {
      {"{}", std::nullopt}, {R"({"dev": true})", true}, {R"({"rewardedVideo_ios": ""})", false}};
  for (const auto& [settings, expected] : builds) {
    data.Write("build_setting.json", settings);
    StartServices();
    // The flag is set for all three builds, yet the first still gets no immediate answer: the flag
    // alone does not skip the video.
    AdsHelper::SetSkippedRewardedVideoAds(true);
    std::optional<bool> answer;
    AdsHelper::ShowRewardedVideoAds("offer", [&answer](bool paid) { answer = paid; });
    EXPECT_EQ(answer, expected) << settings;
    // "!expected" asks whether the optional is empty, not whether it holds false. The mixer is
    // therefore paused only for the build that is still waiting, and not for the one refused at
    // once.
    EXPECT_EQ(Mixer::IsPaused(), !expected) << settings;
  }
}

TEST_F(AdsTest, TheGateAdmitsInterstitialsByStageIntervalAndWindow) {
  data.Write("remote_config.json", R"({"IS_START_LV": 3, "IS_INTERVAL": 0, "IS_N_SECSHOW": "60;1"})");
  StartServices();
  AdManager::ShowInterstitialByCondition({}, "");
  // IS_ON is not in the config written above, and the trail of gate events ends at 2_ON. The
  // stage, time and window rules are tested once it is set to 1.
  EXPECT_THAT(TakeCalls(), ElementsAre(EndsWith("ADFN_ISC_S"), EndsWith("1_CHECK"), EndsWith("2_ON")));

  Velquin::Statics::DataBase::Get<Velquin::Statics::RemoteConfig>("IS_ON")->value = "1";
  EXPECT_FALSE(AdManager::CheckInterstitial(3)) << "five seconds have not passed since the start";
  StepFor(5);
  EXPECT_FALSE(AdManager::CheckInterstitial(2));
  // Asking uses up the allowance: with no time passing between the calls, two are admitted and the
  // third is refused.
  for (const bool passes : {true, true, false}) EXPECT_EQ(AdManager::CheckInterstitial(3), passes);

  // Moves beyond the 60 s window so that the gate can open again, then drops the calls made so
  // far.
  StepFor(62);
  TakeCalls();
  User::SetStage(3);
  bool isOver = false;
  AdManager::ShowInterstitialByCondition([&isOver] { isOver = true; }, "");
  ASSERT_TRUE(StepUntil([&isOver] { return isOver; }));
  // An admitted ad leaves twelve gate events, against three for the refusal at the start of the
  // test.
  EXPECT_THAT(TakeCalls("event_analytics"),
              AllOf(Contains(HasSubstr("ADFN_ISC_")).Times(12),
                    Contains(EndsWith("action:complete,placement:levelend,is_first:1"))));
  EXPECT_FALSE(AdManager::CheckInterstitial(3));
}

TEST_F(AdsTest, TheCoolDownAfterAnAdIsMeasuredToTheFractionOfASecond) {
  data.Write("remote_config.json",
             R"({"IS_ON": 1, "IS_START_LV": 0, "IS_INTERVAL": 0, "IS_N_SECSHOW": "60;1"})");
  StartServices();
  Log::Get().threshold = LogLevel::Info;  // The gate's reasons are debug lines.
  // Starting on a whole second fixes the fractions. The tap comes at 0.85 s and the check at about
  // 5.35 s, so subtracting whole seconds would give 5 and open the gate too early.
  WallClock::Set(DateTime::From(2026, 6, 1));
  AdsHelper::ShowRewardedVideoAds("offer", [](bool) {});
  StepFor(0.85f);
  Tap("CloseVideo");
  Step();

  StepFor(4.5f);
  EXPECT_FALSE(AdManager::CheckInterstitial(0)) << "the ad closed some 4.5 s ago, in an earlier whole second";
  EXPECT_THAT(logged, Contains(ContainsRegex(R"(timeSec: 4\.[0-9]+,  interval: 0$)")));
  // Brings the time since the ad to about 5.1 s, past the five seconds that apply even with
  // IS_INTERVAL at 0.
  StepFor(0.6f);
  EXPECT_TRUE(AdManager::CheckInterstitial(0));
}

TEST_F(AdsTest, FailedInterstitialLoadsBackOffUpToAMinute) {
  options.desktop.behaviours = {{"mediation.load", ServiceBehaviour::Fail}};
  StartServices();
  // Polls every quarter second for the next load request and gives up at 400 s, so a retry that
  // never comes fails the test instead of hanging it.
  const auto nextLoad = [this] {
    while (TakeCalls("mediation.load format:Interstitial").empty() && Time::Now() < 400) StepFor(0.25f);
    return Time::Now();
  };
  double last = nextLoad();
  for (const double wait : {4, 8, 16, 32, 64, 64}) {
    // nextLoad runs before exchange stores its result, so before gets the previous load's time and
    // last the new one. The wait doubles from 4 s and stays at 64.
    const double before = std::exchange(last, nextLoad());
    EXPECT_NEAR(last - before, wait, 0.6);
  }
}

TEST_F(AdsTest, AWaitingInterstitialIsShownWhenItLoadsOrGivenUp) {
  for (const bool loads : {true, false}) {
    options.desktop.behaviours = {{"mediation.load", ServiceBehaviour::Stall}};
    StartServices();
    // Switched after the start, so the services come up while loads still stall and the requests
    // below have to wait.
    if (loads) Switchboard::Get().SetBehaviour("mediation.load", ServiceBehaviour::Answer);
    std::vector<bool> answers;
    // The wait is 5 s, whatever is asked.
    for (int i = 0; i < 2; ++i)
      AdManager::ShowInterstitial([&answers](bool shown) { answers.push_back(shown); }, "", true, 30);
    // Two requests must yield a single answer. 12 s is past the 5 s wait but short of the 30 s
    // asked for, which shows that the argument does not lengthen it.
    StepFor(12);
    EXPECT_THAT(answers, ElementsAre(loads));
  }
}

TEST_F(AdsTest, ABannerShowsOnceItIsWantedAndLoaded) {
  StartServices();
  AdManager::LoadBanner(BannerPosiiton::BOTTOM);
  AdManager::ShowBanner();
  // Wanted but not yet loaded: nothing may be shown until time has passed.
  EXPECT_THAT(TakeCalls("mediation.show_banner"), IsEmpty());
  StepFor(1);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("event_analytics.ad_banner action:show,placement:moccaro-ios-banner,is_first:1",
                          StartsWith("mediation.show_banner")));
}

TEST_F(AdsTest, AnAppOpenAdReportsItsRevenueAndIsReplaced) {
  StartServices();
  AppOpenAdManager::Instance().ShowAdIfAvailable();
  Step();
  // Showing uses the ad up; a second later another one has loaded in its place.
  EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
  EXPECT_THAT(
      TakeCalls("attribution"),
      ElementsAre(EndsWith("admob_sdk,revenue:0,currency:USD,network:ADMOB,unit:,placement:APP_OPEN")));
  StepFor(1);
  EXPECT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
}

TEST_F(AdsTest, TheTestPanelDrivesWhicheverAdapterIsInstalled) {
  StartBare();
  // StartBare is used so that the test can install its own adapter, which is done before the panel
  // is created.
  AdManager::Init(std::make_unique<Adapter::EditorAdapter>());
  Spawn(R"({"App": {}})");
  AdTestUI::Create();
  Step();
  Tap("ShowVideo");
  StepFor(1.2f);
  EXPECT_EQ(Scene::Get().FindObject("AdTestUI")->FindBelow<Text>()->GetText(),
            "\nAdManager.ShowRewardedVideo\nAdManager.ShowRewardedVideo.onComplete : REWARED");
  Tap("ShowInterstitial");
  Tap("Close");
  StepFor(2);
  EXPECT_EQ(Scene::Get().Find<AdTestUI>(), nullptr);
}

}  // namespace
