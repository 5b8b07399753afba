#pragma once

#include <span>
#include <vector>

#include "engine/core/facility.h"
#include "engine/core/math.h"

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };

  bool IsOver() const { return phase == Phase::Ended || phase == Phase::Canceled; }

  int fingerId = 0;
  Phase phase = Phase::Began;
  // Pixels from the bottom left, and how far it came since the last frame.
  Vec2 position{};
  Vec2 delta{};
};

// The fingers on the screen; on the desktop the mouse is one of them. A finger is seen for at least one frame
// as it begins and one as it ends, however quick the tap.
class Input : public Facility<Input> {
 public:
  // From the window, a test or the playtest tool. They take effect in the next frame.
  static void Press(int fingerId, Vec2 position) {
    Get()._queue.push_back({fingerId, Touch::Phase::Began, position});
  }
  static void Move(int fingerId, Vec2 position) {
    Get()._queue.push_back({fingerId, Touch::Phase::Moved, position});
  }
  static void Release(int fingerId, Vec2 position) {
    Get()._queue.push_back({fingerId, Touch::Phase::Ended, position});
  }
  // Every finger is taken away without finishing what it was doing.
  static void CancelAll();

  // Oldest first.
  static std::span<const Touch> Touches() { return Get()._touches; }

  void BeginFrame();

 private:
  bool Apply(const Touch& event);

  std::vector<Touch> _queue;
  std::vector<Touch> _touches;
};
