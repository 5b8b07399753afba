#pragma once

#include "game/build/build_zone.h"

// The floor of a room whose panel is open while the barista is inside. Its object needs a TriggerVolume.
class UpgradeRoom : public Component {
 public:
  Object& ThisTransform() const { return Owner(); }
  virtual void OpenPanel() = 0;
  virtual void ClosePanel() = 0;

  void OnTriggerEnter(Object& other) override;
  void OnTriggerExit(Object& other) override;
};

class PlayerUpgradeArea : public UpgradeRoom {
 public:
  void OpenPanel() override;
  void ClosePanel() override;
};

class HRUpgradeArea : public UpgradeRoom {
 public:
  void OpenPanel() override;
  void ClosePanel() override;
};

// Builds a room and opens its panel. It lies inside the room, so that walking out closes the panel again.
class RoomZone : public PricedBuildZone {
 public:
  RoomZone();
  bool IsBuilt() const override { return Room()->Owner().IsActive(); }

  void Validate() const override;

 protected:
  virtual UpgradeRoom* Room() const = 0;

 private:
  void ShowBuilt() override { Room()->Owner().SetActive(true); }
  Vec3 BuildPosition() const override { return Room()->ThisTransform().Position(); }
  void OnCameraArrival() override;
};

class PlayerUpgradeAreaOpenArea : public RoomZone {
 public:
  void Declare(Fields& f) override;

  Ref<PlayerUpgradeArea> playerUpgradeArea;

 private:
  UpgradeRoom* Room() const override { return playerUpgradeArea; }
  void OnPaid() override;
};

class HRUpgradeAreaOpenArea : public RoomZone {
 public:
  void Declare(Fields& f) override;

  Ref<HRUpgradeArea> hrUpgradeArea;

 private:
  UpgradeRoom* Room() const override { return hrUpgradeArea; }
  void OnPaid() override;
};
