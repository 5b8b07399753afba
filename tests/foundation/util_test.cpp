/*
 * Pins down the edge cases of the small helpers: rounding and trigonometry, text parsed to values,
 * records decoded from JSON, digests and encodings, shuffles, enum draws and colours. The tests
 * are independent of each other, and each feeds literal input to a helper and compares the exact
 * result. Cup serves both the record and the enum test; its Tall is 4, so a value cannot pass for
 * a position in the list.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "foundation/util/color_extensions.h"
#include "foundation/util/color_tags.h"
#include "foundation/util/enum_util.h"
#include "foundation/util/my_math.h"
#include "foundation/util/records.h"
#include "foundation/util/string_extensions.h"
#include "tests/support/engine_test.h"

using namespace Velquin::Util;
using namespace Velquin::Util::CollectionExtensions;
using namespace Velquin::Util::StringExtensions;
using testing::ElementsAre;

namespace {

using UtilTest = EngineTest;

TEST(MyMathTest, RoundsByItsOwnRules) {
  // FloorToInt cuts toward zero, and RoundToInt adds a half and then cuts, so -2.7 gives -2 both
  // ways (-2.7 + 0.5 = -2.2). As a float 0.6f * 100 lies just above 60, hence the ceiling of 61.
  // Past the int range the results stop at INT32_MAX, and NaN gives 0.
  const struct {
    float number;
    int floor, round, ceil;
  } cases[] = {{2, 2, 2, 2},     {2.45f, 2, 2, 3},      {2.5f, 2, 3, 3},
               {0.05f, 0, 0, 1}, {1.0000001f, 1, 1, 2}, {0.6f * 100, 60, 60, 61},
               {-0.5f, 0, 0, 0}, {-2.7f, -2, -2, -2},   {3e9f, INT32_MAX, INT32_MAX, INT32_MAX},
               {NAN, 0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MyMath::Math::FloorToInt(c.number), c.floor) << c.number;
    EXPECT_EQ(MyMath::Math::RoundToInt(c.number), c.round) << c.number;
    EXPECT_EQ(MyMath::Math::CeilToInt(c.number), c.ceil) << c.number;
  }
  // The bounds are the wrong way round here, and the low one is tested first: 5 is under 10 and
  // becomes 10, while 15 passes that test and then falls to 0.
  EXPECT_EQ(MyMath::Math::Clamp(5, 10, 0), 10);
  EXPECT_EQ(MyMath::Math::Clamp(15, 10, 0), 0);
}

TEST(MyMathTest, TrigonometryIsCloseAllTheWayRound) {
  EXPECT_EQ(MyMath::Math::Sin(-1e-6f), 0);
  // The angle is in degrees and the result is cut to four decimals: 0.01745 would round to 0.0175.
  // The tolerance below leaves room for that.
  EXPECT_EQ(MyMath::Math::Sin(1), 0.0174f);
  for (float degrees = -720; degrees < 720; degrees += 7.3f) {
    const float x = std::cos(ToRadians(degrees)), y = std::sin(ToRadians(degrees));
    EXPECT_NEAR(MyMath::Math::Cos(degrees), x, 2e-4f);
    EXPECT_NEAR(MyMath::Math::Atan2(y, x), std::atan2(y, x), 6e-3f);
  }
}

TEST(TextToValueTest, ParsesTheWholeTextOrFallsBack) {
  // 2147483648 is one more than an int can hold. Commas between thousands are refused here, though
  // DoubleValue takes them below.
  for (const char* bad : {"", "12.5", "abc", "+-1", "2147483648", "1,000"})
    EXPECT_EQ(IntValue(bad, 5), 5) << bad;
  for (const char* bad : {"nan", "inf", "1e99", ",5", "1.0,0", "0x10"})
    EXPECT_EQ(FloatValue(bad, 5), 5) << bad;
  EXPECT_EQ(IntValue(" +12\n", 5), 12);
  EXPECT_EQ(ByteValue("256", 5), 5);
  EXPECT_EQ(FloatValue("0.25", 0), 0.25f);
  EXPECT_EQ(DoubleValue("-1,000.5e1", 0), -10005);
  EXPECT_TRUE(BoolValue(" TRUE ", false));
  // Five entries give three numbers, so a position in the list is not a position in the text. The
  // list of strings keeps its empty entries, and only a text that is "null" as a whole gives an
  // empty list.
  EXPECT_THAT(ToIntList("1,,null,x,3", ','), ElementsAre(1, 0, 3));
  EXPECT_THAT(ToStringList("1,,null,", ','), ElementsAre("1", "", "null", ""));
  EXPECT_THAT(ToStringList("null", ','), ElementsAre());
}

enum class Cup { Small, Tall = 4 };
NAME_ENUM(Cup, Small, Tall);

struct Row {
  int id = 9;
  std::string key = "old";
  bool on = false;
  Cup cup = Cup::Small;
  double share = 0.5;

  void ListFields(auto&& field) {
    field("id", id);
    field("key", key);
    field("on", on);
    field("cup", cup);
    field("share", share);
  }
};

TEST_F(UtilTest, RecordsDecodeForgivingly) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id": "7", "on": "0", "cup": "Tall", "share": 2})", R"({"id":7,"on":true,"cup":4,"share":0.5})"},
      {R"({"id": 1.5, "key": 12, "on": "False", "cup": 6})",
       R"({"id":0,"key":"12","on":false,"cup":6,"share":0.5})"},
      {R"({"key": "null", "cup": "Huge"})", R"({"id":0,"on":false,"cup":0,"share":0.5})"},
  };
  // One row goes through all the cases, so that leftovers would show: the id of 7 becomes 0 when
  // 1.5 cannot be read, and the key "12" is gone from the output after "null". A cup of 6 is kept
  // though it has no name, while an unknown name gives 0.
  Row row;
  for (const auto& [text, encoded] : cases) {
    const Json json = Json::parse(text);
    EXPECT_TRUE(DecodeTo(&json, row));
    EXPECT_EQ(EncodeToJsonClass(row).dump(), encoded);
  }
  EXPECT_FALSE(DecodeTo(nullptr, row));
  // An enum prints by its name here, but as its number in the JSON above.
  EXPECT_EQ(Obj2String(Row{}), "Row\nid:9\nkey:old\non:false\ncup:Small\nshare:0.5\n");
}

TEST(TextTest, ConvertsAndDigests) {
  EXPECT_EQ(Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Sum("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
            "d174ab98d277d9f5a5611c2c9f419d9f");
  EXPECT_EQ(ConvertClassString("game_channel__zero") + ConvertClassString("_ab"), "GameChannelZero_Ab");
  // The length counts characters, not bytes, and the dots come only when something was cut off.
  EXPECT_EQ(Short("커피 한 잔", 2) + Short("abc", 3), "커피...abc");
  // The text is encoded as UTF-16, two bytes to a letter, so 8 letters make 16 bytes and 24
  // characters. That is why "VQ==", which holds a single byte, is refused below.
  EXPECT_EQ(EncodeToBase64("UserData"), "VQBzAGUAcgBEAGEAdABhAA==");
  EXPECT_EQ(DecodeFromBase64(EncodeToBase64("é☕😀")), "é☕😀");
  for (const char* bad : {"VQ", "V!==", "VQ=="}) EXPECT_FALSE(DecodeFromBase64(bad)) << bad;
  EXPECT_EQ(UTF8("a\n😀\xff"), R"(a\u000a\ud83d\ude00\ufffd)");
}

TEST_F(UtilTest, TheShuffleLeavesAnOddLastAloneAndEnumDrawsAvoidTheIgnored) {
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 50; ++i) {
    std::vector<int> items{0, 1, 2, 3, 4};
    ShuffleIntList(items);
    EXPECT_THAT(items, testing::UnorderedElementsAre(0, 1, 2, 3, 4));
    // The fifth item has no partner, so 4 stays last in each of the fifty shuffles while the four
    // before it change places.
    EXPECT_EQ(items.back(), 4);
    orders.insert(items);
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValue(Cup::Small), Cup::Tall);
  }
  EXPECT_GT(orders.size(), 4u);
  const Cup all[] = {Cup::Small, Cup::Tall};
  // With every value ignored there is nothing to draw: the first value comes back and one error is
  // logged, which is taken below.
  EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Cup>(all), Cup::Small);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST(ColorTest, TreatsAlphaAndBytesAsPromised) {
  namespace C = ColorExtensions;
  const ByteColor clear{0, 0, 0, 0}, white, dim{10, 20, 30, 40};
  // With the last argument false the alpha is not blended but comes out opaque, and 127.5 is cut
  // to 127.
  EXPECT_EQ(C::Lerp(clear, white, 0.5f, false), (ByteColor{127, 127, 127, 255}));
  EXPECT_EQ(C::Lerp(clear, dim, 7, true), dim);
  EXPECT_EQ(C::LerpUnclamped({0, 1, 0, 0}, {1, 0, 0, 1}, 2, true), (Color{2, -1, 0, 2}));
  EXPECT_EQ(C::Complementary(dim), (ByteColor{245, 235, 225, 40}));
  EXPECT_EQ(C::Min(dim, clear, false).a, 255);
  // Clamp differs from Min and Lerp when alpha is left out: it keeps the 40 of the colour it was
  // given.
  EXPECT_EQ(C::Clamp(dim, white, clear, false), (ByteColor{255, 255, 255, 40}));
  EXPECT_EQ(C::GetLightness(ByteColor{255, 0, 0}), 127);
  EXPECT_EQ(C::GetAverage(white), 255);
  EXPECT_EQ(C::GetLuminosity_Y(dim), 18);
  EXPECT_EQ(C::Yellow("x"), "<color=#ffff00>x</color>");
  EXPECT_EQ(C::WithColor("x", "ffff00"), C::Yellow("x"));
}

}  // namespace
