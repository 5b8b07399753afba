/*
 * Loads the build's settings on first use and keeps them for later calls. The packaged asset is
 * copied, the optional local JSON file is laid over the copy, and the result is stored; the ad
 * getters then choose between two of its members by platform.
 */
#include "app/core/build_setting.h"

#include "engine/assets/assets.h"
#include "engine/core/device.h"
#include "engine/storage/files.h"

namespace Velquin::BuildTools {
namespace {

using Values = BuildSetting::Values;

void LayLocalFileOver(Values& values) {
  const std::string path = Device::Get().dataFolder + "/build_setting.json";
  const std::optional<std::string> text = ReadFile(path);
  // The file is optional; without it the asset's values stand.
  if (!text) return;
  // An optional lets the document be built inside the try block and used after it. Only parsing is
  // covered there, so an error from ReadField keeps its own message.
  std::optional<Document> document;
  try {
    document.emplace(path, *text);
  } catch (const LoadError&) {
    // The parser's own message quotes the text, which may be a secret.
    throw LoadError(path + ": not valid JSON");
  }
  ReadField(document->Root(), values);
}

// Takes pointers to members, so the settings are looked up, and loaded if need be, in this one
// place.
const std::string& ForPlatform(std::string Values::*android, std::string Values::*other) {
  return BuildSetting::singleton().*(Device::Get().platform == PlatformKind::Android ? android : other);
}

}  // namespace

// The strings are the keys in the stored data and differ from some member names, as
// "appopen_ads_aos" does from appOpenAos. A member can be renamed freely, but a key only together
// with the data.
void Values::Declare(Fields& f) {
  f("dev", dev);
  f("code", code);
  f("adjust", adjust);
  f("adjust_secret", adjustSecret);
  f("apple_store_id", appleStoreId);
  f("slack", slack);
  f("interstitial_aos", interstitialAos);
  f("banner_aos", bannerAos);
  f("rewardedVideo_aos", rewardedVideoAos);
  f("appopen_ads_aos", appOpenAos);
  f("appopen_ads_ios", appOpenIos);
  f("interstitial_ios", interstitialIos);
  f("banner_ios", bannerIos);
  f("rewardedVideo_ios", rewardedVideoIos);
  f("partnerLogo", partnerLogo);
  f("isOnDebugLogAtReleaseMode", isOnDebugLogAtReleaseMode);
  f("version", version);
  f("productName", productName);
  f("tableServer", tableServer);
  f("chatServer", chatServer);
  f("chatToken", chatToken);
  f("mediationKey", mediationKey);
}

const Values& BuildSetting::singleton() {
  std::optional<Values>& loaded = Get()._values;
  if (!loaded) {
    // Works on a copy, so the overlay does not alter the loaded asset.
    Values values = *Assets::Get().Load<Values>("Velquin/BuildSetting");
    LayLocalFileOver(values);
    // Stored only after both steps succeed: if either throws, nothing is kept and the next call
    // tries again. Once set, it is not assigned again, so the references handed out stay valid.
    loaded = std::move(values);
  }
  return *loaded;
}

const std::string& BuildSetting::INTERSTITIAL_AD_ID() {
  return ForPlatform(&Values::interstitialAos, &Values::interstitialIos);
}

const std::string& BuildSetting::BANNER_AD_ID() {
  return ForPlatform(&Values::bannerAos, &Values::bannerIos);
}

const std::string& BuildSetting::REWARDED_AD_ID() {
  return ForPlatform(&Values::rewardedVideoAos, &Values::rewardedVideoIos);
}

const std::string& BuildSetting::APPOPEN_AD_ID() {
  return ForPlatform(&Values::appOpenAos, &Values::appOpenIos);
}

}  // namespace Velquin::BuildTools
