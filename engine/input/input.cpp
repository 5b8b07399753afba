/*
 * Turns queued finger events into the touches of one frame, holding events back so that a finger's
 * beginning and its end fall in different frames.
 */
#include "engine/input/input.h"

#include <algorithm>

void Input::CancelAll() {
  Input& input = Get();
  // A press still waiting here is dropped, so a finger that never became a touch leaves no trace.
  input._queue.clear();
  for (const Touch& touch : input._touches) {
    if (!touch.IsOver()) input._queue.push_back({touch.fingerId, Touch::Phase::Canceled, touch.position});
  }
}

void Input::BeginFrame() {
  std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : _touches) touch = {touch.fingerId, Touch::Phase::Stationary, touch.position};
  // Stops at the first event that has to wait. Those behind it wait too, even for other fingers,
  // which keeps the order of events.
  const auto waiting = std::ranges::find_if_not(_queue, [this](const Touch& event) { return Apply(event); });
  _queue.erase(_queue.begin(), waiting);
}

// False if the event has to wait for the next frame.
bool Input::Apply(const Touch& event) {
  const auto touch = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
  if (touch == _touches.end()) {
    if (event.phase == Touch::Phase::Began) _touches.push_back(event);
    return true;
  }
  // A press and release queued together give Began in this frame and Ended in the next.
  if (touch->phase == Touch::Phase::Began || touch->IsOver()) return false;
  // Adds up, since several moves may be applied in one frame.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.IsOver() ? event.phase : Touch::Phase::Moved;
  return true;
}
