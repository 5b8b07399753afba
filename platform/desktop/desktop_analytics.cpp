/*
 * Writes analytics, attribution and social calls to the desktop journal instead of sending them to
 * a service. Most calls are a single Record, with optional values left out when they are absent.
 * The exceptions keep state: remote configs arrive some time after Init and are announced by an
 * event, timers are measured here, and the social service remembers whether its start succeeded.
 */
#include "platform/desktop/desktop_analytics.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/time.h"

namespace {

// Long enough for the start-up to have subscribed.
constexpr double kSecondsToConfigs = 0.5;

}  // namespace

void DesktopEventAnalytics::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
  std::vector<JournalField> fields;
  for (const EventParameter& parameter : parameters) {
    // A parameter holds one of several types; visiting it passes the value on in its own type, so
    // a number is not turned into text.
    std::visit([&](const auto& value) { fields.emplace_back(parameter.name, value); }, parameter.value);
  }
  Record(name, fields);
}

void DesktopGameAnalytics::Init() {
  const auto takeConfigs = [this](Outcome outcome) {
    const auto configs =
        outcome == Outcome::Done ? RemoteValues::Read("analytics_config.json") : std::nullopt;
    // Without a Done outcome and a readable file, the present values stay and no update is
    // announced.
    if (!configs) return;
    // Stored before the event is raised, so a listener that asks for a value at once gets the new
    // one.
    _configs = *configs;
    remoteConfigsUpdated.Raise();
  };
  Ask("init", {}, takeConfigs, kSecondsToConfigs);
}

void DesktopGameAnalytics::SendDesign(std::string_view id, std::optional<float> value) {
  value ? Record("design", {{"id", id}, {"value", *value}}) : Record("design", {{"id", id}});
}

void DesktopGameAnalytics::SendResource(ResourceFlow flow, std::string_view currency, float amount,
                                        std::string_view itemType, std::string_view itemId) {
  Record("resource", {{"flow", ToString(flow)},
                      {"currency", currency},
                      {"amount", amount},
                      {"item_type", itemType},
                      {"item_id", itemId}});
}

void DesktopGameAnalytics::SendProgression(ProgressionStatus status, std::span<const std::string> parts,
                                           std::optional<int> score) {
  // Parts "a", "b" and "c" become the single id "a:b:c".
  const std::string id = fmt::format("{}", fmt::join(parts, ":"));
  std::vector<JournalField> fields{{"status", ToString(status)}, {"id", id}};
  if (score) fields.emplace_back("score", *score);
  Record("progression", fields);
}

void DesktopGameAnalytics::SendAd(const AdReport& report) {
  std::vector<JournalField> fields{{"action", ToString(report.action)},
                                   {"format", ToString(report.format)},
                                   {"sdk", report.sdkName},
                                   {"placement", report.placement}};
  if (report.noAdReason) fields.emplace_back("reason", ToString(*report.noAdReason));
  if (report.milliseconds) fields.emplace_back("milliseconds", *report.milliseconds);
  Record("ad", fields);
}

void DesktopGameAnalytics::Timer::SetRunning(bool isRunning) {
  // Adds the stretch that was running, if there was one, before a new one starts or the timer
  // rests. Pausing twice therefore adds nothing, and resuming a running timer loses nothing.
  // Started at 10, paused at 13, resumed at 20 and stopped at 21, a timer holds 3 + 1 = 4 seconds.
  if (runningSince) seconds += Time::RealNow() - *runningSince;
  runningSince = isRunning ? std::optional(Time::RealNow()) : std::nullopt;
}

void DesktopGameAnalytics::StartTimer(std::string_view key) {
  // Starting a key that already has a timer begins again from zero.
  _timers[std::string(key)] = {0, Time::RealNow()};
}

void DesktopGameAnalytics::SetTimerPaused(std::string_view key, bool isPaused) {
  Record(isPaused ? "pause_timer" : "resume_timer", {{"key", key}});
  // An unknown key is journalled but creates no timer.
  if (const auto timer = _timers.find(key); timer != _timers.end()) timer->second.SetRunning(!isPaused);
}

int64_t DesktopGameAnalytics::StopTimer(std::string_view key) {
  // Taking the timer out of the map ends it, so a second stop, like a key that was never started,
  // returns 0.
  auto timer = _timers.extract(std::string(key));
  if (!timer) return 0;
  // Adds the last stretch; without this, the time since the latest start or resume would be
  // missing.
  timer.mapped().SetRunning(false);
  return std::llround(timer.mapped().seconds * 1000);
}

std::optional<std::string> DesktopGameAnalytics::RemoteConfigValue(std::string_view key) const {
  return _configs.Find(key);
}

void DesktopAttribution::Start(const AttributionSetup& setup) {
  // Of the secret only its presence is recorded, and the app token is left out, as the journal
  // must hold neither.
  Record("start", {{"sandbox", setup.isSandbox},
                   {"log_level", setup.logLevel},
                   {"has_secret", setup.secret.has_value()}});
}

void DesktopAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  Record("ad_revenue", {{"source", revenue.source},
                        {"revenue", revenue.revenue},
                        {"currency", revenue.currency},
                        {"network", revenue.network},
                        {"unit", revenue.unit},
                        {"placement", revenue.placement}});
}

void DesktopSocial::Init(const Action& done) {
  // The action is copied, since the caller's may not last until the outcome. It runs only on
  // success, after the flag is set, so it already finds the service initialized.
  Ask("init", {}, [this, done](Outcome outcome) {
    _isInitialized = outcome == Outcome::Done;
    if (_isInitialized) done();
  });
}
