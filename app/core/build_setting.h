#pragma once

#include <optional>
#include <string>

#include "engine/core/facility.h"

class Fields;

namespace Velquin::BuildTools {

// The settings of this build: the asset Velquin/BuildSetting, with build_setting.json of the data folder laid
// over it. That file is how a developer turns on a development build and supplies the secrets, which ship
// empty.
class BuildSetting : public Facility<BuildSetting> {
 public:
  struct Values {
    void Declare(Fields& f);

    bool dev = false;
    std::string code;
    std::string adjust;
    std::string adjustSecret;
    std::string appleStoreId;
    std::string slack;
    std::string interstitialAos;
    std::string bannerAos;
    std::string rewardedVideoAos;
    std::string appOpenAos;
    std::string appOpenIos;
    std::string interstitialIos;
    std::string bannerIos;
    std::string rewardedVideoIos;
    std::string partnerLogo;
    bool isOnDebugLogAtReleaseMode = false;

    std::string version;
    std::string productName;
    std::string tableServer;
    std::string chatServer;
    std::string chatToken;
    std::string mediationKey;
  };

  BuildSetting() = default;

  // Loads them on first use. Throws a LoadError when they are missing or wrong.
  static const Values& singleton();

  static bool IS_DEV() { return singleton().dev; }
  // False until something else has loaded the settings.
  static bool IS_ON_DEBUGLOG_AT_RELEASEMODE() {
    return Get()._values && singleton().isOnDebugLogAtReleaseMode;
  }
  static const std::string& Version() { return singleton().version; }
  static const std::string& ProductName() { return singleton().productName; }
  static const std::string& CODE() { return singleton().code; }
  static const std::string& APPLE_STORE_ID() { return singleton().appleStoreId; }
  // The path of a sprite; empty in a build without a partner.
  static const std::string& PartnerLogo() { return singleton().partnerLogo; }

  // The address of the remote data tables.
  static std::string FIREBASE_URL() { return singleton().tableServer + "/statics"; }

  // The chat channel for error reports; empty for none.
  static const std::string& SLACK() { return singleton().slack; }
  static const std::string& ChatServer() { return singleton().chatServer; }

  // Secrets.
  static const std::string& MediationKey() { return singleton().mediationKey; }
  static const std::string& ChatToken() { return singleton().chatToken; }
  static const std::string& ADJUST_KEY() { return singleton().adjust; }
  static const std::string& ADJUST_SECRET() { return singleton().adjustSecret; }

  // Android's on Android, and the iOS one everywhere else.
  static const std::string& INTERSTITIAL_AD_ID();
  static const std::string& BANNER_AD_ID();
  static const std::string& REWARDED_AD_ID();
  static const std::string& APPOPEN_AD_ID();

 private:
  std::optional<Values> _values;
};

}  // namespace Velquin::BuildTools

using Velquin::BuildTools::BuildSetting;
