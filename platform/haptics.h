#pragma once

#include "engine/core/facility.h"

// The phone's vibration motor.
class HapticService : public Facility<HapticService> {
 public:
  virtual void Init() = 0;
  // Cheap enough to call many times a second.
  virtual void LightTap() = 0;

 protected:
  ~HapticService() = default;
};
