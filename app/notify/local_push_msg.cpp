/*
 * Picks two different title and body pairs at random, reads them in the device's language from a
 * text asset, and appends them to the notification register's queue. Nothing is scheduled here:
 * RegistMobileNotification hands the queue to the platform, so it has to run after this.
 */
#include "app/notify/local_push_msg.h"

#include <array>
#include <numeric>

#include "app/notify/mobile_notification_register.h"
#include "engine/assets/assets.h"
#include "foundation/localize/language.h"
#include "foundation/util/collection_extensions.h"

namespace {

constexpr size_t kPairCount = 17;
constexpr int64_t kSecondsPerHour = 3600;

// Titles and bodies, by the name of the language.
struct PushTexts {
  using Pairs = std::array<std::array<std::string, 2>, kPairCount>;

  void Read(const Data& data) {
    ReadField(data, byLanguage);
    // In falls back on English with at(), which throws for a missing key, so the entry has to be
    // there from the start.
    if (!byLanguage.contains("English")) data.Fail("English is missing");
  }

  const Pairs& In(Language language) const {
    const auto found = byLanguage.find(ToString(language));
    return found == byLanguage.end() ? byLanguage.at("English") : found->second;
  }

  std::map<std::string, Pairs, std::less<>> byLanguage;
};

}  // namespace

void LocalPushMsg::RegistMobileNotifications() {
  const Asset<PushTexts> texts = Assets::Get().Load<PushTexts>("text/notifications");
  // Holds the indices 0 to 16. Taking the first two after the shuffle gives two different pairs,
  // where two separate random draws could give the same one twice.
  std::array<int, kPairCount> order{};
  std::iota(order.begin(), order.end(), 0);
  Velquin::Util::CollectionExtensions::ShuffleIntArray(order);

  const auto queue = [&texts](int pair, int hours) {
    const auto& [title, body] = texts->In(DeviceLanguage())[pair];
    Velquin::Core::MobileNotificationRegister::Get().notificationMessageList.push_back(
        {title, body, WallClock::Now().Later(hours * kSecondsPerHour)});
  };
  queue(order[0], 3);
  queue(order[1], 12);
}
