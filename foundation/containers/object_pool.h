#pragma once

#include "engine/scene/scene.h"
#include "foundation/containers/pool_base.h"

namespace Velquin::Util {

// A pool of copies of a component's object. What it hands out is as it was returned: the caller activates it.
template <class T>
class ObjectPool final : public PoolBase<Ref<T>> {
 public:
  ObjectPool(T* origin, typename PoolBase<Ref<T>>::Generator generator, int capacity)
      : PoolBase<Ref<T>>(origin, std::move(generator), Terminator) {
    this->Fill(capacity);
  }

  ObjectPool(T* origin, Object* initParent, std::function<void(T&)> initializer, int capacity)
      : ObjectPool(
            origin,
            [parent = Ref(initParent), initializer](Ref<T> source) -> Ref<T> {
              T* copy =
                  source ? Scene::Get().Instantiate(source->Owner(), parent).template Find<T>() : nullptr;
              if (copy && initializer) initializer(*copy);
              return copy;
            },
            capacity) {}

  ObjectPool(T* origin, Object* initParent, int capacity) : ObjectPool(origin, initParent, {}, capacity) {}

  static void Terminator(Ref<T> item) {
    if (item) item->Owner().Destroy();
  }

  // Whether an object that comes back is deactivated.
  bool InactiveObject = true;

 private:
  void OnReturn(Ref<T> item) override {
    if (item && InactiveObject) item->Owner().SetActive(false);
  }
};

}  // namespace Velquin::Util
