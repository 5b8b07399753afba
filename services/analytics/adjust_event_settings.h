#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace Velquin::Core::AnalyticsV2 {

// The attribution service's event tokens, by what happened. Of two entries for the same thing the later
// counts, and an Unknown one never does. A token may be empty, and is then not sent.
class AdjustEventSettings {
 public:
  static constexpr std::string_view RESOURCE_PATH = "Velquin/AdjustEventSettings";

  enum class EFirstOpenStyle { Unknown, App, Shop, Shop_RewardedVideo };
  enum class ESpecificActionStyle { Unknown, Start, End, Allways };
  enum class ESpecificValueStyle {
    Unknown = 0,
    Level = 10,
    AdImpression_All = 20,
    AdImpression_Interstitial,
    AdImpression_RewardedVideo,
    AdImpression_Banner
  };

  // Without the asset, one that has no tokens.
  static Asset<AdjustEventSettings> Instance();

  std::optional<std::string> TryGetFirstOpenEventToken(EFirstOpenStyle style) const;
  std::optional<std::string> TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                      ESpecificActionStyle actionStyle, int value) const;

  void Declare(Fields& f);

 private:
  struct FirstOpenEventInfo {
    void Declare(Fields& f);

    EFirstOpenStyle style{};
    std::string token;
  };

  struct SpecificValueEventInfo {
    void Declare(Fields& f);

    ESpecificValueStyle valueStyle{};
    ESpecificActionStyle actionStyle{};
    int value = 0;
    std::string token;
  };

  std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
  std::vector<SpecificValueEventInfo> _specificValueEventInfos;
};

NAME_ENUM(AdjustEventSettings::EFirstOpenStyle, Unknown, App, Shop, Shop_RewardedVideo);
NAME_ENUM(AdjustEventSettings::ESpecificActionStyle, Unknown, Start, End, Allways);
NAME_ENUM(AdjustEventSettings::ESpecificValueStyle, Unknown, Level, AdImpression_All,
          AdImpression_Interstitial, AdImpression_RewardedVideo, AdImpression_Banner);

// An older form of the same, which the game does not use: tokens by names such as "level_1_end".
struct AdjustEvents {
  static Asset<AdjustEvents> singleton();
  void Read(const Data& data) { ReadField(data, tokens); }

  // By the number of impressions that each stands for.
  std::map<int, std::string> ImpressionTokenSet() const;

  std::map<std::string, std::string> tokens;
};

}  // namespace Velquin::Core::AnalyticsV2
