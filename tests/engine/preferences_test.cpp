#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/small_disk.h"

namespace {

constexpr int kKeys = 40;

struct PreferencesTest : EngineTest {
  static void SetAll(int value) {
    for (int key = 0; key < kKeys; ++key)
      Preferences::SetText(fmt::format("key{}", key), fmt::format("{:0300}", value));
  }
  // The value that all keys hold, or -1 for a mixture.
  static int Common() {
    const std::string first = Preferences::GetText("key0", "-1");
    for (int key = 1; key < kKeys; ++key) {
      if (Preferences::GetText(fmt::format("key{}", key)) != first) return -1;
    }
    return std::stoi(first);
  }
  void Reopen() { Restart(TestOptions()); }
  // As a killed game leaves its files.
  void Kill() { engine.reset(); }
  bool Exists(std::string_view name) const {
    return std::filesystem::exists(data.Path() + "/" + std::string(name));
  }
  std::uintmax_t SizeOf(std::string_view name) const {
    std::error_code none;
    const auto size = std::filesystem::file_size(data.Path() + "/" + std::string(name), none);
    return none ? 0 : size;
  }
  void Remove(std::string_view name) const { std::filesystem::remove(data.Path() + "/" + std::string(name)); }
};

TEST_F(PreferencesTest, KeepsEachTypeAndForgetsWhatIsDeleted) {
  Preferences::SetInt("it's; an int", -7);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetText("text", "12");
  Preferences::SetText("empty", "");
  Preferences::SetBool("bool", true);
  Preferences::SetInt("gone", 1);
  Step();
  Preferences::Delete("gone");
  Step();
  const PreferenceMap before = Preferences::All();
  Preferences::SetInt("never committed", 1);
  Reopen();
  EXPECT_EQ(Preferences::All(), before);
  EXPECT_EQ(Preferences::GetInt("text", 5), 5);

  Preferences::DeleteAll();
  Step();
  Reopen();
  EXPECT_TRUE(Preferences::All().empty());
}

TEST_F(PreferencesTest, AKilledWriterLeavesOldOrNewButNoMixture) {
  SetAll(0);
  Step();
  int latest = 0;
  for (int kill = 0; kill < 25; ++kill) {
    engine.reset();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      Reopen();
      for (int value = latest + 1;; ++value) {
        SetAll(value);
        value % 7 == 0 ? Preferences::Get().Sync() : Step();
        if (value == latest + 1) close(ready[1]);
      }
    }
    close(ready[1]);
    char nothing;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    usleep(kill * 370);
    ::kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    Reopen();
    ASSERT_GT(Common(), latest);
    latest = Common();
  }
}

TEST_F(PreferencesTest, ADamagedDatabaseIsSetAsideAndTheLastGoodCopyLoads) {
  const Callback<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes[3] ^= 0x55; },
      [](std::string& bytes) { bytes.replace(4096, 100, 100, '\xff'); },
  };
  int round = 0;
  for (const auto& damage : damages) {
    SetAll(++round);
    engine->Quit();
    engine.reset();
    std::string bytes = data.Read("preferences.db");
    damage(bytes);
    data.Write("preferences.db", bytes);

    for (int start = 0; start < 2; ++start) {
      Reopen();
      EXPECT_EQ(Common(), round);
      Step();
    }
    EXPECT_TRUE(std::filesystem::exists(data.Path() + fmt::format("/preferences.db.damaged-{}", round)));
    EXPECT_TRUE(data.Read(fmt::format("preferences.db.damaged-{}", round)) == bytes);
  }
}

