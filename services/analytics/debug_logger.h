#pragma once

#include "app/core/build_setting.h"
#include "engine/core/log.h"

namespace Velquin::Core::AnalyticsV2::DebugLogger {

// A trace line, in development builds only.
inline void Log(std::string_view className, std::string_view funcName, std::string_view log) {
  if (!BuildSetting::IS_DEV()) return;
  ::Log::Info("<color=#88ff55>[<b>AnalyticsV2</b>.{}.{}]</color> {}", className, funcName, log);
}

}  // namespace Velquin::Core::AnalyticsV2::DebugLogger
