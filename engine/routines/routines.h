#pragma once

#include <vector>

#include "engine/core/facility.h"
#include "engine/routines/routine.h"

// The routines of one owner, which are stopped together or by name.
class RoutineGroup {
 public:
  RoutineGroup() = default;
  RoutineGroup(const RoutineGroup&) = delete;
  RoutineGroup& operator=(const RoutineGroup&) = delete;
  ~RoutineGroup() { StopAll(); }

  // Runs it to its first wait, inside this call.
  RoutineHandle Start(RoutineName name, Routine routine);
  RoutineHandle Start(Routine routine) { return Start({}, std::move(routine)); }
  void Stop(RoutineName name);
  void StopAll();
  bool IsRunning(RoutineName name) const;

 private:
  friend class Routines;
  SlotId _newest;  // Heads a list that runs through the routines themselves.
};

// Resumes waiting routines, in the order they were started.
class Routines : public Facility<Routines> {
 public:
  enum class Phase { Frame, EndOfFrame, FixedStep };

  void Resume(Phase phase);
  size_t Count() const { return _tasks.Size(); }

 private:
  friend class RoutineGroup;
  friend class RoutineHandle;
  friend struct Routine::promise_type;
  friend struct Wait;

  struct Task {
    Routine routine;
    std::coroutine_handle<> innermost;
    RoutineName name;
    RoutineGroup* group = nullptr;  // Null once it is stopped.
    SlotId older;
    Wait wait;
    int64_t waitingSinceFrame = 0;
    double due = 0;
    bool isExecuting = false;
  };

  SlotId Start(RoutineGroup& group, RoutineName name, Routine routine);
  void Stop(SlotId id);
  void Execute(SlotId id, Task& task);
  void Suspend(std::coroutine_handle<> frame, const Wait& wait);
  static bool IsDue(const Task& task, Phase phase);

  SlotPool<Task> _tasks;
  std::vector<SlotId> _order;
  SlotId _current;
};
