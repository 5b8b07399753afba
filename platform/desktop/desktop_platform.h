#pragma once

#include <memory>

#include "platform/desktop/desktop_service.h"

// The journal, the switchboard, and the counterparts of the services that the application frame uses.
class DesktopPlatform {
 public:
  explicit DesktopPlatform(const DesktopOptions& options);
  ~DesktopPlatform();

 private:
  struct Counterparts;

  Journal _journal;
  Switchboard _switchboard;
  std::unique_ptr<Counterparts> _counterparts;
};
