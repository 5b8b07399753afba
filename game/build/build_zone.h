#pragma once

#include <optional>

#include "game/build/pay_zone.h"
#include "game/director/tutorial.h"

class AnalyticsManager;
class Animator;

// A pad that is paid once, for something that then stands in its place.
class BuildZone : public PayZone {
 public:
  // What it builds is there, so the pad has gone or is about to.
  virtual bool IsBuilt() const = 0;
  bool StartsBuilt() const { return _isCreated; }

  void SetPrice(const ItemCounts& cost) override;

  void Declare(Fields& f) override;
  void OnFrame() override;
  void OnTriggerEnter(Object& other) override;

 protected:
  // Where a gauge bar starts, which way it grows and how far.
  struct GaugeLayout {
    Vec3 position;
    float roll;
    float height;
  };
  static constexpr float kLongGaugeHeight = 4;
  static constexpr GaugeLayout kUpward{{0, -0.5f, 0}, 0, kGaugeHeight};
  static constexpr GaugeLayout kSideways{{-0.5f, 0, 0}, -90, kGaugeHeight};
  static constexpr GaugeLayout kLongUpward{{0, -1.3f, 0}, 0, kLongGaugeHeight};
  static constexpr GaugeLayout kLongSideways{{-1.3f, 0, 0}, -90, kLongGaugeHeight};

  // Makes what it builds active, without any ceremony.
  virtual void ShowBuilt() = 0;
  // Where the puff goes up and the camera looks.
  virtual Vec3 BuildPosition() const { return thisTransform().Position(); }
  virtual void OnCameraArrival() {}
  // Whether the build's sound and puff wait for the camera to arrive.
  virtual bool DelaysCeremony() const { return false; }
  virtual void OnRestoredAsBuilt() {}
  virtual void LayOutGauge() {}

  void SetUp() override;
  void Apply(const GaugeLayout& layout);
  // If the tutorial is waiting for this: ends that step and reports it. The build then shows the next.
  void EndStep(TutorialStep step, void (AnalyticsManager::*report)());

  Ref<Animator> _appearAnimator;

 private:
  void OnGaugeFull() override;
  void Celebrate() const;
  void Build(bool isAnimated);

  bool _isCreated = false;
  std::optional<TutorialStep> _endedStep;
};

// A build zone whose price is its own, not a station's.
class PricedBuildZone : public BuildZone {
 public:
  void Declare(Fields& f) override;
  void Validate() const override;

 protected:
  std::span<const CostItem> Price() const override { return _createCost.cost; }

 private:
  CostData _createCost;
};
