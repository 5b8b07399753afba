#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/facility.h"

enum class AdFormat { Interstitial, Rewarded, Banner };
NAME_ENUM(AdFormat, Interstitial, Rewarded, Banner);

// Its texts last only for the call.
struct MediationEvent {
  enum class Kind {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RewardReceived,
    RevenuePaid,
    Hidden
  };

  Kind kind;
  AdFormat format;
  std::string_view unitId;
  int errorCode = 0;

  // For RevenuePaid.
  std::string_view placement;
  std::string_view networkName;
  std::string_view networkPlacement;
  double revenue = 0;  // US dollars.
};
NAME_ENUM(MediationEvent::Kind, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived,
          RevenuePaid, Hidden);

// Loads and shows ads from whichever network bids best. Its events come on the main thread, on a later frame.
class MediationService : public Facility<MediationService> {
 public:
  struct Privacy {
    bool hasConsent;
    bool isAgeRestricted;
    bool hasOptedOutOfSale;
  };

  virtual void Init(std::string_view sdkKey) = 0;
  virtual void SetVerboseLogging(bool isOn) = 0;
  virtual void SetPrivacy(Privacy privacy) = 0;
  virtual void ShowDebugger() = 0;

  // Not for banners.
  virtual void Load(AdFormat format, std::string_view unitId) = 0;
  virtual bool IsReady(AdFormat format, std::string_view unitId) const = 0;
  virtual void Show(AdFormat format, std::string_view unitId, std::string_view placement) = 0;

  // Centred on the top or bottom edge. It loads by itself.
  virtual void CreateBanner(std::string_view unitId, bool isAtTop) = 0;
  virtual void ShowBanner(std::string_view unitId, Color background) = 0;
  virtual void HideBanner(std::string_view unitId) = 0;
  virtual void DestroyBanner(std::string_view unitId) = 0;

  Event<> initialized;
  Event<const MediationEvent&> adEvent;

 protected:
  ~MediationService() = default;
};
