/*
 * Runs named methods after a delay, each call as its own routine whose handle is kept with the
 * method, so that a cancel can stop the ones still waiting.
 */
#include "foundation/util/behaviour_extensions.h"

#include "engine/core/log.h"

namespace Velquin::Util {
namespace {

Routine CallAfter(float seconds, Action call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

void Invoker::Invoke(const std::string& methodName, float time) {
  const auto found = _methods.find(methodName);
  if (found == _methods.end())
    return Log::Error("{} has no method \"{}\"", TypeName(typeid(*this)), methodName);
  Method& method = found->second;
  // Finished calls leave their handles behind; without this, a method invoked often would grow its
  // list without end.
  std::erase_if(method.pending, [](RoutineHandle handle) { return !handle.IsRunning(); });
  method.pending.push_back(StartRoutine(CallAfter(time, method.call)));
}

void Invoker::CancelInvoke(const std::string& methodName) {
  const auto found = _methods.find(methodName);
  if (found == _methods.end()) return;
  for (const RoutineHandle handle : std::exchange(found->second.pending, {})) handle.Stop();
}

void Invoker::CancelInvoke() {
  for (const auto& entry : _methods) CancelInvoke(entry.first);
}

}  // namespace Velquin::Util
