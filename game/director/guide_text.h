#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Text;

// The guide's pulsing line on the HUD.
class GuideText : public Component {
 public:
  // Shows the localised text of this key.
  void Active(std::string_view id);
  void InActive();

  void Declare(Fields& f) override;
  void Validate() const override { Require(static_cast<bool>(_text), "needs a text"); }
  void OnCreate() override;
  void OnEnable() override { _tween.Play(); }
  void OnDisable() override { _tween.Pause(); }

 private:
  Ref<Text> _text;
  Tween _tween;
};
