#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/prefab.h"

// Copies of one template, handed out and taken back in constant time. It grows when it runs out.
class ObjectPool {
 public:
  void Declare(Fields& f);
  bool HasTemplate() const { return static_cast<bool>(_prefab); }

  // Starts over with `initCount` free copies, which it keeps under `parent`.
  void Initialize(Object& parent);
  // Still inactive, so that it can be placed before its enable step runs.
  Object& Take();
  // Deactivates it where it stands. Returning it twice does no harm.
  void Return(Object& object);
  void ReturnAll();
  // It is no longer counted as handed out, and does not become free.
  void Forget(const Object& object);

  std::span<const Ref<Object>> FreeList() const { return _list; }
  std::span<const Ref<Object>> UsedList() const { return _usedList; }

 private:
  static constexpr int kFree = -1;
  static constexpr int kForgotten = -2;

  void CreateItem();
  void LeaveUsedList(int& seat, int newSeat);

  Prefab _prefab;
  int _initCount = 0;
  Ref<Object> _parent;
  std::vector<Ref<Object>> _list;
  std::vector<Ref<Object>> _usedList;
  // Each copy's index in the used list, or why it has none.
  std::unordered_map<const Object*, int> _seats;
};
