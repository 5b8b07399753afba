/*
 * Hands out the table slots through which an Entity::Id finds its entity, reusing freed ones
 * first.
 */
#include "engine/core/ref.h"

std::vector<Entity::Slot> Entity::_slots;
std::vector<uint32_t> Entity::_freeSlots;

Entity::Entity() {
  if (_freeSlots.empty()) {
    _id.slot = static_cast<uint32_t>(_slots.size());
    _slots.emplace_back();
  } else {
    _id.slot = _freeSlots.back();
    _freeSlots.pop_back();
  }
  _slots[_id.slot].entity = this;
  _id.generation = _slots[_id.slot].generation;
}

Entity::~Entity() {
  // The raised generation makes ids of the destroyed entity fail in Lookup.
  _slots[_id.slot] = {nullptr, _id.generation + 1};
  _freeSlots.push_back(_id.slot);
}
