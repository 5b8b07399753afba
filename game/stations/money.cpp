/*
 * Chooses a bundle's material on enabling, given a game manager and a renderer: the second when
 * PriceDouble is at least 2, else the first.
 */
#include "game/stations/money.h"

#include "engine/assets/fields.h"
#include "game/director/game_manager.h"

void Money::Declare(Fields& f) {
  Item::Declare(f);
  f("renderer", _renderer);
  f("moneyMaterials", _moneyMaterials);
}

void Money::OnEnable() {
  if (!Singletons::gameManager || !_renderer) return;
  _renderer->SetMaterial(_moneyMaterials[GameManager::PriceDouble() >= 2 ? 1 : 0]);
}
