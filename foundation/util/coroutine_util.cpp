/*
 * Suspends routines until a per-frame test of clock and predicate passes.
 */
#include "foundation/util/coroutine_util.h"

namespace Velquin::Util {

Routine CoroutineUtil::PredicateJob(Clock clock, double sec, Predicate predicate, bool isOr, bool isUntil) {
  const double secDone = clock() + sec;
  co_await ::WaitUntil([&] {
    const bool isTimeUp = clock() >= secDone;
    return !predicate || isTimeUp == isOr ? isTimeUp : predicate() == isUntil;
  });
}

Routine CoroutineWaiter::Wait() {
  co_await WaitWhile([this] { return _isWait; });
  // Arms the waiter again, so the next wait needs its own signal.
  _isWait = true;
}

}  // namespace Velquin::Util
