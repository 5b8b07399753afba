#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/facility.h"
#include "engine/scene/object.h"

namespace Velquin::Util {

// Templates by the type of their root's component and a number.
class PrefabLoader : public Facility<PrefabLoader> {
 public:
  PrefabLoader() = default;
  static PrefabLoader& Instance() { return Get(); }

  // One path format a type, with {0} where the number goes.
  void AddResourcePathes(const std::vector<std::type_index>& types,
                         const std::vector<std::string>& pathFormats);

  // Null, and an error, when there is none; the next call tries again.
  template <class T>
  T* GetPrefab(int id) {
    return static_cast<T*>(
        GetPrefab(typeid(T), id, [](const Object& root) -> Component* { return root.Find<T>(); }));
  }

  template <class T>
  void ClearAllPrefabs() {
    _resourceSetSet.erase(typeid(T));
  }

 private:
  Component* GetPrefab(const std::type_info& type, int id, Component* (*findOn)(const Object&));

  std::map<std::type_index, std::map<int, Ref<Component>>> _resourceSetSet;
  std::map<std::type_index, std::string> _resourcePathSet;
};

}  // namespace Velquin::Util
