#pragma once

#include "game/build/build_zone.h"

class Node;

// Builds the station of one slot, for the first of its costs.
class CreateArea : public BuildZone {
 public:
  bool IsBuilt() const override;

  void Declare(Fields& f) override;
  void Validate() const override;

 private:
  std::span<const CostItem> Price() const override;
  void LayOutGauge() override;
  void OnPaid() override;
  void ShowBuilt() override;
  Vec3 BuildPosition() const override;
  void OnCameraArrival() override;
  void OnRestoredAsBuilt() override;
  void OfferUpgrade();

  Ref<Node> _node;
  int _createGrade = 0;
  bool _isHorizontalType = true;
  bool _isHorizontalTypeTemp = false;
};
