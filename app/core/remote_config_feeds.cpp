/*
 * Overwrites RemoteConfig rows from two sources. InitRemoteConfig polls a dependency check once a
 * frame and then starts a callback chain: the rows become the service's defaults, a fetch follows,
 * OnFetched activates the result, and UpdateRemoteConfig copies it into the rows.
 * TakeGameAnalyticsConfigs does its work within the call, first from the backend's JSON content
 * and then key by key.
 */
#include "app/core/remote_config_feeds.h"

#include <atomic>
#include <nlohmann/json.hpp>

#include "app/core/ads_and_analytics.h"
#include "app/statics/remote_config.h"
#include "engine/core/time.h"
#include "platform/game_analytics.h"
#include "platform/remote_config.h"

namespace Velquin::Core {
namespace {

using Statics::DataBase;
using Statics::RemoteConfig;

constexpr float kDependencyTimeLimit = 15;
constexpr float kSettlingSeconds = 0.1f;

// Written by whichever thread the check ends on, maybe long after the routine has given up.
struct DependencyCheck {
  DependencyStatus status = DependencyStatus::Unavailable;
  std::atomic<bool> isOver = false;
};

void UpdateRemoteConfig() {
  const RemoteConfigService& service = RemoteConfigService::Get();
  for (const std::string& key : service.Keys()) {
    const std::optional<std::string> value = service.ValueOf(key);
    Log::Info("Update Remote {} : {}", key, value.value_or(""));
    RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
    if (!row) {
      Log::Info("key [{}] has no row in the table", key);
      continue;
    }
    // A key without a value leaves the row as it was.
    if (value) row->value = *value;
    // The match is case-sensitive and holds at any position, so "LABEL" counts too. The row's
    // value is sent even when the service gave none.
    if (key.find("AB") != std::string::npos) AdsAndAnalytics::Get().AddUserProperty(key, row->value);
  }
}

void LogEnding(FetchReport::Ending ending) {
  switch (ending) {
    case FetchReport::Ending::Canceled: return Log::Info("Fetch canceled.");
    case FetchReport::Ending::Faulted: return Log::Info("Fetch encountered an error.");
    case FetchReport::Ending::Completed: return Log::Info("Fetch completed successfully!");
  }
}

void OnFetched(const FetchReport& report) {
  LogEnding(report.ending);
  // The ending is only logged; the status alone decides whether the values are activated.
  if (report.status == FetchReport::Status::Success) {
    RemoteConfigService::Get().Activate([fetchedAt = report.fetchedAt] {
      Log::Info("Remote data loaded and ready (last fetch time {}).", fetchedAt.ToString());
      UpdateRemoteConfig();
    });
  } else if (report.status == FetchReport::Status::Pending) {
    Log::Info("Latest Fetch call still pending.");
  } else if (report.reason == FetchReport::Reason::Throttled) {
    Log::Info("Fetch throttled until {}", report.throttledUntil.ToString());
  } else if (report.reason == FetchReport::Reason::Error) {
    Log::Info("Fetch failed for unknown reason");
  }
}

void SetDefaultsAndFetch() {
  RemoteConfigService::Values defaults;
  for (const RemoteConfig* row : DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY)) {
    defaults.emplace_back(row->key, row->value);
  }
  // The fetch starts from the callback of SetDefaults, so it cannot begin before that step has
  // reported back.
  RemoteConfigService::Get().SetDefaults(std::move(defaults),
                                         [] { RemoteConfigService::Get().Fetch(0, OnFetched); });
}

}  // namespace

Routine InitRemoteConfig() {
  // The callback shares ownership, so a check that ends after the time limit still writes to a
  // live object.
  const auto check = std::make_shared<DependencyCheck>();
  RemoteConfigService::Get().CheckDependencies([check](DependencyStatus status) {
    check->status = status;
    // Must follow the write to status. The routine reads status only after it has seen this flag,
    // and the atomic store is what makes the plain write visible to another thread.
    check->isOver = true;
  });
  for (float limit = kDependencyTimeLimit; !check->isOver;) {
    limit -= Time::Delta();
    // Giving up here skips the fetch altogether; a later answer from the check only fills the
    // shared object.
    if (limit < 0) co_return;
    co_await NextFrame();
  }
  if (check->status == DependencyStatus::Available) {
    co_await Seconds(kSettlingSeconds);
    SetDefaultsAndFetch();
  } else {
    Log::Error("The remote configuration's dependencies are not met: {}", ToString(check->status));
  }
  co_await NextFrame();
}

bool TakeGameAnalyticsConfigs() {
  Log::Info("The game-analytics backend has updated its remote configs.");
  const GameAnalyticsService& backend = GameAnalyticsService::Get();
  bool hasChanged = false;
  const auto set = [&hasChanged](std::string_view pass, const std::string& key, const std::string& value) {
    RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
    if (!row) return;
    row->value = value;
    // Records that a row was written, not that its value differs from the old one.
    hasChanged = true;
    Log::Info("Remote config, {} pass: {} = {}", pass, key, value);
  };

  // With exceptions turned off, malformed content gives a value that is not an object, so the
  // first pass is skipped and the second still runs.
  const Util::Json content = Util::Json::parse(backend.RemoteConfigsContent(), nullptr, false);
  if (content.is_object()) {
    for (const auto& member : content.items()) {
      set("first", member.key(), Util::StringExtensions::TextOf(content, member.key()));
    }
  }
  // Runs after the first pass and so overrides it: content with "speed" as "1" and a backend value
  // of "2" leave the row at "2".
  for (const std::string& key : DataBase::GetKeys<RemoteConfig>()) {
    if (const std::optional<std::string> value = backend.RemoteConfigValue(key)) set("second", key, *value);
  }
  return hasChanged;
}

}  // namespace Velquin::Core
