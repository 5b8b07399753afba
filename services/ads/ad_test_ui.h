#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

class Button;
class Text;

namespace Velquin::Ads {

// A development panel that drives the AdManager by hand and lists what came of it.
class AdTestUI : public Component {
 public:
  // Does nothing while one is open.
  static void Create();

  void OnShowBanner();
  void OnHideBanner();
  void OnShowInterstitial();
  void OnShowRewardVideo();
  void OnClearLog();
  void OnClose();
  void AppendLog(std::string_view line);

  void Declare(Fields& f) override;
  void Validate() const override { Require(static_cast<bool>(_log), "it needs a log"); }
  void OnStart() override;

 private:
  // Logs the call, and why it cannot be made if it cannot.
  bool Announce(std::string_view call, bool isReady, std::string_view whenNotReady);

  Ref<Text> _log;
  std::map<std::string, Ref<Button>> _buttons;  // By the handler's name.
};

}  // namespace Velquin::Ads
