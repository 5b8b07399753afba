#pragma once

#include <memory>

#include "platform/desktop/desktop_service.h"

// The journal, the switchboard, and a counterpart of every outside service.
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
