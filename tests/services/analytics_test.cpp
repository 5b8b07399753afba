/*
 * Raises events through AnalyticsSender, AnalyticsHelper and the game's AnalyticsManager, and
 * compares the exact lines that reach the game_analytics, event_analytics and attribution
 * backends. One event may fan out to several of them, in a fixed order. Other tests restart the
 * services over the same data folder, or repeat calls, to check what is remembered: the first
 * open, the impression count and the tutorial steps already sent.
 */
#include "app/core/user.h"
#include "engine/storage/preferences.h"
#include "game/director/analytics_manager.h"
#include "services/analytics/adjust_event_settings.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/dummy_handlers.h"
#include "tests/support/app_test.h"

namespace {

using namespace testing;
using namespace Velquin::Core::AnalyticsV2;
using Sender = AnalyticsSender;

using AnalyticsTest = AppTest;

TEST_F(AnalyticsTest, EachEventReachesItsBackendsInOrder) {
  StartServices();
  // The services start once for the whole table, so the order of the cases matters. The rewarded
  // Show has is_first:1 and the Complete after it is_first:0, and the impression count read at the
  // end comes from that one Show.
  const std::pair<void (*)(), Lines> cases[] = {
      {[] {
         // The step is passed last but lands in the middle of the id, between category and action.
         Sender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Open, "Step01");
       },
       {"game_analytics.design id:Tutorial:Step01:Open"}},
      {[] {
         Sender::DesignEvent().SendEvent({"a", "b", "c"}, 0.5f);
       },
       {"game_analytics.design id:a:b:c,value:0.5"}},
      {[] {
         // Parameters are written by type, text first, then whole numbers, then decimals. A count
         // of 0 is still sent.
         Sender::CustomEvent().Send("sip",
                                    {{{"empty", ""}, {"cup", "tall"}}, {{"count", 0}}, {{"heat", 1.5}}});
       },
       {"event_analytics.sip cup:tall,count:0,heat:1.5"}},
      {[] { AnalyticsHelper::SendUpgradeEvent(AnalyticsHelper::EUpgradeType::Player_Capcarity, 40); },
       {"game_analytics.resource "
        "flow:Sink,currency:gold,amount:40,item_type:upgrade,item_id:Player_Capcarity",
        "event_analytics.spend_virtual_currency "
        "virtual_currency_name:gold,value:40,placement:upgrade,item_name:Player_Capcarity"}},
      {[] { Sender::MobileNotificationEvent().Send("open", ""); },
       {"event_analytics.notification action:open,placement:"}},

      {[] { Sender::AdsRewardedVideoEvent().Show("p"); },
       {"event_analytics.ad_rewarded action:show,placement:p,is_first:1",
        "game_analytics.ad action:Show,format:Rewarded,sdk:applovin,placement:p,milliseconds:0",
        "attribution.event event:evt-ads-1", "attribution.event event:evt-videos-1"}},
      {[] { Sender::AdsRewardedVideoEvent().Complete("p"); },
       {"event_analytics.ad_rewarded action:click,placement:p,is_first:0",
        "game_analytics.ad action:RewardReceived,format:Rewarded,sdk:applovin,placement:p"}},
      {[] {
         // The same code goes out in two forms: game_analytics gets 509 as the reason NoFill,
         // event_analytics gets the bare number.
         Sender::AdsInterstitialEvent().FailedToShow("p", {EErrorFromType::MaxSdk, 509});
       },
       {"game_analytics.ad action:FailedShow,format:Interstitial,sdk:applovin,placement:p,reason:NoFill",
        "event_analytics.ad_interstitial action:fail_show,placement:p,fail_platform:MaxSdk,fail_code:509"}},
      {[] {
         // The fourth field, np, is sent as ad_format, while p appears as the placement in the
         // attribution line alone. The first argument, u, is in neither line.
         Sender::AdsBannerEvent().RevenuePaid("u", {"net", "unit", "p", "np", 0.25});
       },
       {"event_analytics.ad_impression "
        "ad_platform:applovin,ad_source:net,ad_unit_name:unit,ad_format:np,currency:USD,value:0.25,revenue:0."
        "25",
        "attribution.ad_revenue "
        "source:applovin_max_sdk,revenue:0.25,currency:USD,network:net,unit:unit,placement:p"}},

      {[] { Sender::StageEvent().StartStage({.stageId = 1}); },
       {"game_analytics.progression status:Start,id:stage_1",
        "event_analytics.level_start stage_id:stage_001", "attribution.event event:evt-level-1-start",
        "game_analytics.design id:Tutorial:FirstOpen:Start"}},
      {[] { Sender::StageEvent().CompleteStage({.stageId = 1}, 9); },
       {"game_analytics.progression status:Complete,id:stage_1,score:9",
        "event_analytics.level_end success:1,fail:0,stage_id:stage_001,timespent:0",
        "attribution.event event:evt-level-1-end", "game_analytics.design id:Tutorial:Level001:End"}},
      {[] {
         // Each backend line has its own spelling of the same stage: town_2 in the progression id,
         // town_002 padded to three digits for event_analytics, and town002 without the underscore
         // in the design id.
         Sender::StageEvent().StartStage({"town", 2, "shop", 1, "rush"});
       },
       {"game_analytics.progression status:Start,id:town_2:shop_1:rush",
        "event_analytics.level_start world_id:town_002,stage_id:shop_001,stage_state:rush",
        "game_analytics.design id:Tutorial:town002_shop001_rush:Start"}},
      {[] { Sender::StageEvent().FailStage({.worldId = 1, .stageId = 7}); },
       {"game_analytics.progression status:Fail,id:world_1:stage_7",
        "event_analytics.level_end success:0,fail:1,world_id:world_001,stage_id:stage_007"}},
  };
  for (const auto& [raise, calls] : cases) {
    raise();
    // Taking the calls also clears them, so each case is compared with its own lines alone. The
    // comparison covers order and count, and an extra call fails it.
    EXPECT_EQ(TakeCalls(), calls);
  }
  // After a restart the count must still be 1, so it has to have been saved.
  StartBare();
  EXPECT_EQ(Velquin::Core::User::RvImpressionCount(), 1);
}

