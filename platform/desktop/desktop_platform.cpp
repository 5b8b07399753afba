/*
 * Creates the desktop's counterparts of the outside services and ties their lifetime to one
 * DesktopPlatform. The small ones are defined here: haptics, crash reports and notifications only
 * journal what they are told, while review also passes an answer back through Ask. The journal is
 * set up first, then the switchboard, then the counterparts, since these write to the one and get
 * their answers from the other.
 */
#include "platform/desktop/desktop_platform.h"

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "platform/crash_reports.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_remote_config.h"
#include "platform/haptics.h"
#include "platform/notifications.h"
#include "platform/review.h"

namespace {

// Taps are counted and journalled in bulk, or they would push every other line out.
class DesktopHaptics final : public HapticService, private DesktopService {
 public:
  DesktopHaptics() : DesktopService("haptics") {}
  // Writes the taps held back since the last line. The journal must still exist here, which the
  // member order of DesktopPlatform ensures.
  ~DesktopHaptics() { RecordTaps(); }

  void Init() override { Record("init"); }

  void LightTap() override {
    ++_taps;
    // No timer runs: a held count waits for the next tap past the mark, or for the destructor. If
    // the first tap comes at second 5, it is written at once and sets the mark to 65; 40 more up
    // to second 64 are only counted, and one at 70 writes a count of 41.
    if (Time::RealNow() >= _nextLineAt) RecordTaps();
  }

 private:
  static constexpr double kSecondsBetweenLines = 60;

  void RecordTaps() {
    if (_taps > 0) Record("light_tap", {{"count", std::exchange(_taps, 0)}});
    _nextLineAt = Time::RealNow() + kSecondsBetweenLines;
  }

  int _taps = 0;
  double _nextLineAt = 0;
};

class DesktopCrashReports final : public CrashReportService, private DesktopService {
 public:
  DesktopCrashReports() : DesktopService("crash_reports") {}

  void AddLine(std::string_view line) override { Record("add_line", {{"line", line}}); }
};

class DesktopNotifications final : public NotificationService, private DesktopService {
 public:
  DesktopNotifications() : DesktopService("notifications") {}

  void RegisterChannel(const NotificationChannel& channel) override {
    Record("register_channel", {{"id", channel.id},
                                {"name", channel.name},
                                {"description", channel.description},
                                {"importance", channel.importance}});
  }

  void Schedule(std::string_view channelId, std::string_view title, std::string_view text,
                DateTime firesAt) override {
    Record("schedule",
           {{"channel", channelId}, {"title", title}, {"text", text}, {"at", firesAt.ToString()}});
  }

  void CancelDisplayed() override { Record("cancel_displayed"); }
  void CancelScheduled() override { Record("cancel_scheduled"); }
  void CancelAll() override { Record("cancel_all"); }
};

class DesktopReview final : public ReviewService, private DesktopService {
 public:
  DesktopReview() : DesktopService("review") {}

  void Request(Answer answer) override {
    Step("request", ReviewError::ErrorRequestingFlow, std::move(answer));
  }
  void Launch(Answer answer) override { Step("launch", ReviewError::ErrorLaunchingFlow, std::move(answer)); }

 private:
  // A failure and a timeout both reach the caller as `failure`; under Stall the answer never
  // comes.
  void Step(std::string_view call, ReviewError failure, Answer answer) const {
    Ask(call, {}, [failure, answer = std::move(answer)](Outcome outcome) {
      answer(outcome == Outcome::Done ? ReviewError::NoError : failure);
    });
  }
};

}  // namespace

struct DesktopPlatform::Counterparts {
  DesktopCrashReports crashReports;
  DesktopHaptics haptics;
  DesktopNotifications notifications;
  DesktopRemoteConfig remoteConfig;
  DesktopReview review;
  CurlHttpClient http;
  DesktopMediation mediation;
  DesktopAppOpenAds appOpenAds;
  DesktopEventAnalytics eventAnalytics;
  DesktopGameAnalytics gameAnalytics;
  DesktopAttribution attribution;
  DesktopSocial social;
};

// Members are destroyed in reverse, so the counterparts go while the journal still takes lines.
// Answers still pending are then dropped with the switchboard, not run.
DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : _journal(Device::Get().dataFolder),
      _switchboard(options),
      _counterparts(std::make_unique<Counterparts>()) {}

// Defined here because unique_ptr needs the complete Counterparts to delete it.
DesktopPlatform::~DesktopPlatform() = default;
