#pragma once

#include <set>

#include "platform/app_open_ads.h"
#include "platform/desktop/desktop_service.h"
#include "platform/mediation.h"

// A video or an interstitial is a PlaceholderVideo; a banner is only journalled. A load that is told to fail
// finds no fill, and one that times out finds the device offline.
class DesktopMediation final : public MediationService, private DesktopService {
 public:
  DesktopMediation() : DesktopService("mediation") {}

  void Init(std::string_view sdkKey) override;
  void SetVerboseLogging(bool isOn) override { Record("verbose_logging", {{"on", isOn}}); }
  void SetPrivacy(Privacy privacy) override;
  void ShowDebugger() override { Record("show_debugger"); }

  void Load(AdFormat format, std::string_view unitId) override;
  bool IsReady(AdFormat format, std::string_view /*unitId*/) const override {
    return _ready.contains(format);
  }
  void Show(AdFormat format, std::string_view unitId, std::string_view placement) override;

  void CreateBanner(std::string_view unitId, bool isAtTop) override;
  void ShowBanner(std::string_view unitId, Color /*background*/) override {
    Record("show_banner", {{"unit", unitId}});
  }
  void HideBanner(std::string_view unitId) override { Record("hide_banner", {{"unit", unitId}}); }
  void DestroyBanner(std::string_view unitId) override { Record("destroy_banner", {{"unit", unitId}}); }

 private:
  struct Ad {
    AdFormat format;
    std::string unitId;
    std::string placement;
  };

  void Display(const Ad& ad);
  void Report(MediationEvent::Kind kind, const Ad& ad, int errorCode = 0);

  std::set<AdFormat> _ready;
};

// Its ads have no picture: one is presented and dismissed within a frame.
class DesktopAppOpenAds final : public AppOpenAdService, private DesktopService {
 public:
  DesktopAppOpenAds() : DesktopService("app_open_ads") {}

  void LoadPortrait(std::string_view unitId, Answer answer) override;

 private:
  class Ad;
};
