/*
 * Stands in for the ad networks on the desktop. Each request goes through Ask, whose outcome
 * decides which event or handler the game hears, so failures can be played through as well as
 * successes. Mediation keeps one piece of state, the set of formats with an ad ready: Load fills
 * it and Show empties it.
 */
#include "platform/desktop/desktop_ads.h"

#include "platform/desktop/placeholder_video.h"

namespace {

using Kind = MediationEvent::Kind;

constexpr double kSecondsToLoad = 0.2;
constexpr int kInternalError = 508;
constexpr int kNoFill = 509;
constexpr int kOffline = 520;
constexpr std::string_view kNetwork = "placeholder";

}  // namespace

void DesktopMediation::Init(std::string_view /*sdkKey*/) {
  Ask("init", {}, [this](Outcome outcome) {
    // On any other outcome nothing is raised, so listeners simply keep waiting.
    if (outcome == Outcome::Done) initialized.Raise();
  });
}

void DesktopMediation::SetPrivacy(Privacy privacy) {
  Record("privacy", {{"consent", privacy.hasConsent},
                     {"age_restricted", privacy.isAgeRestricted},
                     {"opted_out_of_sale", privacy.hasOptedOutOfSale}});
}

void DesktopMediation::Load(AdFormat format, std::string_view unitId) {
  // The unit is copied into a string, because the view may be gone when the answer comes.
  const auto answer = [this, ad = Ad{format, std::string(unitId)}](Outcome outcome) {
    if (outcome != Outcome::Done)
      return Report(Kind::LoadFailed, ad, outcome == Outcome::Failed ? kNoFill : kOffline);
    // Readiness is kept by format and not by unit, so two loads of one format still allow one
    // showing.
    _ready.insert(ad.format);
    Report(Kind::Loaded, ad);
  };
  Ask("load", {{"format", ToString(format)}, {"unit", unitId}}, answer, kSecondsToLoad);
}

void DesktopMediation::Show(AdFormat format, std::string_view unitId, std::string_view placement) {
  // The ad is used up at the call and not at the answer, so IsReady is false at once. A second
  // Show without a new Load reports DisplayFailed.
  const bool wasReady = _ready.erase(format) > 0;
  const auto answer = [this, wasReady,
                       ad = Ad{format, std::string(unitId), std::string(placement)}](Outcome outcome) {
    wasReady&& outcome == Outcome::Done ? Display(ad) : Report(Kind::DisplayFailed, ad, kInternalError);
  };
  Ask("show", {{"format", ToString(format)}, {"unit", unitId}, {"placement", placement}}, answer);
}

void DesktopMediation::CreateBanner(std::string_view unitId, bool isAtTop) {
  Record("create_banner", {{"unit", unitId}, {"top", isAtTop}});
  Load(AdFormat::Banner, unitId);
}

void DesktopMediation::Display(const Ad& ad) {
  PlaceholderVideo::Show([this, ad](bool wasWatched) {
    // The reward is reported before Hidden, so a listener that settles up on Hidden already knows
    // of it. A video that was not watched, or another format, gives Hidden alone.
    if (wasWatched && ad.format == AdFormat::Rewarded) Report(Kind::RewardReceived, ad);
    Report(Kind::Hidden, ad);
  });
  Report(Kind::Displayed, ad);
  Report(Kind::RevenuePaid, ad);
}

void DesktopMediation::Report(Kind kind, const Ad& ad, int errorCode) {
  adEvent.Raise({kind, ad.format, ad.unitId, errorCode, ad.placement, kNetwork, ToString(ad.format)});
}

class DesktopAppOpenAds::Ad final : public AppOpenAd {
 public:
  // The ad keeps a reference to its service, which must therefore outlive it.
  explicit Ad(const DesktopAppOpenAds& service) : _service(service) {}

  void Show(Handlers handlers) override {
    // The handlers move into the callback and the ad itself is not captured, so the callback can
    // go on to the next handler after one has dropped the ad.
    _service.Ask("show", {}, [handlers = std::move(handlers)](Outcome outcome) {
      if (outcome != Outcome::Done) return handlers.failedToPresent("the service failed");
      handlers.presented();
      handlers.impressionRecorded();
      handlers.paid("USD", 0);
      handlers.dismissed();
    });
  }

 private:
  const DesktopAppOpenAds& _service;
};

void DesktopAppOpenAds::LoadPortrait(std::string_view unitId, Answer answer) {
  // Whether there is a unit is noted now, since the view may not last until the answer. An empty
  // unit gets "no ad unit" even when the outcome is Done.
  const auto deliver = [this, hasUnit = !unitId.empty(), answer = std::move(answer)](Outcome outcome) {
    if (hasUnit && outcome == Outcome::Done) return answer(std::make_unique<Ad>(*this), {});
    answer(nullptr, hasUnit ? "no fill" : "no ad unit");
  };
  Ask("load", {{"unit", unitId}}, deliver, kSecondsToLoad);
}
