#pragma once

#include "engine/scene/object.h"

class Data;

// A template to clone with Scene::Instantiate: a tree of objects that is never active and outlives scene
// loads. As a field it is written as a path, or inline as an object.
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(Object* root) : _root(root) {}

  Object* Get() const { return _root; }
  Object& operator*() const { return *_root; }
  Object* operator->() const { return &*_root; }
  explicit operator bool() const { return static_cast<bool>(_root); }

  void Read(const Data& data);
  void reset() { _root = nullptr; }

 private:
  Ref<Object> _root;
};
