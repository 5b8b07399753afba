#pragma once

#include "engine/core/callback.h"
#include "engine/core/facility.h"

// A social network's SDK, which only counts launches.
class SocialService : public Facility<SocialService> {
 public:
  virtual void Init(const Action& done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTracking(bool isEnabled) = 0;

 protected:
  ~SocialService() = default;
};
