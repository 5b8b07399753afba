#include "game/stations/object_pool.h"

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
  _seats[&copy] = kFree;
}

Object& ObjectPool::Take() {
  if (_list.empty()) CreateItem();
  Object& object = *_list.back();
  _list.pop_back();
  _seats[&object] = static_cast<int>(_usedList.size());
  _usedList.emplace_back(&object);
  return object;
}

// The lists are put right first: the disable step may return other objects, or this one again.
void ObjectPool::Return(Object& object) {
  int& seat = _seats.try_emplace(&object, kForgotten).first->second;
  if (seat != kFree) _list.emplace_back(&object);
  LeaveUsedList(seat, kFree);
  Tween::KillAll(object);
  object.SetActive(false);
  object.SetParent(_parent);
}

void ObjectPool::ReturnAll() {
  while (!_usedList.empty()) Return(*_usedList.back());
}

void ObjectPool::Forget(const Object& object) {
  const auto found = _seats.find(&object);
  if (found != _seats.end() && found->second >= 0) LeaveUsedList(found->second, kForgotten);
}

void ObjectPool::LeaveUsedList(int& seat, int newSeat) {
  if (seat >= 0) {
    _usedList[seat] = _usedList.back();
    _seats[_usedList.back().Get()] = seat;
    _usedList.pop_back();
  }
  seat = newSeat;
}
