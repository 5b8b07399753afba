#pragma once

#include "engine/assets/assets.h"
#include "engine/tween/tween.h"
#include "game/build/pay_zone.h"

class Image;
class Node;
class Sprite;

// Raises a station's grade: for its price, or now and then for a video.
class UpgradeArea : public PayZone {
 public:
  UpgradeArea();

  // Asks the price of the next grade, or hides when there is none.
  void PriceSetting();
  void SetPrice(const ItemCounts& cost) override;
  // None leaves that icon as it is.
  void SetSprite(const Asset<Sprite>& sprite1, const Asset<Sprite>& sprite2);
  // The price is paid but the station has not been raised yet. A save must count that grade.
  bool IsGradeInTheAir() const;

  // In ad mode standing on it takes no money, but charges for 2 s and then shows a video.
  bool IsADArea() const { return _isADArea; }
  void SetADArea(bool isOn);
  // Ad mode for this long, and then for as long as the barista stays on it.
  Routine OfferVideo(float seconds);
  void ChangeADArea();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::span<const CostItem> Price() const override;
  void SetUp() override { PriceSetting(); }
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
  void OnPaid() override;
  void OnGaugeFull() override { Upgrade(); }

  int Grade() const;
  void Upgrade();
  void PlayUpgradeEffect() const;
  void OfferNextGrade();

  void Charge();
  void Reward();
  void ShowVideo();
  Routine ChangeADAreaCoroutine();

  Ref<Node> _node;
  Ref<Object> _costObject;
  Ref<Object> _adObject;
  Ref<Object> _adSlide;
  Ref<Image> _upgradeIconRenderer;
  Ref<Image> _upgradeIconRenderer2;

  // The grade that the price on show leads up from.
  int _pricedGrade = 0;
  bool _isADArea = false;
  // A charge has completed and not yet been rewarded.
  bool _adCharge = false;
  Tween _charging;
};
