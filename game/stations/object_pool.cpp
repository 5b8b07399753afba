/*
 * Lends out copies of a template through a queue of free ones, a list of used ones and a seat for
 * each copy that records its index in the used list. The seat lets a copy be returned without a
 * search and shows when it is already free, so a change to either list has to keep the seats in
 * step.
 */
#include "game/stations/object_pool.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

void ObjectPool::Declare(Fields& f) {
  f("prefab", _prefab);
  f("initCount", _initCount);
}

void ObjectPool::Initialize(Object& parent) {
  _parent = &parent;
  _list.clear();
  _usedList.clear();
  _seats.clear();
  for (int i = 0; i < _initCount; ++i) CreateItem();
}

void ObjectPool::CreateItem() {
  Object& copy = Scene::Get().Instantiate(*_prefab, _parent, [](Object& made) { made.SetActive(false); });
  _list.emplace_back(&copy);
  _seats[&copy].index = kFree;
}

Object& ObjectPool::Take() {
  if (_list.empty()) CreateItem();
  Object& object = *_list.front();
  _list.pop_front();
  _seats[&object] = {static_cast<int>(_usedList.size()), ++_takes};
  _usedList.emplace_back(&object);
  return object;
}

// The lists are put right first: the disable step may return other objects, or this one again.
void ObjectPool::Return(Object& object) {
  Seat& seat = _seats[&object];
  // A copy that is already free is not queued twice; a forgotten one becomes free again here.
  if (seat.index != kFree) _list.emplace_back(&object);
  LeaveUsedList(seat, kFree);
  Put(object);
}

void ObjectPool::ReturnAll() {
  std::vector<Ref<Object>> used = std::exchange(_usedList, {});
  std::erase_if(used, [](const Ref<Object>& object) { return !object; });
  // Removals scramble the used list, so the take numbers restore the order.
  std::ranges::sort(used, {}, [this](const Ref<Object>& object) { return _seats[object.Get()].takenAt; });
  // All of them count as free at once, so that a disable step may return any of them.
  for (const Ref<Object>& object : used) _seats[object.Get()].index = kFree;
  for (const Ref<Object>& object : used) {
    // The disable step of an earlier one may have destroyed it.
    if (!object) continue;
    _list.push_back(object);
    Put(*object);
  }
}

void ObjectPool::Put(Object& object) {
  Tween::KillAll(object);
  object.SetActive(false);
  // Comes last, so that the disable step still runs under the old parent.
  object.SetParent(_parent);
}

void ObjectPool::Forget(const Object& object) {
  const auto found = _seats.find(&object);
  if (found != _seats.end() && found->second.index >= 0) LeaveUsedList(found->second, kForgotten);
}

void ObjectPool::LeaveUsedList(Seat& seat, int newIndex) {
  if (seat.index >= 0) {
    // The last copy fills the hole: taking A from A, B, C leaves C, B, and C's seat becomes 0.
    _usedList[seat.index] = _usedList.back();
    _seats[_usedList.back().Get()].index = seat.index;
    _usedList.pop_back();
  }
  seat.index = newIndex;
}
