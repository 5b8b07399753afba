#pragma once

#include <array>
#include <span>

#include "game/director/singleton.h"
#include "game/stations/item_type.h"
#include "game/stations/object_pool.h"

class Car;
class Customer;
class Garbage;
class Goods;
class Item;

// Owns everything that comes and goes during play. Taking an object activates it and returning it
// deactivates it, so its enable and disable steps run inside these calls.
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
 public:
  // It stands where it was last returned, for the caller to place.
  Item& PopFromPool(ItemType type);
  Goods& PopFromPool(GoodsType type);

  Object& PopFromPool(ParticleType type, Vec3 position);
  Object& PopFromPool(UIEffectType type, Vec3 position);
  Car& PopFromPool(CarType type, Vec3 position);
  Car& PopFromPool(CarVIPType type, Vec3 position);
  Customer& PopFromPool(CustomerType type, Vec3 position);
  Customer& PopFromPool(CustomerVIPType type, Vec3 position);
  Garbage& PopFromPool(GarbageType type, Vec3 position);

  void PushToPool(auto type, Object& object) { PoolOf(type).Return(object); }
  // Takes everything back but the UI effects, which return themselves.
  void PushAll();
  // The object stays as it is, and the pool forgets it.
  void DestoryPool(auto type, const Object& object) { PoolOf(type).Forget(object); }

  void Initialize();
  // Sets every pool up again; what was handed out is forgotten.
  void Init() { Initialize(); }
  void UnInit() {}

  // Each is indexed by kind.
  std::span<const ObjectPool> ItemObjectPool() const { return _items.pools; }
  std::span<const ObjectPool> GoodsObjectPool() const { return _goods.pools; }
  std::span<const ObjectPool> ParticleObjectPool() const { return _particles.pools; }
  std::span<const ObjectPool> UiEffectObjectPool() const { return _uiEffects.pools; }
  std::span<const ObjectPool> CarObjectPool() const { return _cars.pools; }
  std::span<const ObjectPool> CarVIPObjectPool() const { return _vipCars.pools; }
  std::span<const ObjectPool> CustomerObjectPool() const { return _customers.pools; }
  std::span<const ObjectPool> CustomerVIPObjectPool() const { return _vipCustomers.pools; }
  std::span<const ObjectPool> GarbageObjectPool() const { return _garbage.pools; }

  void Declare(Fields& f) override;
  void OnCreate() override;

 private:
  // The pools of one enumeration, which a file lists by the kinds' names.
  template <class Kind>
  struct Family {
    void Declare(Fields& f);

    Ref<Object> parent;  // The manager's own object unless set.
    std::array<ObjectPool, static_cast<size_t>(Kind::Total)> pools;
  };

  ObjectPool& PoolOf(ItemType type) { return _items.pools.at(static_cast<size_t>(type)); }
  ObjectPool& PoolOf(GoodsType type) { return _goods.pools.at(static_cast<size_t>(type)); }
  ObjectPool& PoolOf(ParticleType type) { return _particles.pools.at(static_cast<size_t>(type)); }
  ObjectPool& PoolOf(UIEffectType type) { return _uiEffects.pools.at(static_cast<size_t>(type)); }
  ObjectPool& PoolOf(CarType type) { return _cars.pools.at(static_cast<size_t>(type)); }
  ObjectPool& PoolOf(CarVIPType type) { return _vipCars.pools.at(static_cast<size_t>(type)); }
  ObjectPool& PoolOf(CustomerType type) { return _customers.pools.at(static_cast<size_t>(type)); }
  ObjectPool& PoolOf(CustomerVIPType type) { return _vipCustomers.pools.at(static_cast<size_t>(type)); }
  ObjectPool& PoolOf(GarbageType type) { return _garbage.pools.at(static_cast<size_t>(type)); }

  Family<ItemType> _items;
  Family<GoodsType> _goods;
  Family<ParticleType> _particles;
  Family<UIEffectType> _uiEffects;
  Family<CarType> _cars;
  Family<CarVIPType> _vipCars;
  Family<CustomerType> _customers;
  Family<CustomerVIPType> _vipCustomers;
  Family<GarbageType> _garbage;
};

// The game scene's pools. They must come before their users in the scene file.
ObjectPoolManager& Pools();
