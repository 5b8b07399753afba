#pragma once

#include "engine/scene/scene.h"

// Base of a service that stands once in the game scene. `T` is the deriving class.
template <class T, class Base = Component>
class Singleton : public Base {
 public:
  // Searches the active objects only while it has none; null if the scene has none either.
  static T* Instance() {
    if (!_instance) _instance = Scene::Get().Find<T>();
    return _instance;
  }

 private:
  static inline Ref<T> _instance;
};
