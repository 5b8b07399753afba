#pragma once

#include "game/director/singleton.h"
#include "game/stations/item_type.h"

class Car;
class Customer;
class SalePoint;

// Brings a guest at fixed intervals while some queue has room. Now and then it is a VIP: that chance drops to
// nothing after each one, and climbs back by a point with every other guest.
class GuestSpawner : public Component {
 public:
  // The first guest comes as soon as a counter stands.
  void SpawnStart();
  void SpawnStop();

  void OnFrame() override;

 protected:
  // The current cafe's.
  struct Settings {
    float spawnTime;
    int maxQueue;
    float vipRate;
    int normalKinds;
    int vipKinds;
  };

 private:
  virtual Settings CurrentSettings() const = 0;
  virtual const SalePoint* BestCounter() const = 0;
  // `kind` indexes the cafe's list of normal or of VIP kinds.
  virtual void Spawn(bool isVIP, int kind) = 0;

  Routine SpawnStartCoroutine();
  void SpawnNext(const Settings& settings);

  float _countdownTimer = 0;
  bool _spawnEnable = false;
  // Percent.
  float _vipRate = 0;
};

class CustomerSpawner : public Singleton<CustomerSpawner, GuestSpawner> {
 public:
  Customer& SpawnCustomer(CustomerType type);
  Customer& SpawnCustomerVIP(CustomerVIPType type);

  void Declare(Fields& f) override;
  void OnCreate() override;

  // From one place in the queue to the next.
  float customerSize = 1.2f;

 private:
  Settings CurrentSettings() const override;
  const SalePoint* BestCounter() const override;
  void Spawn(bool isVIP, int kind) override;
};

class DriveCarSpawner : public Singleton<DriveCarSpawner, GuestSpawner> {
 public:
  Car& SpawnCar(CarType type);
  Car& SpawnCarVIP(CarVIPType type);

  void Declare(Fields& f) override;
  void OnCreate() override;

  float carSize = 3.5f;

 private:
  Settings CurrentSettings() const override;
  const SalePoint* BestCounter() const override;
  void Spawn(bool isVIP, int kind) override;
};
