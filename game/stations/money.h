#pragma once

#include <array>

#include "engine/render/model_renderer.h"
#include "game/stations/item.h"

// One bundle of notes. It looks different while every price is doubled.
class Money : public Item {
 public:
  Money() { itemType = ItemType::Money; }

  void Declare(Fields& f) override;
  void OnEnable() override;

 private:
  Ref<ModelRenderer> _renderer;
  // Plain, and doubled.
  std::array<Material, 2> _moneyMaterials;
};
