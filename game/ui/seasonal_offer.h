#pragma once

#include "engine/scene/component.h"
#include "game/ui/number_text.h"

class Button;

// Offers the current cafe its winter decoration for a video, until a deadline. That has passed, so nothing
// calls SetChrismasSkinButton and the button stays hidden.
class SeasonalOffer : public Component {
 public:
  // "1d 0h", "23h59m" or "1:5".
  static TextBuilder CountdownText(int64_t seconds);

  // Shows the HUD button if this cafe has a decoration that it is not wearing.
  void SetChrismasSkinButton();
  void ChristmasDecorationUIOpen();
  void ChristmasDecorationUIClose();
  void ChristmasDecorationAD();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

 private:
  // Keeps `shown` up until the deadline, or until something else hides it.
  static Routine CountDown(Object& shown, Text& text);
  void Grant();

  Ref<Button> _christmasSkinADButton;
  Ref<Text> _christmasSkinADTimeText;
  Ref<Object> _christmasSkinADUI;
  Ref<Text> _christmasSkinADUITimeText;
  Ref<Button> _watchButton;
  Ref<Button> _closeButton;
};
