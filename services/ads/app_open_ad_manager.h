#pragma once

#include "platform/app_open_ads.h"

namespace Velquin::Ads {

// Holds one app-open ad at most. A failed load is not tried again.
class AppOpenAdManager : public Facility<AppOpenAdManager> {
 public:
  AppOpenAdManager() = default;
  static AppOpenAdManager& Instance() { return Get(); }

  bool IsAdAvailable() const { return _ad != nullptr; }
  void LoadAd();
  // Afterwards it loads the next.
  void ShowAdIfAvailable();

 private:
  void Replace();

  std::unique_ptr<AppOpenAd> _ad;
  bool _isShowingAd = false;
};

}  // namespace Velquin::Ads
