/*
 * Looks up attribution event tokens in settings that are loaded as assets. Both kinds of settings
 * are fetched through LoadOrEmpty, so a caller gets an object to search even when the asset is
 * missing. The lookups in AdjustEventSettings give nullopt when no entry fits.
 */
#include "services/analytics/adjust_event_settings.h"

#include <fmt/core.h>

#include <algorithm>

namespace Velquin::Core::AnalyticsV2 {
namespace {

// Falls back to a default-built T, so the result can be dereferenced without a check.
template <class T>
Asset<T> LoadOrEmpty(std::string_view path) {
  const Asset<T> asset = Assets::Get().TryLoad<T>(path);
  return asset ? asset : Asset<T>(std::make_shared<const T>());
}

// Searches from the back, so with the tokens "a" and then "b" for the same thing the result is
// "b". An entry with an empty token gives an empty string, not nullopt.
std::optional<std::string> LastToken(const auto& infos, auto matches) {
  const auto found = std::find_if(infos.rbegin(), infos.rend(), matches);
  return found == infos.rend() ? std::nullopt : std::optional(found->token);
}

}  // namespace

Asset<AdjustEventSettings> AdjustEventSettings::Instance() {
  return LoadOrEmpty<AdjustEventSettings>(RESOURCE_PATH);
}

std::optional<std::string> AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style) const {
  if (style == EFirstOpenStyle::Unknown) return std::nullopt;
  return LastToken(_firstOpenEventInfos,
                   [style](const FirstOpenEventInfo& info) { return info.style == style; });
}

std::optional<std::string> AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                                         ESpecificActionStyle actionStyle,
                                                                         int value) const {
  if (valueStyle == ESpecificValueStyle::Unknown || actionStyle == ESpecificActionStyle::Unknown)
    return std::nullopt;
  // The value is compared for equality and is not a threshold: with entries for 3 and 5, asking
  // for 4 finds nothing.
  return LastToken(_specificValueEventInfos, [=](const SpecificValueEventInfo& info) {
    return info.valueStyle == valueStyle && info.actionStyle == actionStyle && info.value == value;
  });
}

void AdjustEventSettings::Declare(Fields& f) {
  f("firstOpenEventInfos", _firstOpenEventInfos);
  f("specificValueEventInfos", _specificValueEventInfos);
}

void AdjustEventSettings::FirstOpenEventInfo::Declare(Fields& f) {
  f("style", style);
  f("token", token);
}

void AdjustEventSettings::SpecificValueEventInfo::Declare(Fields& f) {
  f("valueStyle", valueStyle);
  f("actionStyle", actionStyle);
  f("value", value);
  f("token", token);
}

Asset<AdjustEvents> AdjustEvents::singleton() { return LoadOrEmpty<AdjustEvents>("Velquin/AdjustEvents"); }

std::map<int, std::string> AdjustEvents::ImpressionTokenSet() const {
  std::map<int, std::string> byCount;
  // Each count listed gets an entry, an empty string when its token is missing. The count 10 is
  // looked up as "ad_impression_10".
  for (const int count : {1, 3, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}) {
    const auto token = tokens.find(fmt::format("ad_impression_{}", count));
    byCount[count] = token == tokens.end() ? "" : token->second;
  }
  return byCount;
}

}  // namespace Velquin::Core::AnalyticsV2
