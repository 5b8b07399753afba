/*
 * Converts the user profile to JSON and back and keeps it in one file. ListFields pairs the stored
 * members with their keys, and both Parse and SaveToLocal walk it, so reading and writing cannot
 * drift apart. When no usable profile is found, LoadFromLocal builds a fresh one, which must move
 * any old file aside before it may write its own.
 */
#include "app/core/user_data.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/core/file_save_util.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/files.h"
#include "foundation/util/records.h"

namespace Velquin::Core {
namespace {

using Util::Json;

constexpr std::string_view kFileName = "UserData";

// The keys are the file format: after a rename, the value stored under the old key is skipped and
// the member keeps its default.
void ListFields(UserData& data, auto field) {
  field("score", data.score);
  field("last_ranking", data.last_ranking);
  field("fb_id", data.fb_id);
  field("color", data.color);
  field("skin", data.skin);
  field("item", data.item);
  field("coin", data.coin);
  field("key", data.key);
  field("stage", data.stage);
  field("adimpressionCount", data.adimpressionCount);
  field("rvimpressionCount", data.rvimpressionCount);
  field("isimpressionCount", data.isimpressionCount);
  field("nick_name", data.nick_name);
  field("country", data.country);
  field("createTime", data.createTime);
  field("updateTime", data.updateTime);
  field("banner_total_cnt", data.banner_total_cnt);
  field("banner_daily_cnt", data.banner_daily_cnt);
  field("banner_daily_time", data.banner_daily_time);
  field("skin_piece_cnt", data.skin_piece_cnt);
  field("skin_unlock", data.skin_unlock);
  field("skin_find", data.skin_find);
  field("is_country_unlocked", data.is_country_unlocked);
  field("is_reward_shown", data.is_reward_shown);
  field("no_ads", data.no_ads);
  field("roundCoin", data.roundCoin);
}

// Missing members keep their defaults, and unknown ones are skipped.
std::optional<UserData> Parse(const std::string& text) {
  const Json object = Json::parse(text, nullptr, false);
  // Also catches text that is not JSON at all, since the parse above reports errors by its result
  // and does not throw.
  if (!object.is_object()) return std::nullopt;
  UserData data;
  try {
    ListFields(data, [&object](const char* name, auto& field) {
      // A null counts as missing; converting it would throw and cost the whole profile.
      if (object.contains(name) && !object[name].is_null()) object[name].get_to(field);
    });
  } catch (const Json::exception&) {
    // One member of the wrong type, such as text under "coin", rejects everything, so a
    // half-filled profile is never returned.
    return std::nullopt;
  }
  return data;
}

// "12/18/2026 2:50:08 AM".
std::string NowAsText() {
  const DateTime::Calendar now = WallClock::Now().ToCalendar();
  // The hour maps to a 12-hour clock: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", now.month, now.day, now.year, (now.hour + 11) % 12 + 1,
                     now.minute, now.second, now.hour < 12 ? "AM" : "PM");
}

bool SetFileAside() {
  const std::string path = FileSaveUtil::PathOf(kFileName, true);
  std::error_code error;
  // Only a file known to be absent needs no move. If the check itself fails, the move is still
  // attempted.
  if (!std::filesystem::exists(path, error) && !error) return true;
  const std::optional<std::string> aside = SetAside(path);
  if (aside) {
    Log::Notice("The user profile cannot be read. It is kept as {}.", *aside);
  } else {
    Log::Error("The user profile can be neither read nor set aside, so it is left as it is.");
  }
  return aside.has_value();
}

}  // namespace

UserData UserData::LoadFromLocal() {
  if (std::optional<UserData> stored = Parse(FileSaveUtil::Load(kFileName, true, true))) {
    // User checks a banner id against the total list alone and then indexes the daily lists, so
    // these must be at least as long.
    stored->RepairBanners();
    return *stored;
  }
  UserData fresh;
  fresh.createTime = NowAsText();
  fresh.InitCPBannerInfo();
  // Set before the first save, so that an unreadable file is moved and not overwritten. If that
  // save fails to move it, the returned profile still carries the flag and later saves try again.
  fresh._mustSetFileAside = true;
  fresh.SaveToLocal();
  return fresh;
}

bool UserData::SaveToLocal() {
  if (_mustSetFileAside && !SetFileAside()) return false;
  // Cleared once the way is free; otherwise each later save would set aside the file written by
  // the one before.
  _mustSetFileAside = false;
  updateTime = NowAsText();
  Json object;
  ListFields(*this, [&object](const char* name, const auto& field) { object[name] = field; });
  return FileSaveUtil::Save(kFileName, object.dump(-1, ' ', false, Json::error_handler_t::replace), true,
                            true);
}

void UserData::InitCPBannerInfo() {
  // One more than the highest id, so that 0 to BANNER_ID_MAX are all valid. The three lists start
  // as equal runs of zeros.
  banner_total_cnt = banner_daily_cnt = banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);
}

void UserData::RepairBanners() {
  if (banner_total_cnt.empty()) InitCPBannerInfo();
  for (std::vector<int>* daily : {&banner_daily_cnt, &banner_daily_time}) {
    // Only ever lengthens: with 5 totals, a daily list of 3 gains two zeros and one of 6 stays as
    // it is.
    daily->resize(std::max(daily->size(), banner_total_cnt.size()));
  }
}

}  // namespace Velquin::Core
