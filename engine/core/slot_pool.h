#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// A slot of a SlotPool, and which of that slot's tenants is meant. The default names nothing.
struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const SlotId&) const = default;
};

// Reusable records at stable addresses, named by ids that go stale when the record is released.
template <class T>
class SlotPool {
 public:
  SlotId Acquire() {
    if (_free.empty()) {
      _free.push_back(static_cast<uint32_t>(_slots.size()));
      _slots.push_back(std::make_unique<Slot>());
    }
    const uint32_t index = _free.back();
    _free.pop_back();
    return {index, _slots[index]->generation};
  }

  void Release(SlotId id) {
    Slot& slot = *_slots[id.index];
    ++slot.generation;
    slot.value = T{};
    _free.push_back(id.index);
  }

  T* Find(SlotId id) const {
    const bool isLive = id.index < _slots.size() && _slots[id.index]->generation == id.generation;
    return isLive ? &_slots[id.index]->value : nullptr;
  }

  size_t Size() const { return _slots.size() - _free.size(); }

 private:
  struct Slot {
    T value{};
    uint32_t generation = 1;
  };

  std::vector<std::unique_ptr<Slot>> _slots;
  std::vector<uint32_t> _free;
};
