#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

// Offers what the current cafe earned while the player was away: as it is, or doubled for a video.
// It covers everything else until it is claimed.
class OfflinePopup : public Component {
 public:
  void Open(int reward);
  void Close();

  void GetOfflineReward() { Claim(1); }
  void GetOfflineRewardAD();
  // Without the video, so no control may call it.
  void GetOfflineRewardADReward() { Claim(2); }

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

 private:
  void Claim(int rate);
  Routine WaitOfflineGetButton();

  Ref<Text> _offlineRewardText;
  Ref<Button> _offlineRewardGetButton;
  Ref<Button> _videoButton;
};
