/*
 * Turns a path written in data into an object or component, or fails at the place that wrote it.
 * The first name is searched for outward, below `from` and then below one ancestor after another
 * up to `limit`; the names after it are single steps from there. `limit` has to be `from` or an
 * ancestor of it, as the walk outward ends there.
 */
#include "engine/scene/references.h"

#include <fmt/core.h>

#include "engine/scene/object.h"

namespace {

// Breadth first, so the shallowest wins. `searched` is a branch known to hold none.
Object* FindShallowest(std::string_view name, const Data& place, Object& top, const Object* searched) {
  std::vector<Object*> level{&top};
  for (std::vector<Object*> next; !level.empty(); level.swap(next)) {
    Object* found = nullptr;
    next.clear();
    for (const Object* parent : level) {
      for (Object& child : parent->Children()) {
        // Until now only what lies below the searched branch was compared, so its root still has
        // its name compared here, though it is not entered again.
        if (&child != searched) next.push_back(&child);
        if (child.Name() != name) continue;
        if (found)
          place.Fail(fmt::format("\"{}\" could be \"{}\" or \"{}\"", name, found->Path(), child.Path()));
        found = &child;
      }
    }
    if (found) return found;
  }
  return nullptr;
}

Object* FindNearest(std::string_view name, const Data& place, Object& from, Object& limit) {
  const Object* searched = nullptr;
  // With `from` C in A > B > C and limit A, the tops are C, B and A; then `searched` is A and the
  // walk stops.
  for (Object* at = &from; searched != &limit; searched = std::exchange(at, at->Parent())) {
    if (Object* found = FindShallowest(name, place, *at, searched)) return found;
  }
  return limit.Name() == name ? &limit : nullptr;
}

Object& TopOf(Object& object) { return object.Parent() ? TopOf(*object.Parent()) : object; }

std::string_view TakeName(std::string_view& path) {
  const std::string_view name = path.substr(0, path.find('/'));
  // Takes the slash too if there is one: "a/b" leaves "b", while "b" leaves nothing, as min(2, 1)
  // is 1.
  path.remove_prefix(std::min(name.size() + 1, path.size()));
  return name;
}

Object* Step(Object& from, std::string_view name) {
  return name == "." ? &from : name == ".." ? from.Parent() : from.FindChild(name);
}

}  // namespace

Object& FindReferenced(std::string_view path, const Data& place, Object& from, Object& limit) {
  // The first name may still lie at any depth: "/Door/Knob" takes the shallowest Door below the
  // top.
  if (path.starts_with('/')) return FindReferenced(path.substr(1), place, TopOf(from), TopOf(from));

  std::string_view rest = path;
  const std::string_view first = TakeName(rest);
  Object* found = first.empty()            ? nullptr
                  : first.starts_with('.') ? Step(from, first)
                                           : FindNearest(first, place, from, limit);
  while (found && !rest.empty()) found = Step(*found, TakeName(rest));
  if (!found) place.Fail(fmt::format("there is no object \"{}\"", path));
  return *found;
}

Entity& ResolveReference(const Data& reference, const ReferenceKind& kind, Object& from, Object& limit) {
  Object& object = FindReferenced(reference.AsText(), reference, from, limit);
  if (kind.accepts(object)) return object;
  for (const auto& component : object.Components()) {
    if (kind.accepts(*component)) return *component;
  }
  reference.Fail(fmt::format("\"{}\" has no {}", object.Path(), TypeName(kind.type)));
}
