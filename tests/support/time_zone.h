#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Puts the process in a time zone, as TZ does for the game, and back in its own when it goes.
class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    if (const char* own = std::getenv("TZ")) _own = own;
    Set(zone);
  }
  ~TimeZoneScope() {
    if (_own) {
      Set(_own->c_str());
    } else {
      unsetenv("TZ");
      tzset();
    }
  }
  TimeZoneScope(const TimeZoneScope&) = delete;
  TimeZoneScope& operator=(const TimeZoneScope&) = delete;

  static void Set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> _own;
};
