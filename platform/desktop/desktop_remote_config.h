#pragma once

#include "platform/desktop/desktop_service.h"
#include "platform/desktop/remote_values.h"
#include "platform/remote_config.h"

// Its remote values are the members of remote_config.json in the data folder, if there is one.
class DesktopRemoteConfig final : public RemoteConfigService, private DesktopService {
 public:
  DesktopRemoteConfig() : DesktopService("remote_config") {}

  void CheckDependencies(std::function<void(DependencyStatus)> answer) override;
  void SetDefaults(Values defaults, std::function<void()> done) override;
  void Fetch(int cacheSeconds, std::function<void(const FetchReport&)> answer) override;
  void Activate(std::function<void()> done) override;

  std::vector<std::string> Keys() const override;
  std::optional<std::string> ValueOf(std::string_view key) const override;

 private:
  bool ReadRemoteValues();

  RemoteValues _fetched;
  RemoteValues _inForce;
};
