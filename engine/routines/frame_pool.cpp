/*
 * Recycles the memory of coroutine frames: the promise's operator new takes a spare block of the
 * right size class, and operator delete puts it back.
 */
#include <array>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size)
#define ASAN_UNPOISON_MEMORY_REGION(address, size)
#endif

namespace {

// Spare coroutine frames, by size. They are poisoned while spare, so the sanitizer still sees a stale use.
class FramePool {
 public:
  void* Take(size_t size) {
    const size_t blocks = BlocksFor(size);
    // A new block fills its whole size class, so it can later hold a frame of another size in that
    // class.
    if (blocks >= _spare.size() || _spare[blocks].empty()) return new std::byte[blocks * kBlock];
    void* frame = _spare[blocks].back().release();
    _spare[blocks].pop_back();
    ASAN_UNPOISON_MEMORY_REGION(frame, size);
    return frame;
  }

  void Return(void* frame, size_t size) {
    // Owned from here on, so a frame too big to keep is freed by the early return.
    Memory memory(static_cast<std::byte*>(frame));
    const size_t blocks = BlocksFor(size);
    if (blocks >= _spare.size()) return;
    ASAN_POISON_MEMORY_REGION(frame, size);
    _spare[blocks].push_back(std::move(memory));
  }

 private:
  using Memory = std::unique_ptr<std::byte[]>;
  static constexpr size_t kBlock = 128;
  // Rounds up: 128 bytes take one block, 129 take two.
  static size_t BlocksFor(size_t size) { return (size + kBlock - 1) / kBlock; }

  // The index is the number of blocks, so frames of up to 32 * 128 = 4096 bytes are kept.
  std::array<std::vector<Memory>, 33> _spare;
};

FramePool framePool;

}  // namespace

void* Routine::promise_type::operator new(size_t size) { return framePool.Take(size); }
void Routine::promise_type::operator delete(void* frame, size_t size) { framePool.Return(frame, size); }
