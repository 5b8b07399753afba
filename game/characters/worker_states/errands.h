#pragma once

#include "engine/routines/routine.h"
#include "game/characters/state_machine.h"

class Object;
class Worker;

// The few things that a worker does. The states of states.h are these, with what follows each.
namespace Worker_State {

inline constexpr float kArrivalDistance = 0.5f;
// Between two items, and after the last.
inline constexpr float kItemTime = 0.05f;
inline constexpr float kPauseTime = 0.3f;
// Before looking again, when there was nothing to do.
inline constexpr float kRetryTime = 0.5f;

// A state that runs one routine on the worker for as long as it lasts. A routine that changes the state is
// stopped by that, and must return at once.
class Job : public State<Worker> {
 public:
  void Enter(Worker& worker) const override;
  void Exit(Worker& worker) const override;

 private:
  virtual Routine Run(Worker& worker) const = 0;
};

// Walks to where the worker has been sent. It gives up when there is no path or no point any more, or when
// the barista is there on arrival.
class Travel : public Job {
 public:
  // Starts the work at once if the worker stands at `spot`; otherwise sends it there first.
  void SetOut(Worker& worker, const Object& spot) const;
  void Excute(Worker& worker) const override;

 protected:
  virtual bool IsPointless(const Worker& worker) const;

 private:
  virtual const State<Worker>& Work() const = 0;
  Routine Run(Worker& worker) const override;
};

// Travel to a bay that must still have something to take.
class Fetch : public Travel {
  bool IsPointless(const Worker& worker) const override;
};

// Work at the claimed bay, which is released however the work ends.
class BayJob : public Job {
 public:
  void Exit(Worker& worker) const override;
};

// Takes items until the worker is full or the bay empty, or the barista comes.
class Pickup : public BayJob {
  virtual const State<Worker>& Delivery() const = 0;
  Routine Run(Worker& worker) const override;
};

// Puts items down until the worker is empty or the bay full, or the barista comes.
class Unload : public BayJob {
  Routine Run(Worker& worker) const override;
};

// Gives a state its one shared object.
template <class Self, class Errand>
class Shared : public Errand {
 public:
  static const Self& instance() {
    static const Self state{};
    return state;
  }
};

}  // namespace Worker_State
