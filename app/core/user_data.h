#pragma once

#include <string>
#include <vector>

namespace Velquin::Core {

// The user profile as it is stored: the fields' names and order are those of its JSON.
struct UserData {
  static constexpr int SKIN_ID_MAX = 100;
  static constexpr int BANNER_ID_MAX = 10;

  // When there is no profile, or it cannot be read, a fresh one is made and written at once.
  static UserData LoadFromLocal();
  // False when it could not be written. A file that cannot be read is set aside first.
  bool SaveToLocal();
  void InitCPBannerInfo();

  int score = 0;
  int last_ranking = 0;
  std::string fb_id;
  int color = -1;
  int skin = -1;
  int item = -1;
  int coin = 0;
  int key = 0;
  int stage = 1;
  int adimpressionCount = 0;
  int rvimpressionCount = 0;
  int isimpressionCount = 0;
  std::string nick_name;
  std::string country = "US";
  std::string createTime;
  std::string updateTime;
  std::vector<int> banner_total_cnt;
  std::vector<int> banner_daily_cnt;
  std::vector<int> banner_daily_time;  // The day of the month of each daily count.
  std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1);
  std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1);
  std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1);
  bool is_country_unlocked = false;
  bool is_reward_shown = false;
  bool no_ads = false;
  int roundCoin = 0;

 private:
  void RepairBanners();

  bool _mustSetFileAside = false;
};

}  // namespace Velquin::Core
