/*
 * Gives static access to one shared user profile. Getters read through Read and setters of stored
 * fields write through Change, so callers need no set-up call and must only call Save for changes
 * to last. Changes to the coins and to the no-ads flag are also announced by events on the
 * instance. The last ad's time and the last lost coins sit beside the profile, so setting them
 * neither loads it nor marks it dirty.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "app/core/user_data.h"
#include "engine/core/event.h"
#include "engine/core/facility.h"
#include "engine/core/wall_clock.h"

namespace Velquin::Core {

// The user profile. It is loaded on first use; changes stay in memory until Save.
class User : public Facility<User> {
 public:
  User() = default;

  // Calls Read only for its side effect, and does nothing once the profile is loaded.
  static void Init() { Read(); }
  // Asks without triggering the load, unlike the getters below.
  static bool IsInitialize() { return Get()._data.has_value(); }
  // Writes only when something has changed since the last write that succeeded.
  static void Save();

  static int Stage() { return Read().stage; }
  // Marks the profile dirty even when the value is the same as before, as do the other one-line
  // setters of stored fields.
  static void SetStage(int value) { Change().stage = value; }
  static int Score() { return Read().score; }
  static void SetScore(int value) { Change().score = value; }
  static int LastRanking() { return Read().last_ranking; }
  static void SetLastRanking(int value) { Change().last_ranking = value; }
  // Returns a copy, so the caller's text is unaffected by a later change.
  static std::string FIREBASE_UID() { return Read().fb_id; }
  static void SetFIREBASE_UID(std::string value) { Change().fb_id = std::move(value); }
  static int Color() { return Read().color; }
  static void SetColor(int value) { Change().color = value; }
  static int Skin() { return Read().skin; }
  static void SetSkin(int value) { Change().skin = value; }
  static int Item() { return Read().item; }
  static void SetItem(int value) { Change().item = value; }
  static int AdImpressionCount() { return Read().adimpressionCount; }
  static void SetAdImpressionCount(int value) { Change().adimpressionCount = value; }
  static int RvImpressionCount() { return Read().rvimpressionCount; }
  static void SetRvImpressionCount(int value) { Change().rvimpressionCount = value; }
  static int IsImpressionCount() { return Read().isimpressionCount; }
  static void SetIsImpressionCount(int value) { Change().isimpressionCount = value; }
  static std::string NickName() { return Read().nick_name; }
  static void SetNickName(std::string value) { Change().nick_name = std::move(value); }
  static std::string Country() { return Read().country; }
  static void SetCountry(std::string value) { Change().country = std::move(value); }
  static bool IsCountryUnlocked() { return Read().is_country_unlocked; }
  static void SetIsCountryUnlocked(bool value) { Change().is_country_unlocked = value; }
  static bool IsRewardShown() { return Read().is_reward_shown; }
  static void SetIsRewardShown(bool value) { Change().is_reward_shown = value; }

  // These three are never negative.
  static int Coin() { return Read().coin; }
  static void SetCoin(int value);
  static int RoundCoin() { return Read().roundCoin; }
  // Taking 5 from 3 stores 0, not -2. No event is raised, unlike in SetCoin.
  static void SetRoundCoin(int value) { Change().roundCoin = std::max(value, 0); }
  static int Key() { return Read().key; }
  static void SetKey(int value) { Change().key = std::max(value, 0); }

  static bool NoAds() { return Read().no_ads; }
  static void SetNoAds(bool value);

  // The skin lists grow to hold any id from 0 up.
  static int GetSkinCnt(int id);
  static bool IsSkinFound(int id);
  static bool IsSkinUnlocked(int id);
  // An id beyond the list counts from 0: adding 3 to id 7 stores 3 and makes the list at least 8
  // long.
  static void IncreaseSkinCnt(int id, int amount);
  static void SetSkinFound(int id);
  static void SetSkinUnlocked(int id);
  static void SetSkinUnlockedAll();

  // A banner id out of range reads as 0 and cannot be counted.
  static int GetBannerCount(int id);
  // Can change the profile: a count stored under another day is reset here, which marks it dirty.
  static int GetDailyBannerCount(int id);
  static void IncreaseBannerCount(int id);

  // Neither is stored.
  static DateTime LastAdTime() { return Get()._lastAdTime; }
  // Since the last ad closed, to the fraction of a second.
  static double SecondsSinceLastAd() { return WallClock::PreciseNow().SecondsSince(LastAdTime()); }
  // SecondsSinceLastAd measures from this value to WallClock::PreciseNow, so it should come from
  // the same clock.
  static void SetLastAdTime(DateTime value) { Get()._lastAdTime = value; }
  static int LastLoseCoin() { return Get()._lastLoseCoin; }
  static void SetLastLoseCoin(int value) { Get()._lastLoseCoin = value; }

  // Carries the stored count after clamping, and is raised by each SetCoin, even one that changes
  // nothing.
  Event<int> OnChangedCoinEvent;
  // Raised only when the flag really changes, after the new value is stored, so a listener can
  // read NoAds.
  Event<> RefreshNoAds;

 private:
  static const UserData& Read();
  // For writing only, since the mark is set whether or not the caller then changes anything.
  static UserData& Change();

  std::optional<UserData> _data;
  bool _dirty = false;
  int _lastLoseCoin = 0;
  // Starts at the instance's creation, so before the first ad the elapsed time counts from there.
  DateTime _lastAdTime = WallClock::PreciseNow();
};

}  // namespace Velquin::Core
