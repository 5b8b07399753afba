#include "platform/desktop/desktop_service.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/storage/files.h"

Switchboard::Switchboard(const DesktopOptions& options)
    : _behaviours(options.behaviours), _frames(Engine::Get().frameBegan.Subscribe([this] { Deliver(); })) {
  const std::string path = Device::Get().dataFolder + "/services.json";
  if (const std::optional<std::string> text = ReadFile(path)) {
    decltype(_behaviours) fromFile;
    ReadField(Document(path, *text).Root(), fromFile);
    // merge skips keys already present, so the program's options win over the file.
    _behaviours.merge(fromFile);
  }
}

Switchboard::~Switchboard() { Engine::Get().frameBegan.Unsubscribe(_frames); }

ServiceBehaviour Switchboard::BehaviourOf(std::string_view service, std::string_view call) const {
  if (_behaviours.empty()) return ServiceBehaviour::Answer;
  auto found = _behaviours.find(fmt::format("{}.{}", service, call));
  if (found == _behaviours.end()) found = _behaviours.find(service);
  return found == _behaviours.end() ? ServiceBehaviour::Answer : found->second;
}

void Switchboard::After(double seconds, std::function<void()> action) {
  _pending.push_back({Time::Frame(), Time::RealNow() + seconds, std::move(action)});
}

void Switchboard::Deliver() {
  // The search restarts from the front, so of several due answers the one asked first runs first,
  // whatever their due times.
  const auto isDue = [](const Pending& pending) {
    // The strict frame test holds back what an action asks during this very pass, so the loop ends
    // even when the delay is 0.
    return pending.askedInFrame < Time::Frame() && pending.dueAt <= Time::RealNow();
  };
  // An answer may ask again, so each is taken out before it runs.
  for (auto due = std::ranges::find_if(_pending, isDue); due != _pending.end();
       due = std::ranges::find_if(_pending, isDue)) {
    const std::function<void()> action = std::move(due->action);
    _pending.erase(due);
    action();
  }
}

void DesktopService::Record(std::string_view call, std::span<const JournalField> args) const {
  Journal::Get().Write(_name, call, args);
}

void DesktopService::Ask(std::string_view call, Args args, std::function<void(Outcome)> answer,
                         double seconds) const {
  Record(call, args);
  const auto answerWith = [&answer](Outcome outcome, double delay) {
    After(delay, [answer = std::move(answer), outcome] { answer(outcome); });
  };
  switch (BehaviourOf(call)) {
    case ServiceBehaviour::Answer: return answerWith(Outcome::Done, seconds);
    case ServiceBehaviour::Fail: return answerWith(Outcome::Failed, seconds);
    // The caller's `seconds` plays no part here.
    case ServiceBehaviour::TimeOut: return answerWith(Outcome::TimedOut, Switchboard::kTimeOutSeconds);
    // The answer is destroyed without being run.
    case ServiceBehaviour::Stall: return;
  }
}
