/*
 * Works out order prices and the table bonus from the barista, the game's settings and the stage.
 */
#include "game/stations/prices.h"

#include "foundation/util/my_math.h"
#include "game/characters/player.h"
#include "game/stations/cafe.h"

int UnitPrice(const StageItem& line, int bonusWeight) {
  const int64_t bonus = int64_t{Barista().PriceUp()} + Game().coffeePriceOffset;
  return Saturated(std::max<int64_t>(line.itemPrice + bonusWeight * bonus, 1));
}

int BoostedPrice(int price) {
  return MyMath::Math::CeilToInt(Game().PlayerPriceUpBoost() * static_cast<float>(price));
}

int TableBonus() {
  const int tables = Game().ActiveTableCount();
  // Four or five tables add one share, six add two. Without the guard, fewer than two would give
  // -1.
  return tables < 2 ? 0 : CurStage().coffeeOrderCountPerTable * (tables / 2 - 1);
}
