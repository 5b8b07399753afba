/*
 * Declares the interface through which the game registers notification channels and schedules or
 * cancels messages, and leaves the work to the class that implements it.
 */
#pragma once

#include <string_view>

#include "engine/core/facility.h"
#include "engine/core/wall_clock.h"

struct NotificationChannel {
  std::string_view id;
  std::string_view name;
  std::string_view description;
  int importance = 0;
};

// Messages that the phone shows later, while the game is closed.
class NotificationService : public Facility<NotificationService> {
 public:
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(std::string_view channelId, std::string_view title, std::string_view text,
                        DateTime firesAt) = 0;

  virtual void CancelDisplayed() = 0;
  virtual void CancelScheduled() = 0;
  virtual void CancelAll() = 0;

 protected:
  // Protected and not virtual, so a service cannot be deleted through this interface.
  ~NotificationService() = default;
};
