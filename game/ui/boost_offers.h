#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/director/boosts.h"
#include "game/director/registries.h"
#include "game/pads/boost_area.h"
#include "services/ads/ads_helper.h"

class BoostPicture;
class BoostTimer;
class Button;
class Text;

// The popup of one kind of boost pad. Watching its video ends the offer, whether or not that pays out.
class FloorOffer : public Component {
 public:
  void Open(BoostArea& pad);
  // The pads count down again, and the wait for the next one starts over.
  void Close();
  void Watch();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  // While it is open, a change of language writes its words again.
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Registry<BoostArea>& Pads() const;
  void Write(const BoostArea& pad) const;
  void WriteBoost(const BoostArea& pad) const;
  void Grant(const BoostArea& pad) const;
  void End();

  BoostAreaType _kind = BoostAreaType::MoneyBoost;
  AdsHelper::EPlacement _placement = AdsHelper::EPlacement::Unknown;
  Ref<Button> _videoButton;
  Ref<Button> _closeButton;
  // The amount of money, or the boost's percentage.
  Ref<Text> _text;

  // For the two timed boosts.
  Ref<Text> _timeText;
  Ref<BoostPicture> _picture;
  Ref<BoostTimer> _timer;
  // By decoration.
  std::vector<Ref<Object>> _backgrounds;

  Ref<BoostArea> _pad;
};

// The HUD's button for one boost, which goes straight to the video. It stays if that does not pay out.
class HudOffer : public Component {
 public:
  BoostKind Kind() const { return _kind; }
  // The boost always starts at level 0; a level that its table does not have is refused.
  void Open(int level);

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

 private:
  BoostKind _kind = BoostKind::PlayerPriceUp;
  AdsHelper::EPlacement _placement = AdsHelper::EPlacement::Unknown;
  Ref<BoostTimer> _timer;
};