// Someone deletes the database, with or without what SQLite keeps beside it. The last good copy holds 1 for
// every key, the database 2 for all or one of them. What is left must be read before anything replaces it.
TEST_F(PreferencesTest, AMissingDatabaseResumesFromWhatIsLeftAndKeepsIt) {
  struct Case {
    const char* name;
    bool changesAll;
    bool keepsLog;
    bool addsJournal;
    int expected;
  } cases[] = {
      {"the database alone", true, false, false, 1},
      {"the database, leaving its log", true, true, false, 2},
      {"the database, leaving a log that lacks pages", false, true, false, 1},
      {"the database, leaving a journal", true, false, true, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Preferences::DeleteAll();
    SetAll(1);
    Preferences::Get().Sync();
    test.changesAll ? SetAll(2) : Preferences::SetText("key0", fmt::format("{:0300}", 2));
    Step();
    Kill();
    const std::string log = data.Read("preferences.db-wal");
    ASSERT_GT(log.size(), 0u);
    Remove("preferences.db");
    Remove("preferences.db-shm");
    if (!test.keepsLog) Remove("preferences.db-wal");
    if (test.addsJournal) data.Write("preferences.db-journal", "what a rollback would need");

    testing::internal::CaptureStderr();  // The engine's log starts after its preferences are read.
    Reopen();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("preferences.db is missing"));
    EXPECT_EQ(Common(), test.expected);
    Preferences::Get().Sync();
    Kill();
    Reopen();
    EXPECT_EQ(Common(), test.expected) << "the first sync replaced what was resumed";
    if (test.keepsLog) {
      EXPECT_TRUE(data.Read("preferences.db-wal.damaged-1") == log) << "the log was not kept";
    }
    if (test.addsJournal) {
      EXPECT_EQ(data.Read("preferences.db-journal.damaged-1"), "what a rollback would need");
    }
    for (const char* kept : {"preferences.db-wal.damaged-1", "preferences.db-journal.damaged-1"})
      Remove(kept);
  }
}

TEST_F(PreferencesTest, ADatabaseRemovedInPlayIsWrittenAnewAtOnce) {
  SetAll(1);
  Step();
  Remove("preferences.db");
  SetAll(2);
  Step();
  EXPECT_TRUE(Exists("preferences.db"));
  Kill();
  Remove("preferences.db-wal");
  Reopen();
  EXPECT_EQ(Common(), 2);
}

// Someone deletes the whole data folder while the game runs, after which only one key changes.
TEST_F(PreferencesTest, ADataFolderRemovedInPlayIsMadeAgainAndHoldsTheWholeSave) {
  SetAll(1);
  Preferences::Get().Sync();
  std::filesystem::remove_all(data.Path());
  Preferences::SetText("key0", "2");
  Step();
  EXPECT_TRUE(Exists("preferences.db")) << "not written at the next try";
  EXPECT_TRUE(Exists("preferences.backup.db"));
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("was removed while in use; it is made again")));
  EXPECT_THAT([this] { FolderLock second(data.Path()); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  const PreferenceMap before = Preferences::All();
  Kill();
  Reopen();
  EXPECT_EQ(Preferences::All().size(), before.size());
  EXPECT_TRUE(Preferences::All() == before);
  Kill();
  Remove("preferences.db");
  Remove("preferences.db-wal");
  Reopen();
  EXPECT_TRUE(Preferences::All() == before) << "the last good copy lags behind";
}

TEST_F(PreferencesTest, AFolderRemovedInPlayAndTakenByAnotherGameIsLeftToIt) {
  SetAll(1);
  Step();
  std::filesystem::remove_all(data.Path());
  std::optional<FolderLock> other(std::in_place, data.Path());
  SetAll(2);
  StepFor(5);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("already running")));
  EXPECT_FALSE(Exists("preferences.db"));

  other.reset();
  StepFor(3);
  EXPECT_TRUE(Exists("preferences.db"));
  Kill();
  Reopen();
  EXPECT_EQ(Common(), 2);
}

TEST_F(PreferencesTest, AnUnreadableLastGoodCopyIsKeptAsideBeforeAnythingReplacesIt) {
  SetAll(1);
  engine->Quit();
  Kill();
  data.Write("preferences.db", "not a database");
  const std::string copy = data.Read("preferences.backup.db");
  data.Write("preferences.backup.db", copy.substr(0, copy.size() / 3));
  Reopen();
  EXPECT_EQ(Common(), -1);
  Preferences::Get().Sync();
  EXPECT_EQ(data.Read("preferences.backup.db.damaged-1"), copy.substr(0, copy.size() / 3));
}

