/*
 * Checks the data helpers against awkward input: cut or altered records, lists of unequal length,
 * mixed line ends, negative numbers and repeated names in a hierarchy. Most cases are plain calls
 * compared with values worked out by hand. Only the CSV and hierarchy tests need the engine
 * fixture, for its resources, scene and error log.
 */
#include <gmock/gmock.h>

#include "foundation/util/csv_reader.h"
#include "foundation/util/hierarchy_extensions.h"
#include "foundation/util/serializable_dictionary.h"
#include "foundation/util/serializer.h"
#include "foundation/util/vector_extensions.h"
#include "tests/support/engine_test.h"

using namespace Velquin::Util;
using testing::ElementsAre;

namespace {

using DataTest = EngineTest;

struct Receipt {
  bool isPaid = false;
  std::vector<std::string> lines;
  // Names the fields in one place for whoever passes a visitor. The order here is the order in
  // which they are visited.
  void ListFields(auto&& field) {
    field("isPaid", isPaid);
    field("lines", lines);
  }
  bool operator==(const Receipt&) const = default;
};

TEST(SerializerTest, ReadsBackOnlyAWholeRecordOfTheSameType) {
  const Receipt receipt{true, {"latte", ""}};
  const std::string text = Serializer::ObjectToStringSerialize(receipt);
  EXPECT_EQ(Serializer::Deserialize<Receipt>(text), receipt);
  // Empty text means no record and is not an error, which is also why the cuts below start at 1.
  EXPECT_FALSE(Serializer::Deserialize<Receipt>(""));
  EXPECT_THROW(Serializer::Deserialize<int>(text), Serializer::Error);
  EXPECT_THROW(Serializer::Deserialize<Receipt>("?"), Serializer::Error);

  // Decoding first lets the cuts fall on bytes; cutting the text itself would mostly test Base64
  // instead.
  const std::string bytes = *FromBase64(text);
  for (size_t cut = 1; cut < bytes.size(); ++cut) {
    EXPECT_THROW(Serializer::Deserialize<Receipt>(ToBase64(bytes.substr(0, cut))), Serializer::Error);
    // The tail becomes eight 0xff bytes, so a length read from there is enormous and must be
    // refused with the serializer's own error.
    const std::string hostile = bytes.substr(0, cut - 1) + std::string(8, '\xff');
    EXPECT_THROW(Serializer::Deserialize<Receipt>(ToBase64(hostile)), Serializer::Error);
  }
}

TEST(SerializableDictionaryTest, LoadsFromParallelListsOfOneLength) {
  SerializableDictionary<int, std::string> names;
  names.Read(Document("a", R"({"keys": [2, 1], "values": ["b", "a"]})").Root());
  // Rebuilds the lists from the dictionary, which sorts them by key: 1 gives "a", then 2 gives
  // "b".
  names.OnBeforeSerialize();
  EXPECT_THAT(names.values, ElementsAre("a", "b"));
  EXPECT_THAT([&] { names.Read(Document("a", R"({"keys": [1], "values": []})").Root()); },
              testing::ThrowsMessage<LoadError>(testing::HasSubstr("thier are 1 keys and 0 values")));
}

TEST_F(DataTest, ReadsCsvWithAnyLineEndsQuotesAndLength) {
  const std::string essay(1 << 20, 'x');
  // The fourth value has no column and is dropped, the blank line and the row with an empty first
  // field are skipped, and a comma inside quotes does not split. The last row has no third value,
  // so its "c" is left out.
  resources.Write("menu.csv", "a,b,c\r\n7,1.5,abc,extra\n\r,skipped\r\"x,y\"," + essay + "\n");
  EXPECT_TRUE(CSVReader::Read("menu") == (std::vector<CSVReader::Row>{{{"a", 7}, {"b", 1.5f}, {"c", "abc"}},
                                                                      {{"a", "\"x,y\""}, {"b", essay}}}));
  EXPECT_TRUE(CSVReader::Read("none").empty());
  EXPECT_TRUE(CSVReader::Parse("a,b").empty());
}

TEST(MathUtilTest, TruncatesWrapsAndDividesAsPromised) {
  // 5.5 is cut to 5, not rounded.
  EXPECT_EQ(MathUtil::Lerp(0, 10, 0.55f), 5);
  EXPECT_EQ(MathUtil::Lerp(0, 10, 2.0), 10);
  EXPECT_EQ(MathUtil::Repeat(-1, 3, false), 2);
  EXPECT_EQ(MathUtil::Repeat(4, 3, true), 2);
  // An empty range counts as fully passed, which avoids a division by zero.
  EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(2, 2, 2, 10, 20), 20);
  // From 4 down to 0, the value 1 is 75 percent of the way, hence 17.5.
  EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(4, 0, 1, 10, 20), 17.5f);
  float rest = 0;
  // Floats round down, so -3.5 becomes -4 and the rest is positive: -7 + 8 = 1. The integer
  // version below cuts towards zero, giving -3 and a rest of -1.
  EXPECT_EQ(MathUtil::DivRem(-7.0f, 2.0f, rest), -4);
  EXPECT_EQ(rest, 1);
  glm::ivec2 rests{};
  EXPECT_EQ(VectorExtensions::DivRem({7, -7}, {2, 2}, rests), glm::ivec2(3, -3));
  EXPECT_EQ(rests, VectorExtensions::Remainder(glm::ivec2(7, -7), {2, 2}));
  // Halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8.
  EXPECT_EQ(VectorExtensions::CalcBezier({}, kUp, kRight, kForward, 0.5f), Vec3(0.375f, 0.375f, 0.125f));
  EXPECT_EQ(VectorExtensions::Clamp01(Vec3(-0.5f, 0.5f, 2)), Vec3(0, 0.5f, 1));
}

TEST_F(DataTest, SearchesTheHierarchy) {
  using namespace HierarchyExtensions;
  Object& shop = Spawn(R"({"name": "Shop", "children": [{"name": "Item_A"}, {"name": "Item_A"},
    {"name": "Item_B", "active": false, "children": [{"name": "Item_C"}, {"name": "Shop"}]}]})");
  // The prefix is cut off and equal names are merged, so the two "Item_A" give one "A".
  EXPECT_THAT(GetChildNames(&shop, "Item_", false), ElementsAre("A", "B", "C"));
  EXPECT_THAT(GetChildNames(&shop, "Item_", true), ElementsAre("A"));
  EXPECT_EQ(GetChildsWithName(&shop, "Item_A", true).size(), 2u);
  EXPECT_EQ(GetChildWith(&shop, "Shop"), &shop);
  // This search leaves out the object it starts from, unlike GetChildWith above, and so finds the
  // inner "Shop".
  EXPECT_EQ(FindRecursive(&shop, "Shop"), FindGameObject(&shop, "Item_B/Shop"));
  // Layer numbers wrap at 32: 37 becomes 5, and bit 5 is set.
  EXPECT_TRUE(HasLayer(0b100001, 37));

  Scene::Get().layerNames.emplace_back("Shelf");
  SetLayerWithChildren(&shop, "Shelf");
  // An unknown layer name changes nothing and logs nothing.
  SetLayerWithChildren(&shop, "Unknown");
  EXPECT_EQ(shop.FindChild("Item_B/Item_C")->Layer(), 1);
  SetLayerWithChildren(nullptr, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("[SetLayerWithChildren] This object is null !"));
}

}  // namespace
