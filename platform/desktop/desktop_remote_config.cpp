/*
 * Plays a remote config service from a local file, in two stages. Fetch reads the file into
 * _fetched, and Activate copies that over _inForce, which is all that Keys and ValueOf look at.
 * Answers come through Ask, so on a later frame or, under Stall, never.
 */
#include "platform/desktop/desktop_remote_config.h"

void DesktopRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> answer) {
  Ask("check", {}, [answer = std::move(answer)](Outcome outcome) {
    if (outcome == Outcome::Done) return answer(DependencyStatus::Available);
    answer(outcome == Outcome::Failed ? DependencyStatus::Unavailable : DependencyStatus::TimedOut);
  });
}

void DesktopRemoteConfig::SetDefaults(Values defaults, std::function<void()> done) {
  // insert leaves existing keys alone, so defaults never replace a value that was activated or set
  // before.
  _inForce.byKey.insert(defaults.begin(), defaults.end());
  Ask("set_defaults", {{"count", std::ssize(defaults)}}, [done = std::move(done)](Outcome) { done(); });
}

void DesktopRemoteConfig::Fetch(int cacheSeconds, std::function<void(const FetchReport&)> answer) {
  Ask("fetch", {{"cache_seconds", cacheSeconds}}, [this, answer = std::move(answer)](Outcome outcome) {
    using enum FetchReport::Ending;
    if (outcome == Outcome::TimedOut) return answer({Canceled, FetchReport::Status::Pending});
    // The file is read when the answer falls due, not when it is asked for. One that is not a JSON
    // object ends as Faulted, like a failed call.
    if (outcome == Outcome::Done && ReadRemoteValues()) return answer({.fetchedAt = WallClock::Now()});
    answer({Faulted, FetchReport::Status::Failure, FetchReport::Reason::Error});
  });
}

void DesktopRemoteConfig::Activate(std::function<void()> done) {
  Ask("activate", {}, [this, done = std::move(done)](Outcome outcome) {
    if (outcome == Outcome::Done) {
      // Merges rather than replaces: a key missing from the latest file keeps its old value. A
      // null does overwrite, so its key stays in Keys() while ValueOf gives none.
      for (const auto& [key, value] : _fetched.byKey) _inForce.byKey[key] = value;
    }
    done();
  });
}

std::vector<std::string> DesktopRemoteConfig::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_inForce.byKey.size());
  for (const auto& entry : _inForce.byKey) keys.push_back(entry.first);
  return keys;
}

std::optional<std::string> DesktopRemoteConfig::ValueOf(std::string_view key) const {
  return _inForce.Find(key);
}

bool DesktopRemoteConfig::ReadRemoteValues() {
  const std::optional<RemoteValues> values = RemoteValues::Read("remote_config.json");
  if (values) _fetched = *values;
  return values.has_value();
}
