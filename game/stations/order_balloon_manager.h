#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "game/director/singleton.h"

class Order;
class Text;
class Widget;
struct SpriteSet;

// A speech balloon that lists an order. It stays where it was put.
struct OrderBalloon {
  void Declare(Fields& f);

  void SetShown(bool isShown) const { object->SetActive(isShown); }
  bool IsShown() const { return object->IsActive(); }
  // An icon and a count on each line. An icon's index is its kind's value less `iconShift`.
  void Write(const Order& order, int iconShift) const;

  Ref<Object> object;
  Ref<Text> text;
  // Optional. It grows by a line's height for each line after the first.
  Ref<Widget> frame;
  float oneLineHeight = 0;
};

// The cafe's one balloon of each kind: the customer's order, the car's order, and "no seat".
class OrderBalloonManager : public Singleton<OrderBalloonManager> {
 public:
  // Each cafe has its own icon set, with its drink at 1 and its package at 2.
  static int IconShift(int stageIndex) { return stageIndex == 0 ? 0 : 2 * stageIndex + 1; }
  void ChangeSpriteAsset(int stageIndex);

  const OrderBalloon& CustomerOrder() const { return _customerOrder; }
  const OrderBalloon& CarOrder() const { return _carOrder; }
  // Puts it above whoever stands at `position` and writes the order, without showing it.
  void SetOrder(const OrderBalloon& balloon, Vec3 position, const Order& order) const;

  // The same for each of the two, by name.
  void SetCustomerOrder(Vec3 position, const Order& order) const {
    SetOrder(_customerOrder, position, order);
  }
  void SetCustomerOrderText(const Order& order) const;
  void ActiveCustomerOrder() const { _customerOrder.SetShown(true); }
  void InActiveCustomerOrder() const { _customerOrder.SetShown(false); }
  bool IsActiveCustomerOrderBalloon() const { return _customerOrder.IsShown(); }
  void SetCarOrder(Vec3 position, const Order& order) const { SetOrder(_carOrder, position, order); }
  void SetCarOrderText(const Order& order) const;
  void ActiveCarOrder() const { _carOrder.SetShown(true); }
  void InActiveCarOrder() const { _carOrder.SetShown(false); }
  bool IsActiveCarOrderBalloon() const { return _carOrder.IsShown(); }
  void ActiveNoSeatBalloon(Vec3 position) const;
  void InActiveNoSeatBalloon() const;

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

 private:
  Routine ShowForOneFrame();

  OrderBalloon _customerOrder;
  OrderBalloon _carOrder;
  std::vector<Ref<Object>> _noSeat;
  std::vector<Asset<SpriteSet>> _stageSpriteAssets;
  Vec3 _localPosition{0, 2.92f, 0};
};
