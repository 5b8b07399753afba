/*
 * Runs coroutines as tasks in a slot pool. Start and Resume both go through Execute, which marks
 * the task as current and resumes its innermost frame; the co_await that suspends it comes back
 * through Suspend, which notes on the current task what to wait for. Resume later asks IsDue about
 * each task. Stop unlinks a task from its group at once, but a running one keeps its slot until
 * Execute is done with it.
 */
#include "engine/routines/routines.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {
constexpr double kTimeSlack = 1e-6;  // Six frames of 1/60 s make 0.1 s, whichever way they round.
}

void Routine::promise_type::unhandled_exception() {
  // Otherwise the final suspend would resume the awaiting routine as if this one had ended well.
  // Now control falls back to Execute, which releases the task, stopped by the next line.
  caller = std::noop_coroutine();
  Routines::Get().Stop(Routines::Get()._current);
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Exception("A routine ended with an exception: {}", error.what());
  }
}

void Wait::await_suspend(std::coroutine_handle<> frame) const { Routines::Get().Suspend(frame, *this); }

bool RoutineHandle::IsRunning() const {
  const Routines::Task* task = Routines::Get()._tasks.Find(_id);
  // A routine that stopped itself keeps its slot until it suspends; the null group shows that it
  // is over.
  return task && task->group;
}

void RoutineHandle::Stop() const { Routines::Get().Stop(_id); }

RoutineHandle RoutineGroup::Start(RoutineName name, Routine routine) {
  return RoutineHandle(Routines::Get().Start(*this, name, std::move(routine)));
}

void RoutineGroup::Stop(RoutineName name) {
  Routines& routines = Routines::Get();
  for (SlotId id = _newest; const Routines::Task* task = routines._tasks.Find(id);) {
    // Step on first: Stop may release the task, and its link with it.
    const SlotId visited = std::exchange(id, task->older);
    if (task->name == name) routines.Stop(visited);
  }
}

void RoutineGroup::StopAll() {
  while (_newest != SlotId{}) Routines::Get().Stop(_newest);
}

bool RoutineGroup::IsRunning(RoutineName name) const {
  for (SlotId id = _newest; const Routines::Task* task = Routines::Get()._tasks.Find(id); id = task->older) {
    if (task->name == name) return true;
  }
  return false;
}

void Routines::Resume(Phase phase) {
  // The count is fixed beforehand, so routines started during the pass wait for the next one.
  // Indices stay valid when _order grows.
  for (size_t i = 0, count = _order.size(); i < count; ++i) {
    const SlotId id = _order[i];
    Task* task = _tasks.Find(id);
    if (task && IsDue(*task, phase)) Execute(id, *task);
  }
  if (phase == Phase::Frame) std::erase_if(_order, [this](SlotId id) { return !_tasks.Find(id); });
}

SlotId Routines::Start(RoutineGroup& group, RoutineName name, Routine routine) {
  // An empty or finished routine gets no slot, and its handle never runs.
  if (routine.await_ready()) return {};
  const SlotId id = _tasks.Acquire();
  Task& task = *_tasks.Find(id);
  // Must come before the move, which swaps the frame out of `routine`.
  task.innermost = routine._frame;
  task.routine = std::move(routine);
  task.name = name;
  task.group = &group;
  task.older = std::exchange(group._newest, id);
  _order.push_back(id);
  Execute(id, task);
  return id;
}

void Routines::Stop(SlotId id) {
  Task* task = _tasks.Find(id);
  if (!task) return;
  // With the group cleared, a second Stop does not try to unlink the task again.
  if (RoutineGroup* group = std::exchange(task->group, nullptr)) {
    SlotId* link = &group->_newest;
    while (*link != id) link = &_tasks.Find(*link)->older;
    *link = task->older;
  }
  // One that stops itself runs on to its next wait; Execute then comes back here.
  if (!task->isExecuting) _tasks.Release(id);
}

void Routines::Execute(SlotId id, Task& task) {
  // Routines nest: if A starts B, B is current until it suspends, then A again, so A's next wait
  // lands on A's task.
  const SlotId outer = std::exchange(_current, id);
  task.isExecuting = true;
  // This may start other routines, yet `task` is used afterwards: the pool must not move its
  // tasks.
  task.innermost.resume();
  task.isExecuting = false;
  _current = outer;
  if (!task.group || task.routine.await_ready()) Stop(id);
}

void Routines::Suspend(std::coroutine_handle<> frame, const Wait& wait) {
  Task& task = *_tasks.Find(_current);
  // The frame may belong to an awaited inner routine. It is resumed directly, and its end hands
  // control to its caller.
  task.innermost = frame;
  task.wait = wait;
  task.waitingSinceFrame = Time::Frame();
  task.due =
      (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds - kTimeSlack;
}

bool Routines::IsDue(const Task& task, Phase phase) {
  const Wait& wait = task.wait;
  if (phase == Phase::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
  if (phase == Phase::FixedStep) return wait.kind == Wait::Kind::FixedStep;
  // Makes NextFrame, and even Seconds(0), wait for a later frame.
  if (task.waitingSinceFrame == Time::Frame()) return false;
  switch (wait.kind) {
    case Wait::Kind::Frame: return true;
    // While game time stands still nothing falls due, even if the time was already reached.
    case Wait::Kind::Seconds: return Time::Now() >= task.due && Time::Delta() > 0;
    case Wait::Kind::RealSeconds: return Time::RealNow() >= task.due;
    case Wait::Kind::Condition: return wait.isMet(wait.context);
    default: return false;
  }
}
