#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/stations/order.h"

class Item;
class SalePoint;
struct OrderBalloon;

// A pooled customer or car: its place in a queue, its order and what that costs.
// Enabling it joins the shortest queue and disabling it leaves.
class Guest : public Component {
 public:
  // Draws its order and price, unless it has ordered, and writes the balloon.
  void FoodOrderSet();
  // Writes the balloon above it, or hides it if there is no order.
  void FoodOrderUI() const;
  virtual const OrderBalloon& Balloon() const = 0;

  // What a sale asks of it: where to aim an item, to take it when it lands, and to go once it has paid.
  virtual Vec3 Expect(Item& item) = 0;
  virtual void Receive(Item& item, bool completesOrder) = 0;
  virtual void Depart() = 0;

  // -1 once it has left its queue.
  int PlaceInQueue() const;
  void LeaveQueue() const;
  virtual bool HasSomewhereToGo() const = 0;
  virtual void ReturnToPool() = 0;

  void Declare(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<SalePoint> targetCounter;
  // The waypoint of its path that it reached last.
  int wavepointIndex = 0;
  // Along the path, in units a second.
  float speed = 0;
  bool isVIP = false;
  Order foodOrder;
  // In money units.
  int foodPrice = 0;
  std::vector<Ref<Object>> waitBalloon;

 protected:
  // Adds the line and its price. A VIP pays more, and its whole line is rounded up at once.
  void OrderDrinks(ItemType type, int count, int unitPrice);

  // A VIP's looks, by the cafe's decoration.
  std::vector<Ref<Object>> _skins;

 private:
  virtual SalePoint* ChooseCounter() const = 0;
  virtual void DrawOrder() = 0;
  void DecorationChange() const;
};
