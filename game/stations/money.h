#pragma once

#include <array>

#include "engine/assets/assets.h"
#include "game/stations/item.h"

class Model;
class ModelRenderer;

// One bundle of notes. It looks different while every price is doubled.
class Money : public Item {
 public:
  Money() { itemType = ItemType::Money; }

  void Declare(Fields& f) override;
  void OnEnable() override;

 private:
  Ref<ModelRenderer> _renderer;
  // Plain, and doubled.
  std::array<Asset<Model>, 2> _looks;
};
