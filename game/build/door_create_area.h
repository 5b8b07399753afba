#pragma once

#include "game/build/build_zone.h"

// Opens a doorway: the door takes the place of what blocked it.
class DoorCreateArea : public PricedBuildZone {
 public:
  bool IsBuilt() const override { return door->IsActive(); }

  void Declare(Fields& f) override;
  void Validate() const override;

  Ref<Object> door;
  Ref<Object> block;

 private:
  void LayOutGauge() override;
  void OnPaid() override;
  void ShowBuilt() override;
  Vec3 BuildPosition() const override { return door->Position(); }
  bool DelaysCeremony() const override;

  bool _isRotateGauge = false;
};
