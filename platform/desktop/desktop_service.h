#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "platform/desktop/journal.h"

// What a counterpart does when it is asked something. One that stalls never answers.
enum class ServiceBehaviour { Answer, Fail, Stall, TimeOut };
NAME_ENUM(ServiceBehaviour, Answer, Fail, Stall, TimeOut);

enum class Outcome { Done, Failed, TimedOut };

struct DesktopOptions {
  // By service ("remote_config") or by one of its calls ("remote_config.fetch"), which comes first.
  // services.json in the data folder may hold more of the same.
  std::map<std::string, ServiceBehaviour, std::less<>> behaviours;
};

// Holds the counterparts' answers and delivers them at the start of a later frame, in a fixed order.
class Switchboard : public Facility<Switchboard> {
 public:
  // Real seconds until a service that times out says so.
  static constexpr double kTimeOutSeconds = 30;

  explicit Switchboard(const DesktopOptions& options);
  ~Switchboard();

  // For what is asked from now on.
  void SetBehaviour(std::string name, ServiceBehaviour behaviour) {
    _behaviours[std::move(name)] = behaviour;
  }
  ServiceBehaviour BehaviourOf(std::string_view service, std::string_view call) const;

  // After so much real time, and never in this frame.
  void After(double seconds, std::function<void()> action);

 private:
  struct Pending {
    int64_t askedInFrame;
    double dueAt;
    std::function<void()> action;
  };

  void Deliver();

  std::map<std::string, ServiceBehaviour, std::less<>> _behaviours;
  std::vector<Pending> _pending;
  Subscription _frames;
};

// Base of what stands in for an outside service on the desktop. It must last as long as frames are run.
class DesktopService {
 protected:
  using Args = std::initializer_list<JournalField>;

  // `name` is a literal: the service's name in the journal and in DesktopOptions.
  explicit DesktopService(std::string_view name) : _name(name) {}

  // A call that has no answer: it is only journalled.
  void Record(std::string_view call, Args args = {}) const { Record(call, std::span(args)); }
  void Record(std::string_view call, std::span<const JournalField> args) const;

  // Journals the call and answers it `seconds` later, or as this service was told to behave.
  void Ask(std::string_view call, Args args, std::function<void(Outcome)> answer, double seconds = 0) const;

  // Something that the service does of its own accord.
  static void After(double seconds, std::function<void()> action) {
    Switchboard::Get().After(seconds, std::move(action));
  }

  ServiceBehaviour BehaviourOf(std::string_view call) const {
    return Switchboard::Get().BehaviourOf(_name, call);
  }

 private:
  std::string_view _name;
};
