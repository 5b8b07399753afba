#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/facility.h"
#include "engine/core/wall_clock.h"

enum class DependencyStatus { Available, Unavailable, TimedOut };
NAME_ENUM(DependencyStatus, Available, Unavailable, TimedOut);

struct FetchReport {
  enum class Ending { Completed, Faulted, Canceled };
  enum class Status { Success, Failure, Pending };
  enum class Reason { Invalid, Throttled, Error };

  Ending ending = Ending::Completed;
  Status status = Status::Success;
  Reason reason = Reason::Invalid;
  DateTime throttledUntil;
  DateTime fetchedAt;
};

// Values that tune the game from afar. Answers come on the main thread, but for the dependency check's.
class RemoteConfigService : public Facility<RemoteConfigService> {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  // `answer` may be called on any thread, or never.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
  virtual void SetDefaults(Values defaults, std::function<void()> done) = 0;
  virtual void Fetch(int cacheSeconds, std::function<void(const FetchReport&)> answer) = 0;
  // Puts what was fetched in force.
  virtual void Activate(std::function<void()> done) = 0;

  // Of the defaults and of what is in force.
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::optional<std::string> ValueOf(std::string_view key) const = 0;

 protected:
  ~RemoteConfigService() = default;
};