TEST_F(AnalyticsTest, UserPropertiesFollowByTypeAndKeepTheirPlaces) {
  StartServices();
  // Properties are kept apart by type, so b exists three times: as text, as a whole number and as
  // a decimal. Setting the text b again replaces "old" with "new" but keeps its place ahead of a.
  // The event then lists text first, then 2, then 0.5.
  Sender::AddUserProperty("b", 0.5);
  Sender::AddUserProperty("b", 2);
  for (const char* key : {"b", "a", "gone"}) Sender::AddUserProperty(key, "old");
  Sender::AddUserProperty("b", "new");
  Sender::RemoveUserProperty("gone", "");
  Sender::CustomEvent().Send("sip");
  EXPECT_THAT(TakeCalls(), ElementsAre("event_analytics.sip b:new,a:old,b:2,b:0.5"));
}

TEST_F(AnalyticsTest, TheFirstOpenIsSentOnceAndAnUpdateMakesAPlayerOld) {
  const std::pair<const char*, const char*> launches[] = {
      {"1.0.0", "NEW"}, {"1.0.0", "NEW"}, {"1.1.0", "OLD"}, {"1.1.0", "OLD"}};
  // The launches share one data folder, so each sees what earlier ones saved. The loop must take
  // launch by reference: the check below compares its address with the start of the array to
  // recognise the first launch, and a copy would never match.
  for (const auto& launch : launches) {
    // Doubled braces come out of fmt::format as single ones, giving {"version": "1.0.0"}.
    data.Write("build_setting.json", fmt::format(R"({{"version": "{}"}})", launch.first));
    StartBare();
    Sender::FunnelEvent();
    Sender::Init();
    EXPECT_THAT(TakeCalls(),
                AllOf(Contains(fmt::format("game_analytics.dimension01 value:{}", launch.second)).Times(1),
                      Contains("attribution.event event:evt-first-open").Times(&launch == launches ? 1 : 0)));
  }
}

TEST_F(AnalyticsTest, TheLastKnownTokenCounts) {
  using Tokens = AdjustEventSettings;
  resources.Write("Velquin/AdjustEventSettings.json", R"({
      "firstOpenEventInfos": [{"style": "App", "token": "old"}, {"style": "App", "token": "new"}],
      "specificValueEventInfos": [{"valueStyle": "Level", "value": 5, "token": "never"}]})");
  StartBare();
  // Two entries have the style App, and the later one wins.
  EXPECT_EQ(Tokens::Instance()->TryGetFirstOpenEventToken(Tokens::EFirstOpenStyle::App), "new");
  // The Level entry for 5 is in the file with a token, yet this lookup is expected to find
  // nothing.
  EXPECT_FALSE(Tokens::Instance()->TryGetSpecificEventToken(Tokens::ESpecificValueStyle::Level, {}, 5));
  EXPECT_EQ(AdjustEvents::singleton()->ImpressionTokenSet().at(1), "evt-ads-1");
}

TEST_F(AnalyticsTest, ADelegatorIsLiveOnlyBetweenInitAndRelease) {
  struct Watched : Delegator::FunnelEventDelegator {
    void TryAddDummyHandler() override { Add<Handlers::FunnelEventHandler_Dummy>(); }
  } delegator;
  // The empty braces pass the enums' zero values, which appear in the log as Tutorial and Start.
  const auto send = [&delegator](const char* step) { delegator.SendFunnelEvent({}, {}, step); };
  StartBare();
  // Sent before Init, this event is dropped rather than queued: it does not turn up once the
  // delegator is live.
  send("early");
  delegator.Init();
  // A second Init must not add a second handler, or "live" would be recorded twice.
  delegator.Init();
  send("live");
  delegator.Release();
  send("late");
  EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("live")));
  EXPECT_THAT(logged, ElementsAre(EndsWith("Tutorial:live:Start")));
}

TEST_F(AnalyticsTest, TheTutorialsOnceStepsAreSentOncePerInstallationAndAFalseFlagDoesNotCount) {
  StartServices();
  AnalyticsManager& funnel = Scene::Get().Create("Funnel").Add<AnalyticsManager>();
  // The key exists but holds false. CreateTable5 must still send its step, so the stored value
  // decides and not the presence of the key.
  Preferences::SetBool("AnalyticsCreateTable5", false);
  // The first pass sends all three steps, the second just the Start of EnterStage, since OpenStage
  // and CreateTable5 remember that they were sent. Stage numbers count from 0 here and from 1 in
  // the ids, so 1 becomes Stage2.
  for (int i = 0; i < 2; ++i) {
    funnel.OpenStage(1);
    funnel.EnterStage(1);
    funnel.CreateTable5();
  }
  EXPECT_THAT(TakeCalls("game_analytics.design"),
              ElementsAre("game_analytics.design id:Tutorial:Stage2:Open",
                          "game_analytics.design id:Tutorial:Stage2:Start",
                          "game_analytics.design id:Tutorial:Step13:Open",
                          "game_analytics.design id:Tutorial:Stage2:Start"));
  // These two flags are what held back the repeats; they are stored under the step's own key.
  EXPECT_TRUE(Preferences::GetBool("Stage2") && Preferences::GetBool("AnalyticsCreateTable5"));
}

}  // namespace