// However long it plays, the write-ahead log is moved into the database before it grows long.
TEST_F(PreferencesTest, TheLogNeverHoldsMuch) {
  std::uintmax_t longest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    SetAll(frame);
    Step();
    longest = std::max(longest, SizeOf("preferences.db-wal"));
  }
  EXPECT_LE(longest, 256u << 10);
  Kill();
  Reopen();
  EXPECT_EQ(Common(), 599);
}

TEST_F(PreferencesTest, AFullDiskGetsItsRoomBackAndSavingCatchesUpWhenThereIsMore) {
  if (!SmallDisk::CanMount()) GTEST_SKIP() << "mounting a small disk needs the superuser";
  Kill();
  const SmallDisk disk(data.Path(), 300);
  Reopen();
  SetAll(1);
  Preferences::Get().Sync();
  disk.Fill(16);  // Less than one commit takes.
  const std::uintmax_t room = disk.Room();
  for (int value = 2; value < 200; ++value) {
    SetAll(value);
    Step();
  }
  StepFor(5);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the disk is full")));
  EXPECT_GE(disk.Room(), room) << "a failed write keeps the room it took";

  disk.Empty();
  StepFor(3);
  Kill();
  Reopen();
  EXPECT_EQ(Common(), 199);
  Kill();
}

TEST_F(PreferencesTest, OnAFullDiskItLogsOncePlaysOnAndSavesWhenItCan) {
  SetAll(1);
  Step();
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{100, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  SetAll(2);
  StepFor(10);
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
  EXPECT_EQ(Common(), 2);

  StepFor(3);
  Reopen();
  EXPECT_EQ(Common(), 2);
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefused) {
  EXPECT_THAT([this] { FolderLock second(data.Path()); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

// Sets the data home and the home for as long as it lives; null unsets one.
class HomeVariables {
 public:
  HomeVariables(const char* dataHome, const char* home) {
    Put("XDG_DATA_HOME", dataHome);
    Put("HOME", home);
  }
  ~HomeVariables() {
    for (const auto& [name, value] : _before) Put(name.c_str(), value ? value->c_str() : nullptr);
  }

 private:
  void Put(const char* name, const char* value) {
    const char* before = std::getenv(name);
    _before.emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
    value ? setenv(name, value, 1) : unsetenv(name);
  }

  std::map<std::string, std::optional<std::string>> _before;
};

TEST(DataFolderTest, ComesFromAnAbsoluteDataHomeOrHomeOrElseFromThePasswordDatabase) {
  const passwd* user = getpwuid(getuid());
  if (!user) GTEST_SKIP() << "the system knows no home for this user";
  const std::string system = std::string(user->pw_dir) + "/.local/share/moccaro";
  const struct {
    const char* dataHome;
    const char* home;
    std::string folder;
  } cases[] = {
      {"/data", "/home/ann", "/data/moccaro"},
      {nullptr, "/home/ann", "/home/ann/.local/share/moccaro"},
      {"", "/home/ann", "/home/ann/.local/share/moccaro"},
      {"data", "/home/ann", "/home/ann/.local/share/moccaro"},
      {nullptr, nullptr, system},
      {nullptr, "", system},
      {nullptr, "ann", system},
      {"data", ".", system},
  };
  for (const auto& [dataHome, home, folder] : cases) {
    const HomeVariables variables(dataHome, home);
    EXPECT_EQ(DefaultDataFolder(), folder)
        << (dataHome ? dataHome : "unset") << ", " << (home ? home : "unset");
  }
}

TEST(DataFolderTest, WithNoHomeAnywhereItSaysSoInsteadOfSavingWhereItStarted) {
  constexpr uid_t kStranger = 7654321;
  if (geteuid() != 0) GTEST_SKIP() << "becoming a user the system does not know needs the superuser";
  if (getpwuid(kStranger)) GTEST_SKIP() << "the system knows user " << kStranger;
  const auto find = [] {
    const HomeVariables variables(nullptr, nullptr);
    if (setuid(kStranger) != 0) _exit(2);
    try {
      fmt::print(stderr, "chose {}\n", DefaultDataFolder());
    } catch (const std::runtime_error& error) {
      fmt::print(stderr, "{}\n", error.what());
      _exit(1);
    }
    _exit(0);
  };
  EXPECT_EXIT(find(), testing::ExitedWithCode(1), "no home folder");
}

}  // namespace
