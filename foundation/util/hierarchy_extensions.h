#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// Searches go depth first, in child order. A null start finds nothing.
namespace Velquin::Util::HierarchyExtensions {

// An object, or the one that a component is on.
struct Place {
  Place(std::nullptr_t) {}
  Place(Object* start) : object(start) {}
  Place(const Component* start) : object(start ? &start->Owner() : nullptr) {}
  Object* object = nullptr;
};

constexpr bool HasLayer(uint32_t mask, int layer) { return (mask >> (layer & 31) & 1) != 0; }

// Logs an error for a missing target. A name that Scene::layerNames lacks changes nothing.
void SetLayerWithChildren(Place target, int layer);
void SetLayerWithChildren(Place target, std::string_view layerName);

// The root counts.
Object* ShearchChildWith(Object* root, std::string_view name);
inline Object* GetChildWith(Object* root, std::string_view name) { return ShearchChildWith(root, name); }
// The start does not count.
Object* FindRecursive(Object* start, std::string_view name);

// What is left of each name that contains `name` once that is taken out, without repeats.
void ShearchChildNamesWith(std::vector<std::string>& list, Object* root, std::string_view name,
                           bool isActiveOnly);
std::vector<std::string> GetChildNames(Object* root, std::string_view name, bool isActiveOnly);

void ShearchChildsWithName(std::vector<Object*>& list, Object* root, std::string_view name,
                           bool isActiveOnly);
std::vector<Object*> GetChildsWithName(Object* root, std::string_view name, bool isActiveOnly);

// By names joined with "/". An object is its own transform, so these two are one.
inline Object* FindTransform(Place start, std::string_view path) {
  return start.object ? start.object->FindChild(path) : nullptr;
}
inline constexpr auto FindGameObject = FindTransform;

template <class T>
T* FindComponent(Place start, std::string_view path) {
  const Object* found = FindTransform(start, path);
  return found ? found->Find<T>() : nullptr;
}

}  // namespace Velquin::Util::HierarchyExtensions
