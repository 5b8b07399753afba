/*
 * Searches and changes object trees. One recursive visit serves the layer setters and the
 * functions that collect into lists, while the search for a single object has its own recursion,
 * so that it can stop at the first match. There, one function tests an object and the other goes
 * through its children, each calling the other.
 */
#include "foundation/util/hierarchy_extensions.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Velquin::Util::HierarchyExtensions {
namespace {

void Visit(Object* root, bool isActiveOnly, const auto& visit) {
  // An inactive object hides its whole subtree from an active-only visit, even children that are
  // active themselves.
  if (!root || (isActiveOnly && !root->IsActive())) return;
  visit(*root);
  for (Object& child : root->Children()) Visit(&child, isActiveOnly, visit);
}

std::string Without(std::string text, std::string_view piece) {
  // An empty piece would be found forever without shrinking the text. The search resumes at the
  // cut, so taking "ab" out of "aabb" leaves "ab".
  for (size_t at = text.find(piece); !piece.empty() && at != std::string::npos; at = text.find(piece, at))
    text.erase(at, piece.size());
  return text;
}

}  // namespace

void SetLayerWithChildren(Place target, int layer) {
  if (!target.object) Log::Error("[SetLayerWithChildren] This object is null !");
  if (layer >= 0) Visit(target.object, false, [layer](Object& object) { object.SetLayer(layer); });
}

void SetLayerWithChildren(Place target, std::string_view layerName) {
  const std::vector<std::string>& names = Scene::Get().layerNames;
  const auto found = std::ranges::find(names, layerName);
  // An unknown name becomes -1, which the other overload ignores, though it still logs a missing
  // target.
  SetLayerWithChildren(target, found == names.end() ? -1 : static_cast<int>(found - names.begin()));
}

Object* ShearchChildWith(Object* root, std::string_view name) {
  return root && root->Name() == name ? root : FindRecursive(root, name);
}

Object* FindRecursive(Object* start, std::string_view name) {
  if (!start) return nullptr;
  for (Object& child : start->Children()) {
    if (Object* found = ShearchChildWith(&child, name)) return found;
  }
  return nullptr;
}

void ShearchChildNamesWith(std::vector<std::string>& list, Object* root, std::string_view name,
                           bool isActiveOnly) {
  Visit(root, isActiveOnly, [&](const Object& object) {
    if (object.Name().find(name) == std::string::npos) return;
    std::string rest = Without(object.Name(), name);
    // Entries already in the caller's list count as repeats too. A name equal to the searched one
    // leaves an empty string.
    if (std::ranges::find(list, rest) == list.end()) list.push_back(std::move(rest));
  });
}

std::vector<std::string> GetChildNames(Object* root, std::string_view name, bool isActiveOnly) {
  std::vector<std::string> list;
  ShearchChildNamesWith(list, root, name, isActiveOnly);
  return list;
}

void ShearchChildsWithName(std::vector<Object*>& list, Object* root, std::string_view name,
                           bool isActiveOnly) {
  Visit(root, isActiveOnly, [&](Object& object) {
    // The whole name must match here, and the list is added to without being cleared.
    if (object.Name() == name) list.push_back(&object);
  });
}

std::vector<Object*> GetChildsWithName(Object* root, std::string_view name, bool isActiveOnly) {
  std::vector<Object*> list;
  ShearchChildsWithName(list, root, name, isActiveOnly);
  return list;
}

}  // namespace Velquin::Util::HierarchyExtensions
