/*
 * Runs the splash as one coroutine, from the logos through the gauge to the final event and its
 * own destruction. FillGauge first waits for the application to initialize, then loads the next
 * scene and keeps the gauge moving until the timer runs out. Both of its loops draw on the same
 * timer, which RunGauge counts down and turns into a width.
 */
#include "app/core/loader.h"

#include <algorithm>
#include <cmath>

#include "app/core/ads_and_analytics.h"
#include "app/core/app.h"
#include "app/core/build_setting.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace Velquin::Core {
namespace {

constexpr float kLogoSeconds = 1;
constexpr float kGaugeSeconds = 5;
constexpr float kRunOutSpeed = 5;
constexpr float kEmptyGaugeWidth = 15;
constexpr size_t kTouchesForTestPanel = 3;

// The image may be absent, but the sprite is dereferenced for its size and must be loaded.
void ShowAtItsOwnSize(Image* image, const Asset<Sprite>& sprite) {
  if (!image) return;
  image->sprite = sprite;
  if (auto* widget = image->Owner().Find<Widget>()) widget->size = sprite->Size();
}

}  // namespace

void Loader::LogoInfo::Declare(Fields& f) {
  f("animator", animator);
  f("mainLogo", mainLogo);
  f("subLogos", subLogos);
}

void Loader::LogoGroup::Declare(Fields& f) {
  f("canvasGroup", canvasGroup);
  f("velquin", velquin);
  f("partner", partner);
}

void Loader::LogoGroup::SetShown(bool isShown) const {
  canvasGroup->Owner().SetActive(isShown);
  canvasGroup->alpha = isShown ? 1 : 0;
}

void Loader::Declare(Fields& f) {
  f("loadingGauge", _loadingGauge);
  f("bar", _bar);
  f("loadingMessage", _loadingMessage);
  f("loadingMessageSprites", _loadingMessageSprites);
  f("logoVelquinOnly", _logoVelquinOnly);
  f("logoWithParnter", _logoWithParnter);
}

void Loader::Validate() const {
  Require(_loadingGauge && _bar && _loadingMessage, "it needs a gauge, a bar and a message");
  Require(_logoVelquinOnly.canvasGroup && _logoWithParnter.canvasGroup, "it needs both logo groups");
}

void Loader::OnFrame() {
  if (Input::Touches().size() >= kTouchesForTestPanel && BuildSetting::IS_DEV())
    AdsAndAnalytics::Get().OpenAdTestPanel();
}

Routine Loader::Start() {
  Scene::Get().KeepAcrossLoads(Owner());
  _loadingTimer = kGaugeSeconds;
  // Taken before the first RunGauge, which overwrites the width; the full width could not be
  // recovered afterwards.
  _fullGauge = _loadingGauge->size;
  co_await PlayLogos(ShowLogos());
  ShowBar();
  co_await FillGauge();

  // The flag is cleared after the event, so a subscriber that calls IsDone while it is being
  // notified still gets false.
  OnLoadComplete().Raise();
  OnLoadComplete().Clear();
  Shared::Get().isLoading = false;
  Owner().Destroy();
}

const Loader::LogoGroup& Loader::ShowLogos() const {
  const bool hasPartner = !BuildSetting::PartnerLogo().empty();
  _logoVelquinOnly.SetShown(!hasPartner);
  _logoWithParnter.SetShown(hasPartner);
  if (!hasPartner) return _logoVelquinOnly;
  // A logo that is missing must not keep the game from starting.
  if (const auto logo = Assets::Get().TryLoad<Sprite>(BuildSetting::PartnerLogo())) {
    ShowAtItsOwnSize(_logoWithParnter.partner.mainLogo, logo);
    for (Image* image : _logoWithParnter.partner.subLogos) ShowAtItsOwnSize(image, logo);
  } else {
    Log::Error("The partner's logo {} is missing.", BuildSetting::PartnerLogo());
  }
  return _logoWithParnter;
}

// The reference is used across suspensions, so it must outlive them; ShowLogos returns one of the
// loader's own members.
Routine Loader::PlayLogos(const LogoGroup& logos) {
  co_await NextFrame();
  if (logos.velquin.animator) logos.velquin.animator->Play("Logo");
  if (logos.partner.animator) logos.partner.animator->Play("Logo");
  co_await Seconds(kLogoSeconds);
  for (float progress = 0; progress <= 1;) {
    progress += Time::Delta();
    // The last step can pass 1, and max keeps alpha from going negative. With frames of 0.3 s,
    // progress runs 0.3, 0.6, 0.9, 1.2 and alpha ends at 0 instead of -0.2.
    logos.canvasGroup->alpha = std::max(1 - progress, 0.0f);
    co_await NextFrame();
  }
}

void Loader::ShowBar() const {
  _bar->SetActive(true);
  const int count = static_cast<int>(_loadingMessageSprites.size());
  _loadingMessage->sprite = count > 0 ? _loadingMessageSprites[Random::Range(0, count)] : nullptr;
  // With no sprites to choose from, the message is hidden rather than shown without a picture.
  _loadingMessage->Owner().SetActive(_loadingMessage->sprite != nullptr);
}

Routine Loader::FillGauge() {
  // This wait has no limit. If it uses up the five seconds, the gauge stays full and the wait for
  // ads below is skipped.
  while (!App::IsInitialized()) {
    RunGauge(Time::Delta());
    co_await NextFrame();
  }
  Scene::Get().Load(NextSceneIdx);

  // The first ads are waited for only as long as the gauge has room.
  const AdsAndAnalytics& ads = AdsAndAnalytics::Get();
  while (_loadingTimer > 0) {
    const bool haveAdsArrived = ads.IsAppOpenAdAvailable() && ads.IsInterstitialReady();
    // Once both ads are ready the rest of the gauge runs five times as fast: 3 s left take about
    // 0.6 s.
    RunGauge(haveAdsArrived ? kRunOutSpeed * Time::Delta() : Time::Delta());
    co_await NextFrame();
  }
  co_await NextFrame();
}

void Loader::RunGauge(float seconds) {
  _loadingTimer -= seconds;
  const float progress = std::clamp(1 - _loadingTimer / kGaugeSeconds, 0.0f, 1.0f);
  // With 2.5 s left progress is 0.5, so a full width of 415 gives 15 + 0.5 * 400 = 215. The clamp
  // holds the width at its full value once the timer is below zero.
  _loadingGauge->size.x = std::lerp(kEmptyGaugeWidth, _fullGauge.x, progress);
}

}  // namespace Velquin::Core
