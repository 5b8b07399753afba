#pragma once

#include "engine/core/callback.h"
#include "engine/core/time.h"
#include "engine/routines/routine.h"

namespace Velquin::Util {

// Waits that test at once and then every frame, so one that is already over costs no frame.
namespace CoroutineUtil {

using Predicate = Callback<bool()>;
using Clock = double (*)();

inline constexpr Wait WaitForEndOfFrame = EndOfFrame();
inline constexpr Wait WaitForFixedUpdate = NextFixedStep();

// Waits for the time or (`isOr`) and the predicate, which is asked only when the time does not decide.
// Without a predicate, only the time counts.
Routine PredicateJob(Clock clock, double sec, Predicate predicate, bool isOr, bool isUntil);

inline Routine WaitUntil(const Predicate& predicate) {
  return PredicateJob(Time::Now, 0, predicate, false, true);
}
inline Routine WaitWhile(const Predicate& predicate) {
  return PredicateJob(Time::Now, 0, predicate, false, false);
}

// The same waits on each clock.
template <Clock clock>
struct On {
  static Routine Job(double sec, const Predicate& predicate, bool isOr, bool isUntil) {
    return PredicateJob(clock, sec, predicate, isOr, isUntil);
  }
  static Routine Plain(double sec) { return Job(sec, {}, false, false); }
  static Routine OrUntil(double sec, const Predicate& predicate) { return Job(sec, predicate, true, true); }
  static Routine AndUntil(double sec, const Predicate& predicate) { return Job(sec, predicate, false, true); }
  static Routine OrWhile(double sec, const Predicate& predicate) { return Job(sec, predicate, true, false); }
  static Routine AndWhile(double sec, const Predicate& predicate) {
    return Job(sec, predicate, false, false);
  }
};

inline constexpr auto WaitForSeconds_PredicateJob = On<Time::Now>::Job;
inline constexpr auto WaitForSeconds = On<Time::Now>::Plain;
inline constexpr auto WaitForSecondsOrUntil = On<Time::Now>::OrUntil;
inline constexpr auto WaitForSecondsAndUntil = On<Time::Now>::AndUntil;
inline constexpr auto WaitForSecondsOrWhile = On<Time::Now>::OrWhile;
inline constexpr auto WaitForSecondsAndWhile = On<Time::Now>::AndWhile;

inline constexpr auto WaitForUnscaled_PredicateJob = On<Time::UnscaledNow>::Job;
inline constexpr auto WaitForSecondsUnscaled = On<Time::UnscaledNow>::Plain;
inline constexpr auto WaitForSecondsUnscaledOrUntil = On<Time::UnscaledNow>::OrUntil;
inline constexpr auto WaitForSecondsUnscaledAndUntil = On<Time::UnscaledNow>::AndUntil;
inline constexpr auto WaitForSecondsUnscaledOrWhile = On<Time::UnscaledNow>::OrWhile;
inline constexpr auto WaitForSecondsUnscaledAndWhile = On<Time::UnscaledNow>::AndWhile;

inline constexpr auto WaitForRealtime_PredicateJob = On<Time::RealNow>::Job;
inline constexpr auto WaitForSecondsRealtime = On<Time::RealNow>::Plain;
inline constexpr auto WaitForSecondsRealtimeOrUntil = On<Time::RealNow>::OrUntil;
inline constexpr auto WaitForSecondsRealtimeAndUntil = On<Time::RealNow>::AndUntil;
inline constexpr auto WaitForSecondsRealtimeOrWhile = On<Time::RealNow>::OrWhile;
inline constexpr auto WaitForSecondsRealtimeAndWhile = On<Time::RealNow>::AndWhile;

}  // namespace CoroutineUtil

// A signal that ends exactly one wait, now or later. It must outlive its waits.
class CoroutineWaiter {
 public:
  Routine Wait();
  void Signal() { _isWait = false; }

 private:
  bool _isWait = true;
};

}  // namespace Velquin::Util
