/*
 * Checks how the player's profile is created, saved, reloaded and repaired, through the static
 * User calls and the file they write. StartBare and StartAtSplash load the profile again, so a
 * test writes its file before the start and starts once more to see what was really saved. Reading
 * the file directly shows whether a save took place, as its text carries the time of the update.
 */
#include "app/core/user.h"

#include <fmt/format.h>

#include <filesystem>

#include "app/core/file_save_util.h"
#include "foundation/util/string_extensions.h"
#include "tests/support/app_test.h"

namespace {

using namespace testing;
using namespace Velquin::Core;
using namespace Velquin::Util::StringExtensions;

// Name of the profile's file in the data folder.
const std::string kProfile = "VQBzAGUAcgBEAGEAdABhAA==";

class UserTest : public AppTest {
 protected:
  // The file holds Base64 text. If it cannot be decoded, the fallback word makes the comparison
  // fail with something legible.
  std::string Stored() { return DecodeFromBase64(data.Read(kProfile)).value_or("unreadable"); }
};

TEST_F(UserTest, TheFirstStartLeavesAFreshProfile) {
  StartAtSplash();
  // Writes a JSON list of one repeated value, so list(3, "0") gives [0,0,0].
  const auto list = [](int count, const char* value) {
    return fmt::format("[{}]", fmt::join(std::vector(count, value), ","));
  };
  EXPECT_EQ(
      Stored(),
      fmt::format(
          R"({{"score":0,"last_ranking":0,"fb_id":"","color":-1,"skin":-1,"item":-1,"coin":0,"key":0,"stage":1,)"
          R"("adimpressionCount":0,"rvimpressionCount":0,"isimpressionCount":0,"nick_name":"","country":"US",)"
          R"("createTime":"6/1/2026 12:00:00 PM","updateTime":"6/1/2026 12:00:00 PM",)"
          R"("banner_total_cnt":{0},"banner_daily_cnt":{0},"banner_daily_time":{0},)"
          R"("skin_piece_cnt":{1},"skin_unlock":{2},"skin_find":{2},)"
          R"("is_country_unlocked":false,"is_reward_shown":false,"no_ads":false,"roundCoin":0}})",
          list(11, "0"), list(101, "0"), list(101, "false")));
}

TEST_F(UserTest, AnUnreadableProfileIsSetAsideAndTheGameStarts) {
  int number = 0;
  // Three stages of damage: not Base64, Base64 around broken JSON, and sound JSON with a value of
  // the wrong type.
  for (const std::string& garbage :
       {std::string("%%%"), EncodeToBase64("[1"), EncodeToBase64(R"({"stage": "two"})")}) {
    data.Write(kProfile, garbage);
    StartAtSplash();
    EXPECT_TRUE(StepUntil([] { return Scene::Get().Index() == 1; }));
    // The number rises with each launch, so an earlier copy is never overwritten by a later one.
    EXPECT_EQ(data.Read(fmt::format("{}.damaged-{}", kProfile, ++number)), garbage);
    EXPECT_THAT(Stored(), HasSubstr(R"("stage":1,)"));
  }
}

TEST_F(UserTest, SavesOnlyChangesAndTriesAgainAfterAFailure) {
  StartBare();
  // The flag is false already, so this is no change, and the Save two seconds later must not write
  // a new update time.
  User::SetNoAds(false);
  StepFor(2);
  User::Save();
  EXPECT_THAT(Stored(), Not(HasSubstr("12:00:02")));

  const std::string obstacle = data.Path() + "/" + kProfile + ".new";
  // A folder that bears the name of the temporary file makes the write fail. The changes must stay
  // pending, so that the Save after its removal writes them without another setter call.
  std::filesystem::create_directory(obstacle);
  User::SetCoin(-5);
  User::SetNickName("모카");
  User::Save();
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[FileSaveUtil - Save] ")));
  std::filesystem::remove(obstacle);
  User::Save();

  StartBare();
  EXPECT_EQ(User::NickName(), "모카");
  // The -5 was raised to 0.
  EXPECT_EQ(User::Coin(), 0);
}

TEST_F(UserTest, ShortListsAndWildIdsAreHarmless) {
  data.Write(kProfile,
             EncodeToBase64(R"({"banner_total_cnt": [0, 0, 4], "banner_daily_cnt": [], "skin_find": []})"));
  StartBare();
  // The total for id 2 goes from 4 to 6 and the daily count from nothing to 2, though its stored
  // list is empty. The ids -1 and 3 leave no count behind.
  for (const int id : {2, 2, -1, 3}) User::IncreaseBannerCount(id);
  EXPECT_EQ(User::GetBannerCount(2), 6);
  EXPECT_EQ(User::GetDailyBannerCount(2), 2);
  EXPECT_EQ(User::GetBannerCount(3) + User::GetDailyBannerCount(-1), 0);
  // The next day begins, which clears the daily count.
  WallClock::Set(DateTime::From(2026, 6, 2));
  EXPECT_EQ(User::GetDailyBannerCount(2), 0);

  // Id 150 lies beyond the 101 entries of a fresh profile, yet it counts 3 + 3 = 6.
  for (const int id : {150, 150, -1}) User::IncreaseSkinCnt(id, 3);
  User::SetSkinFound(4);
  EXPECT_EQ(User::GetSkinCnt(150), 6);
  EXPECT_TRUE(User::IsSkinFound(4));
  EXPECT_FALSE(User::IsSkinFound(3) || User::IsSkinFound(-1) || User::IsSkinFound(5));
}

TEST_F(UserTest, AFileNameCannotLeaveTheDataFolder) {
  StartBare();
  for (const char* name : {"", "../escape", "a/b", ".."}) {
    EXPECT_FALSE(FileSaveUtil::Save(name, "text", false, false));
    EXPECT_FALSE(FileSaveUtil::LoadBytes(name, false));
    // One error from Save and one from LoadBytes.
    EXPECT_THAT(TakeErrors(), SizeIs(2)) << name;
  }
}

}  // namespace
