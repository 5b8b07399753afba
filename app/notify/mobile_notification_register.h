#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/facility.h"
#include "engine/core/wall_clock.h"

namespace Velquin::Core {

// Replaces the game's local notifications with those that are queued here.
class MobileNotificationRegister : public Facility<MobileNotificationRegister> {
 public:
  struct NotificationMessage {
    std::string title;
    std::string msg;
    DateTime tm;
  };

  MobileNotificationRegister() = default;

  // The service needs neither setting up nor permission.
  static constexpr bool isInitialized = true;
  static void Initilize() {}
  static bool IsGranted() { return true; }
  static std::string_view GetRequestInfo() { return "\n RequestAuthorization:"; }

  // Cancels all, then schedules the queue, which stays as it is.
  static void RegistMobileNotification();
  static void CancelAllNotifications();
  // In a development build, those of the very first registration fire in a minute.
  static void RegistNotification_Device(std::string_view title, std::string_view msg, DateTime time);
  static void RegistNotification_Android(std::string_view title, std::string_view msg, DateTime time);

  std::vector<NotificationMessage> notificationMessageList;
};

}  // namespace Velquin::Core
