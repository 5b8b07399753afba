#pragma once

#include <typeinfo>

#include "engine/core/fatal.h"

// Base of a service that exists once and is reached from anywhere through `T::Get()`.
// It is an ordinary member of its owner, so it starts afresh whenever the owner does.
template <class T>
class Facility {
 public:
  Facility(const Facility&) = delete;
  Facility& operator=(const Facility&) = delete;

  static bool Exists() { return _instance != nullptr; }

  static T& Get() {
    if (!_instance) Fatal("used while it does not exist", typeid(T));
    return static_cast<T&>(*_instance);
  }

 protected:
  Facility() {
    if (_instance) Fatal("exists twice", typeid(T));
    _instance = this;
  }
  ~Facility() { _instance = nullptr; }

 private:
  static inline Facility* _instance = nullptr;
};
