/*
 * Checks how a cafe's save record is written to the preferences and read back. One test pins the
 * exact stored text, so that saves already on players' devices stay readable. The others plant
 * spoilt text or set the clock, load a record and check what each piece falls back to.
 */
#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "game/director/instance_save_data.h"
#include "game/director/save_text.h"
#include "tests/support/engine_test.h"

namespace {

using SaveRecordTest = EngineTest;
using testing::ElementsAre;
using enum ItemType;

// The index is set before Load because it selects the keys, such as Stage_1_nodeGrade for index 1.
// The record is new each time, so what it holds afterwards came from the preferences.
InstanceSaveData Loaded(int stageIndex) {
  InstanceSaveData record{.stageIndex = stageIndex};
  record.Load();
  return record;
}

TEST_F(SaveRecordTest, IsStoredInTheFormThatPlayersSavesHaveAndComesBackTheSame) {
  InstanceSaveData record{.stageIndex = 1, .stageProgress = 0.25f, .progressIndex = 3};
  record.nodeGrade = {2, -1, 0};
  record.tableGarbage = {GarbageType::Garbage02, GarbageType::Total};
  record.createAreaCostCount = {{{Money, 40}, {Coffee, 2}}, {}, {{Money, 15}}};
  // Empty elements must keep their number: three of them are stored as two separators, while an
  // empty list is an empty text.
  record.tableAreaCostCount = {{}, {}, {}};
  record.playerItems = {Coffee, Coffee, CoffeePackage};
  // A position keeps one decimal, so 1.54 is stored as 1.5 and -3.26 as -3.3.
  record.playerLastPosition = SaveText::EncodeVector({1.54f, 0, -3.26f});
  record.workerLastPosition = {"(1.0, 0.0, 2.0)", "(3.0, 0.0, 4.0)"};
  record.Save();

  const std::pair<std::string, std::string> kTexts[] = {
      {"lastConnectTime", "2026-06-01 12:00:00+00:00"},
      {"nodeGrade", "2;-1;0"},
      {"tableGarbage", "Garbage02;Total"},
      {"createAreaCostCount", "Money_40,Coffee_2;;Money_15"},
      {"tableAreaCostCount", ";;"},
      {"doorAreaCostCount", ""},
      {"playerItems", "Coffee;Coffee;CoffeePackage"},
      {"playerItemCount", "Money_0"},
      {"playerLastPosition", "(1.5, 0.0, -3.3)"},
      {"workerLastPosition", "(1.0, 0.0, 2.0);(3.0, 0.0, 4.0)"}};
  for (const auto& [field, text] : kTexts) EXPECT_EQ(Preferences::GetText("Stage_1_" + field, "none"), text);
  // Pins the number of keys as well, so a field that is added or dropped shows up here.
  EXPECT_EQ(Preferences::All().size(), 34u);

  // An empty count was written as Money_0 and comes back as a money entry of 0, so the record is
  // brought to that form before the two are compared.
  record.playerItemCount = {{Money, 0}};
  EXPECT_TRUE(Loaded(1) == record);
  EXPECT_TRUE(Loaded(0) == InstanceSaveData{});

  // What is also stored outside a save does not make a cafe saved.
  InstanceSaveData unsaved{.stageIndex = 2};
  unsaved.StoreProgress(0.5f);
  unsaved.StoreDecoration(1);
  unsaved.StoreStamp();
  EXPECT_FALSE(Loaded(2).isStored);
  EXPECT_TRUE(Loaded(1).isStored);
}

TEST_F(SaveRecordTest, ABadPieceKeepsThePlacesOfTheOthers) {
  Preferences::SetText("Stage_0_counterItemCount", "3;x;;99999999999;5");
  Preferences::SetText("Stage_0_nodeGrade", "0;-1:-1;;2");
  Preferences::SetText("Stage_0_tableGarbage", "Garbage02;Trash;Garbage01");
  Preferences::SetText("Stage_0_doorAreaCostCount", "Money_40,Money_5;Cofee_3,Coffee_x,Coffee,Coffee_4");
  Preferences::SetText("Stage_0_playerItems", "Coffee;Bad;CoffeePackage");
  Preferences::SetText("Stage_0_lastConnectTime", "yesterday");

  const InstanceSaveData record = Loaded(0);
  // The unreadable, the empty and the too large piece each become 0, and the 5 keeps its fifth
  // place.
  EXPECT_THAT(record.counterItemCount, ElementsAre(3, 0, 0, 0, 5));
  // A bad grade becomes -1 and not 0, as 0 would stand for something already built.
  EXPECT_THAT(record.nodeGrade, ElementsAre(0, -1, -1, 2)) << "not built";
  EXPECT_THAT(record.tableGarbage,
              ElementsAre(GarbageType::Garbage02, GarbageType::Total, GarbageType::Garbage01));
  // Of two entries of one kind the first counts, so Money_5 is passed over. Unknown names and
  // missing or unreadable amounts are left out.
  EXPECT_EQ(SaveText::Encode(record.doorAreaCostCount), "Money_40;Coffee_4");
  EXPECT_THAT(record.playerItems, ElementsAre(Coffee, CoffeePackage));
  EXPECT_EQ(record.lastConnectTime, WallClock::Now());

  const Vec3 fallback(7);
  // The brackets may be missing. Fewer than three parts is no vector at all and gives nullopt,
  // while three parts with one that is unreadable or not finite give the whole fallback.
  EXPECT_EQ(SaveText::DecodeVector("1.5,0,-2", fallback), Vec3(1.5f, 0, -2));
  EXPECT_EQ(SaveText::DecodeVector("(1, 2)", fallback), std::nullopt);
  for (const char* text : {"(1, x, 2)", "(nan, 0, 0)", "(inf, 0, 0)", "(1e99, 0, 0)"}) {
    EXPECT_EQ(SaveText::DecodeVector(text, fallback), fallback) << text;
  }
}

TEST_F(SaveRecordTest, ADecorationLastsThroughJanuaryButItsUnlockIsRemembered) {
  const std::pair<DateTime, int> kCases[] = {
      {DateTime::From(2022, 12, 10), 1}, {DateTime::From(2024, 1, 10), 1}, {DateTime::From(2023, 3, 10), 0}};
  for (const auto& [today, decoration] : kCases) {
    // Clears the unlock that the case before stored, so each date has to set it anew.
    Preferences::DeleteAll();
    Preferences::SetInt("Stage_0_stageDecoration", 1);
    WallClock::Set(today);
    EXPECT_EQ(Loaded(0).stageDecoration, decoration);
    // Loading alone writes the expired decoration back as 0 and records the unlock, without a call
    // to Save.
    EXPECT_EQ(Preferences::GetInt("Stage_0_stageDecoration"), decoration);
    EXPECT_EQ(Preferences::GetInt("Stage_0_Christmas"), 1);
  }
}

}  // namespace
