#pragma once

#include <span>

#include "engine/scene/object.h"

// Lists of objects that stand in for each other. Empty entries are skipped.

inline void HideAll(std::span<const Ref<Object>> objects) {
  for (Object* object : objects) {
    if (object) object->SetActive(false);
  }
}

// Nothing changes when there is no such entry.
inline void ShowOnly(std::span<const Ref<Object>> objects, int index) {
  if (index < 0 || index >= std::ssize(objects) || !objects[index]) return;
  for (Object* object : objects) {
    if (object) object->SetActive(object == objects[index]);
  }
}
