/*
 * Implements the profile's loading, saving and checked list access. Read fills the profile when it
 * is empty, Change marks it dirty and hands out a reference to write through, and Save clears the
 * mark. The skin lists go through helpers that test the id, so an unknown one reads as 0 or false.
 */
#include "app/core/user.h"

namespace Velquin::Core {
namespace {

bool Holds(const auto& list, int id) { return id >= 0 && id < std::ssize(list); }

template <class T>
T EntryOf(const std::vector<T>& list, int id) {
  return Holds(list, id) ? list[id] : T{};
}

template <class T>
void SetEntry(std::vector<T>& list, int id, T value) {
  if (id < 0) return;
  // Grows just far enough: id 4 in a list of 2 makes it 5 long, with the gap filled by 0 or false.
  if (!Holds(list, id)) list.resize(static_cast<size_t>(id) + 1);
  list[id] = value;
}

}  // namespace

const UserData& User::Read() {
  std::optional<UserData>& data = Get()._data;
  if (!data) data = UserData::LoadFromLocal();
  return *data;
}

UserData& User::Change() {
  Init();
  Get()._dirty = true;
  return *Get()._data;
}

void User::Save() {
  User& user = Get();
  // A failed write leaves the mark set, so the next Save tries again. A dirty profile is always
  // loaded, because Change loads it first.
  if (user._dirty && user._data->SaveToLocal()) user._dirty = false;
}

void User::SetCoin(int value) {
  Change().coin = std::max(value, 0);
  Get().OnChangedCoinEvent.Raise(Coin());
}

void User::SetNoAds(bool value) {
  if (value == NoAds()) return;
  Change().no_ads = value;
  Get().RefreshNoAds.Raise();
}

int User::GetSkinCnt(int id) { return EntryOf(Read().skin_piece_cnt, id); }
bool User::IsSkinFound(int id) { return EntryOf(Read().skin_find, id); }
bool User::IsSkinUnlocked(int id) { return EntryOf(Read().skin_unlock, id); }

void User::IncreaseSkinCnt(int id, int amount) {
  SetEntry(Change().skin_piece_cnt, id, GetSkinCnt(id) + amount);
}
void User::SetSkinFound(int id) { SetEntry(Change().skin_find, id, true); }
void User::SetSkinUnlocked(int id) { SetEntry(Change().skin_unlock, id, true); }

void User::SetSkinUnlockedAll() {
  std::vector<bool>& unlocked = Change().skin_unlock;
  unlocked.assign(unlocked.size(), true);
}

int User::GetBannerCount(int id) { return EntryOf(Read().banner_total_cnt, id); }

int User::GetDailyBannerCount(int id) {
  if (!Holds(Read().banner_total_cnt, id)) return 0;
  const int today = WallClock::Now().ToCalendar().day;
  if (Read().banner_daily_time[id] != today) {
    Change().banner_daily_cnt[id] = 0;
    Change().banner_daily_time[id] = today;
  }
  return Read().banner_daily_cnt[id];
}

void User::IncreaseBannerCount(int id) {
  if (!Holds(Read().banner_total_cnt, id)) return;
  // Fetched first because the call resets a count stored under a different day: a leftover 7
  // becomes 0, and then 1 is stored.
  const int soFarToday = GetDailyBannerCount(id);
  Change().banner_daily_cnt[id] = soFarToday + 1;
  ++Change().banner_total_cnt[id];
}

}  // namespace Velquin::Core
