/*
 * Turns a passing customer into one sale: a pooled article is priced, flown to the customer and
 * paid for on landing. The price is fixed before the flight, and the landing callback carries it
 * along with the customer and the article.
 */
#include "game/stations/goods_table.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "game/characters/customer.h"
#include "game/characters/player.h"
#include "game/pads/money_area.h"
#include "game/stations/cafe.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/prices.h"

void StageGoods::Declare(Fields& f) {
  f("goodsType", goodsType);
  f("minPrice", minPrice);
  f("maxPrice", maxPrice);
}

void GoodsTable::Declare(Fields& f) {
  f("goods", goods);
  f("moneyArea", moneyArea);
  f("customerTargtet", _customerTargtet);
  f("itemParent", _itemParent);
}

void GoodsTable::Validate() const {
  Require(moneyArea && _customerTargtet && _itemParent, "needs moneyArea, customerTargtet and itemParent");
  Require(goods.goodsType != GoodsType::Total, "needs a kind of goods");
}

int GoodsTable::DrawPrice(bool isVIP) const {
  const int64_t base = Random::Range(goods.minPrice, goods.maxPrice);
  // With a PriceUp of 5, a base of 10 and a TableBonus of 2, BoostedPrice receives 35. The 64-bit
  // sum saturates instead of overflowing.
  const int64_t price = BoostedPrice(Saturated(Barista().PriceUp() + base * (TableBonus() + 1)));
  return Saturated(isVIP ? price * 2 : price);
}

void GoodsTable::PickupGoods(Customer& customer) {
  const int price = DrawPrice(customer.isVIP);
  Goods& article = Pools().PopFromPool(goods.goodsType);
  article.Owner().SetPosition(_itemParent->Position());
  // If the article is disabled in the air, this never runs and nothing is paid.
  article.FlyTo(customer.ItemParent().Position(), [this, &customer, &article, price] {
    customer.Hold(article);
    moneyArea->Owner().SetActive(true);
    moneyArea->AddMoneyCount(price);
  });
}
