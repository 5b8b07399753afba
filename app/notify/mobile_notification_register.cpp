/*
 * Clears the game's notifications and schedules the queued ones through the platform's service.
 * Control runs from RegistMobileNotification through RegistNotification_Device, which may replace
 * the time in a development build, to RegistNotification_Android, which talks to the service. The
 * queue is only read, so a second run schedules the same messages for the same times.
 */
#include "app/notify/mobile_notification_register.h"

#include "app/core/build_setting.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "platform/notifications.h"

namespace Velquin::Core {
namespace {

constexpr NotificationChannel kChannel{"game_channel0", "Default Channel", "Generic notifications", 3};
constexpr std::string_view kTestedKey = "PUSH_TEST";
constexpr int64_t kTestDelaySeconds = 60;

}  // namespace

void MobileNotificationRegister::RegistMobileNotification() {
  CancelAllNotifications();
  for (const auto& [title, msg, time] : Get().notificationMessageList)
    RegistNotification_Device(title, msg, time);
  // Set after the loop, so that each message of the first run still finds 0 and gets the short
  // delay. Set inside the loop, it would leave only the first message with it.
  if (BuildSetting::IS_DEV()) Preferences::SetInt(kTestedKey, 1);
}

void MobileNotificationRegister::CancelAllNotifications() {
  Log::Info("CancelAllNotifications");
  NotificationService& service = NotificationService::Get();
  service.CancelDisplayed();
  service.CancelScheduled();
  service.CancelAll();
}

void MobileNotificationRegister::RegistNotification_Device(std::string_view title, std::string_view msg,
                                                           DateTime time) {
  Log::Info("RegistNotification = {}:{} ({})", title, msg, time.ToString());
  if (BuildSetting::IS_DEV() && Preferences::GetInt(kTestedKey) == 0) {
    // The time from the queue is dropped, so messages meant for 3 and 12 hours from now fall due
    // almost together.
    time = WallClock::Now().Later(kTestDelaySeconds);
  }
  RegistNotification_Android(title, msg, time);
}

void MobileNotificationRegister::RegistNotification_Android(std::string_view title, std::string_view msg,
                                                            DateTime time) {
  // Schedule names the channel by its id, so the channel is registered first, again for each
  // message.
  NotificationService::Get().RegisterChannel(kChannel);
  NotificationService::Get().Schedule(kChannel.id, title, msg, time);
}

}  // namespace Velquin::Core
