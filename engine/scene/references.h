#pragma once

#include <string_view>

#include "engine/assets/data.h"

class Object;

// The object that `path` names as seen from `from`. Its first name is that of the nearest such object
// within `limit`; any further names lead down through children. "." is `from` and ".." its parent; a path
// that starts with "/" is looked up in the whole tree. Fails at `place` when there is none, or a tie.
Object& FindReferenced(std::string_view path, const Data& place, Object& from, Object& limit);

// That object itself, or its component of the wanted kind.
Entity& ResolveReference(const Data& reference, const ReferenceKind& kind, Object& from, Object& limit);
