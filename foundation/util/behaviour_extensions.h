#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace Velquin::Util {

// A component whose methods can be called later by name.
class Invoker : public Component {
 public:
  // After `time` seconds of game time. A name that was never added is an error in the log.
  void Invoke(const std::string& methodName, float time);
  void CancelInvoke(const std::string& methodName);
  void CancelInvoke();

 protected:
  void AddMethod(const std::string& methodName, const Action& method) { _methods[methodName].call = method; }

 private:
  struct Method {
    Action call;
    std::vector<RoutineHandle> pending;
  };

  std::map<std::string, Method> _methods;
};

// The canvas group's Show and Hide are in ui_extensions.h.
namespace BehaviourExtensions {

inline void ReleaseCoroutine(Component& src, RoutineHandle& target) {
  src.StopRoutine(std::exchange(target, {}));
}

inline void SwapCoroutine(Component& src, RoutineHandle& target, Routine routine = {}) {
  ReleaseCoroutine(src, target);
  target = src.StartRoutine(std::move(routine));
}

inline RoutineHandle StopAllAndStartCoroutine(Component& src, Routine routine) {
  src.StopAllRoutines();
  return src.StartRoutine(std::move(routine));
}

inline void CancelAndInvoke(Invoker& src, const std::string& methodName, float time) {
  src.CancelInvoke(methodName);
  src.Invoke(methodName, time);
}

inline void CancelAllAndInvoke(Invoker& src, const std::string& methodName, float time) {
  src.CancelInvoke();
  src.Invoke(methodName, time);
}

}  // namespace BehaviourExtensions
}  // namespace Velquin::Util
