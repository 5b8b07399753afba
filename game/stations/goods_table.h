#pragma once

#include "engine/scene/object.h"
#include "game/stations/item_type.h"

class Customer;
class MoneyArea;

struct StageGoods {
  void Declare(Fields& f);

  GoodsType goodsType = GoodsType::Doughnut;
  // The base price is drawn from `minPrice` up to but excluding `maxPrice`.
  int minPrice = 0;
  int maxPrice = 0;
};

// Sells one article to each customer who stops by on the way out. It needs no stock and no staff.
class GoodsTable : public Component {
 public:
  // The article flies to the customer, and is paid for when it lands.
  void PickupGoods(Customer& customer);

  // Where the customer stands, and where the article starts its flight.
  Object& CustomerTargtet() const { return *_customerTargtet; }
  Object& ItemParent() const { return *_itemParent; }

  void Declare(Fields& f) override;
  void Validate() const override;

  StageGoods goods;
  Ref<MoneyArea> moneyArea;

 private:
  int DrawPrice(bool isVIP) const;

  Ref<Object> _customerTargtet;
  Ref<Object> _itemParent;
};
