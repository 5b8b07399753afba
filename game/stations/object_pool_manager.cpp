/*
 * Hands out pooled objects by kind and takes them back. Each PopFromPool overload picks the pool
 * whose index is the kind's value, and Pop takes an object from it, places it if a position is
 * given, and activates it. Where a component is wanted, As then looks it up on that object.
 * OnCreate publishes the manager and sets up the pools, so it must run before Pools() is used.
 */
#include "game/stations/object_pool_manager.h"

#include "engine/assets/fields.h"
#include "game/characters/car.h"
#include "game/characters/customer.h"
#include "game/director/singletons.h"
#include "game/stations/item.h"

namespace {

// The position is set before activation, so the object's enable steps already see where it will
// stand. Without a position it is activated where it is.
Object& Pop(ObjectPool& pool, std::optional<Vec3> position = {}) {
  Object& object = pool.Take();
  if (position) object.SetPosition(*position);
  object.SetActive(true);
  return object;
}

// The pooled object must carry a T, since the result of the lookup is dereferenced at once.
template <class T>
T& As(Object& object) {
  return *Ref<T>(object.Find<T>());
}

}  // namespace

template <class Kind>
void ObjectPoolManager::Family<Kind>::Declare(Fields& f) {
  f("parent", parent);
  // The enumerators' names are the keys, so renaming a kind also changes the key its pool is read
  // from.
  for (size_t i = 0; i < pools.size(); ++i) f(ToString(static_cast<Kind>(i)), pools[i]);
}

void ObjectPoolManager::Declare(Fields& f) {
  f("items", _items);
  f("goods", _goods);
  f("particles", _particles);
  f("uiEffects", _uiEffects);
  f("cars", _cars);
  f("vipCars", _vipCars);
  f("customers", _customers);
  f("vipCustomers", _vipCustomers);
  f("garbage", _garbage);
}

void ObjectPoolManager::OnCreate() {
  Singletons::objectPoolManager = Instance();
  Initialize();
}

void ObjectPoolManager::Initialize() {
  // Each family is a different type, so a generic lambda folded over the arguments stands in for a
  // loop.
  const auto initialize = [this](auto&... families) {
    const auto one = [this](auto& family) {
      for (ObjectPool& pool : family.pools) pool.Initialize(family.parent ? *family.parent : Owner());
    };
    (one(families), ...);
  };
  initialize(_items, _goods, _particles, _uiEffects, _cars, _vipCars, _customers, _vipCustomers, _garbage);
}

void ObjectPoolManager::PushAll() {
  // Spans let arrays of different lengths share one list. A new family is swept only if it is
  // added here.
  const std::span<ObjectPool> swept[] = {_items.pools,        _goods.pools,   _particles.pools,
                                         _cars.pools,         _vipCars.pools, _customers.pools,
                                         _vipCustomers.pools, _garbage.pools};
  for (const std::span<ObjectPool> pools : swept) {
    for (ObjectPool& pool : pools) pool.ReturnAll();
  }
}

Item& ObjectPoolManager::PopFromPool(ItemType type) { return As<Item>(Pop(PoolOf(type))); }

Goods& ObjectPoolManager::PopFromPool(GoodsType type) { return As<Goods>(Pop(PoolOf(type))); }

Object& ObjectPoolManager::PopFromPool(ParticleType type, Vec3 position) {
  return Pop(PoolOf(type), position);
}

Object& ObjectPoolManager::PopFromPool(UIEffectType type, Vec3 position) {
  return Pop(PoolOf(type), position);
}

Car& ObjectPoolManager::PopFromPool(CarType type, Vec3 position) {
  return As<Car>(Pop(PoolOf(type), position));
}

Car& ObjectPoolManager::PopFromPool(CarVIPType type, Vec3 position) {
  return As<Car>(Pop(PoolOf(type), position));
}

Customer& ObjectPoolManager::PopFromPool(CustomerType type, Vec3 position) {
  return As<Customer>(Pop(PoolOf(type), position));
}

Customer& ObjectPoolManager::PopFromPool(CustomerVIPType type, Vec3 position) {
  return As<Customer>(Pop(PoolOf(type), position));
}

Garbage& ObjectPoolManager::PopFromPool(GarbageType type, Vec3 position) {
  return As<Garbage>(Pop(PoolOf(type), position));
}

ObjectPoolManager& Pools() { return *Singletons::objectPoolManager; }
