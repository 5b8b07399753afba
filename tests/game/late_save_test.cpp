// A late save in the real cafes, spoilt one key at a time: the game must start, play, and keep the rest.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/navigation/nav_agent.h"
#include "engine/storage/preferences.h"
#include "game/characters/player.h"
#include "game/pads/money_area.h"
#include "game/stations/cafe.h"
#include "game/stations/node.h"
#include "game/stations/table.h"
#include "tests/game/game_test.h"
#include "tests/game/save_damage.h"
#include "tools/playtest/inspector.h"
#include "tools/playtest/playtest.h"
#include "tools/playtest/purchases.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

constexpr int kKeyGroups = 3;
// Seconds of play on each damaged save, and the longest that its relaunch, play and builder may take.
constexpr float kPlaySeconds = 3;
constexpr double kLongestRun = kIsSanitized ? 120 : 20;
// Of resident memory for the whole test program, which needs some 50 MB, or 600 MB under the sanitizers.
constexpr long kMostMegabytes = kIsSanitized ? 2048 : 256;
// The save's clock stops near noon; this comes a day later, with the offline reward waiting.
const DateTime kRelaunchTime = DateTime::From(2026, 6, 2, 12);

// Ends the whole program, naming what it was doing, unless it is destroyed within `seconds`.
class Watchdog {
 public:
  Watchdog(std::string doing, double seconds)
      : _thread([this, doing = std::move(doing), seconds] {
          std::unique_lock lock(_mutex);
          if (_done.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _isDone; }))
            return;
          fmt::print(stderr, "{} took more than {} s\n", doing, seconds);
          std::abort();
        }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(_mutex);
      _isDone = true;
    }
    _done.notify_one();
  }

 private:
  std::mutex _mutex;
  std::condition_variable _done;
  bool _isDone = false;
  std::jthread _thread;
};

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// The first cafe finished, the second built in part with workers hired, by the playtest's builder.
PreferenceMap PlayTwoCafes() {
  const TemporaryFolder folder;
  PlaytestOptions options{.dataFolder = folder.Path(), .takesVideos = true, .untilCafes = 1};
  options.seconds = 3600;
  options.framesPerSecond = 20;
  const PlaytestResult first = Playtest(options);
  EXPECT_TRUE(first.Passed()) << first.report;
  options.untilCafes.reset();
  options.seconds = 300;
  options.now = DateTime::From(2026, 6, 1, 13);
  const PlaytestResult second = Playtest(options);
  EXPECT_TRUE(second.Passed()) << second.report;
  return PreferenceFile::Peek(folder.Path() + "/preferences.db").ReadAll();
}

// What a relaunch must keep of all that a damaged key did not hold.
struct Kept {
  int money;
  int stage;
  std::vector<InstanceSaveData> records;
  std::vector<StageAccess> access;
  std::vector<int> grades;
  std::vector<int> piles;

  static Kept Now() {
    Kept kept{Game().Money(), Game().StageIndex(), Game().InstanceData(), {}, {}, {}};
    for (int stage = 0; stage < Game().StageCount(); ++stage)
      kept.access.push_back(Game().StageAccessOf(stage));
    for (const Node* node : Game().Nodes()) kept.grades.push_back(node->grade);
    for (const MoneyArea* pile : Game().MoneyAreas()) kept.piles.push_back(pile->UncollectedCount());
    return kept;
  }
};

// By its place in the sorted save. Under the sanitizers, which are eight times slower, every other one of the
// group is left out.
bool IsTaken(int keyIndex, int group) {
  return keyIndex % kKeyGroups == group && (!kIsSanitized || keyIndex % (2 * kKeyGroups) == 0);
}

// The damage, by its index in kDamages, and the group of keys.
using Case = std::tuple<size_t, int>;

class LateSaveTest : public GameTest, public testing::WithParamInterface<Case> {
 protected:
  LateSaveTest() : GameTest(Cafes::Real) {
    frameTime = 1.0f / 15;
    options.engine.now = kRelaunchTime;
  }

  void SetUp() override {
    if (kIsSanitized && std::get<1>(GetParam()) != 0)
      GTEST_SKIP() << "eight times slower: the sanitizers take every sixth key, from group 0";
    program.reset();
    static const PreferenceMap played = PlayTwoCafes();
    Launch([] { StoreAll(played); });
    Enrich();
    _save = Preferences::All();
    Launch([this] { StoreAll(_save); });
    _kept = Kept::Now();
    ExpectIsLate();
  }

  // With what the builder may have put down just then: a dirty table, and something in the barista's hands.
  // The offline reward of a day away stays unclaimed, and with it the old time stamp.
  void Enrich() {
    const auto isAnyDirty = [] { return std::ranges::any_of(Game().Tables(), &Table::IsDirty); };
    EXPECT_TRUE(StepUntil(isAnyDirty, 120));
    for (int i = 0; i < 3; ++i) Barista().CreateItem(Game().CurStageData().customerCoffeeOrder.itemType);
    Game().SaveInstanceData();
  }

