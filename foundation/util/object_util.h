#pragma once

#include "foundation/util/cached_asset.h"
#include "foundation/util/prefab_loader.h"

// Copies of templates. Whatever fails gives null.
namespace Velquin::Util::ObjectUtil {

// The pose is local to the parent.
struct Placement {
  Object* parent = nullptr;
  Vec3 position{};
  Vec3 scale{1};
  Quat rotation = kNoRotation;
};

Object* Instantiate(Object* prefab, const Placement& placement = {});

// A copy that lacks the component stays in the scene.
template <class T>
T* Instantiate(Object* prefab, const Placement& placement = {}) {
  const Object* copy = Instantiate(prefab, placement);
  T* component = copy ? copy->Find<T>() : nullptr;
  if (!component) {
    Log::Error("[ObjectUtil.Instantiate] {} type: {}",
               copy ? "해당 컴포넌트를 찾을 수 없습니다." : "오브젝트 생성에 실패했습니다.",
               TypeName(typeid(T)));
  }
  return component;
}

template <class T>
T* Instantiate(const Component* prefab, const Placement& placement = {}) {
  return Instantiate<T>(prefab ? &prefab->Owner() : nullptr, placement);
}

// A path that names nothing is no error.
template <class T>
T* LoadAndInstantiate(std::string_view path, const Placement& placement = {}) {
  const Prefab prefab = TryLoadPrefab(path);
  return prefab ? Instantiate<T>(prefab.Get(), placement) : nullptr;
}

template <class T>
T* LoadAndInstantiate(int id, const Placement& placement = {}) {
  const T* prefab = PrefabLoader::Instance().GetPrefab<T>(id);
  return prefab ? Instantiate<T>(prefab, placement) : nullptr;
}

// Destroys the component's object.
void SafeDestroy(const Component* component);
void ChangeLayerWithAllChilds(Object* object, int layer);

}  // namespace Velquin::Util::ObjectUtil
