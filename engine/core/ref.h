#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/fatal.h"

// Anything that a Ref can point at: objects and components. Main thread only.
class Entity {
 public:
  // A slot of the entity table, and which of that slot's tenants is meant. The default names nothing.
  struct Id {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const Id&) const = default;
  };

  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  Id GetId() const { return _id; }

  static Entity* Lookup(Id id) {
    if (id.generation == 0) return nullptr;
    const Slot& slot = _slots[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
  }

 protected:
  Entity();

 private:
  struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 1;
  };

  // Outlives every engine, so that even a Ref from an earlier one is harmless.
  static std::vector<Slot> _slots;
  static std::vector<uint32_t> _freeSlots;

  Id _id;
};

// A weak reference that is used like a pointer and reads as null once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : _id(target ? target->GetId() : Entity::Id{}) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : _id(other.GetId()) {}

  T* Get() const { return static_cast<T*>(Entity::Lookup(_id)); }
  Entity::Id GetId() const { return _id; }

  operator T*() const { return Get(); }
  explicit operator bool() const { return Entity::Lookup(_id) != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) Fatal("an empty reference was followed", typeid(T));
    return *target;
  }

 private:
  Entity::Id _id;
};