  void ExpectIsLate() const {
    ASSERT_GT(_save.size(), 60);
    ASSERT_GE(_kept.stage, 1);
    EXPECT_EQ(_kept.records[0].stageProgress, 1);
    const InstanceSaveData& current = _kept.records[_kept.stage];
    EXPECT_GT(current.stageProgress, 0);
    EXPECT_LT(current.stageProgress, 1);
    EXPECT_GT(current.workerCount, 0);
    EXPECT_FALSE(current.playerItems.empty());
    EXPECT_TRUE(std::ranges::any_of(current.tableGarbage,
                                    [](GarbageType type) { return type != GarbageType::Total; }));
    EXPECT_TRUE(std::ranges::any_of(current.counterItemCount, [](int count) { return count > 0; }) ||
                std::ranges::any_of(current.counterFoodCount, [](int count) { return count > 0; }));
    ASSERT_TRUE(current.lastConnectTime);
    EXPECT_LT(current.lastConnectTime->seconds, kRelaunchTime.seconds);
  }

  // Checks the game as it has just been loaded. What `damage` did to `key` may cost, but grants nothing
  // beyond what it holds.
  void ExpectKeptAllBut(const std::string& key, const Damage& damage) const {
    const Kept now = Kept::Now();
    EXPECT_TRUE(key == SaveKeys::kMoney || now.money == _kept.money) << now.money;
    EXPECT_TRUE(key == SaveKeys::kStageIndex || now.stage == _kept.stage) << now.stage;
    for (int stage = 0; stage < Game().StageCount(); ++stage) {
      SCOPED_TRACE(stage);
      const std::string prefix = SaveKeys::OfStage(stage) + "_";
      if (!key.starts_with(prefix)) {
        EXPECT_TRUE(now.records[stage] == _kept.records[stage]);
      }
      if (key != SaveKeys::OfStage(stage)) {
        EXPECT_EQ(now.access[stage], _kept.access[stage]);
      }
    }
    if (key == SaveKeys::kStageIndex) return;
    const auto expectKept = [&](const std::vector<int>& now, const std::vector<int>& kept,
                                const char* field) {
      ASSERT_EQ(now.size(), kept.size());
      const bool isDamaged = key == SaveKeys::OfStage(_kept.stage, field);
      for (size_t i = 0; i < now.size(); ++i) {
        SCOPED_TRACE(fmt::format("{} {}", field, i));
        if (!isDamaged) {
          EXPECT_EQ(now[i], kept[i]);
        } else if (!damage.holdsMore) {
          EXPECT_LE(now[i], kept[i]);
        }
      }
    };
    expectKept(now.grades, _kept.grades, "nodeGrade");
    expectKept(now.piles, _kept.piles, "moneyAreaMoneyCount");
  }

  // A few seconds, under the playtest's inspector.
  void ExpectPlays() {
    Inspector inspector;
    for (int frame = 0; frame < std::lround(kPlaySeconds / frameTime); ++frame) {
      Step();
      inspector.Inspect();
    }
    EXPECT_THAT(inspector.Violations(), testing::IsEmpty());
    EXPECT_TRUE(Barista().ThisAgent().IsOnMesh());
  }

  // The playtest's builder goes on from the save as it has been stored.
  void ExpectBuildingGoesOn() {
    const int before = CountInvestment().count;
    program.reset();
    const PlaytestResult result =
        Playtest({.dataFolder = data.Path(), .seconds = 120, .framesPerSecond = 15, .now = kRelaunchTime});
    EXPECT_TRUE(result.Passed()) << result.report;
    Launch();
    EXPECT_GT(CountInvestment().count, before);
  }

  PreferenceMap _save;
  Kept _kept;
};

TEST_P(LateSaveTest, EachDamagedKeyCostsNoMoreThanItHeld) {
  const auto [which, group] = GetParam();
  const Damage& damage = kDamages[which];
  int index = 0;
  int builderRuns = 0;
  for (const auto& entry : _save) {
    const std::string& key = entry.first;
    if (!IsTaken(index++, group)) continue;
    SCOPED_TRACE(key);
    const Watchdog watchdog(fmt::format("{} with a damaged {}", damage.name, key), kLongestRun);
    Launch([&] { StoreDamaged(_save, key, damage); });
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    ExpectKeptAllBut(key, damage);
    ExpectPlays();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // Each key once over the five damages.
    if ((index / kKeyGroups) % std::size(kDamages) == which) {
      ExpectBuildingGoesOn();
      ++builderRuns;
    }
    EXPECT_LT(PeakMegabytes(), kMostMegabytes);
  }
  EXPECT_GT(builderRuns, 0);
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  return fmt::format("{}{}", kDamages[std::get<0>(info.param)].name, std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Keys, LateSaveTest,
                         testing::Combine(testing::Range(size_t{0}, std::size(kDamages)),
                                          testing::Range(0, kKeyGroups)),
                         NameOf);

}  // namespace
