#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

// The development build's four buttons. In any other its object hides itself.
class CheatKeys : public Component {
 public:
  void WriteInterstitialCount() const;

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnStart() override { WriteInterstitialCount(); }

 private:
  Ref<Button> _money;
  Ref<Button> _skipVideos;
  Ref<Button> _nextStage;
  Ref<Button> _interstitial;
  Ref<Text> _interstitialText;
};
