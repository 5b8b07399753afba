#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/prefab.h"

// Copies of one template, handed out and taken back in constant time. It grows when it runs out. The copy
// that has been free longest goes out first.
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
  // In the order in which they were handed out.
  void ReturnAll();
  // It is no longer counted as handed out, and does not become free.
  void Forget(const Object& object);

  // The next one out first.
  const std::deque<Ref<Object>>& FreeList() const { return _list; }
  // In no particular order.
  std::span<const Ref<Object>> UsedList() const { return _usedList; }

 private:
  static constexpr int kFree = -1;
  static constexpr int kForgotten = -2;

  struct Seat {
    // The copy's index in the used list, or why it has none.
    int index = kForgotten;
    // When it was last handed out.
    uint64_t takenAt = 0;
  };

  void CreateItem();
  void LeaveUsedList(Seat& seat, int newIndex);
  void Put(Object& object);

  Prefab _prefab;
  int _initCount = 0;
  Ref<Object> _parent;
  std::deque<Ref<Object>> _list;
  std::vector<Ref<Object>> _usedList;
  std::unordered_map<const Object*, Seat> _seats;
  uint64_t _takes = 0;
};
