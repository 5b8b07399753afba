#pragma once

namespace LocalPushMsg {

// Queues two different reminders in the device's language, for 3 and 12 hours from now.
void RegistMobileNotifications();

}  // namespace LocalPushMsg
