#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/storage/files.h"
#include "tests/support/as_user.h"
#include "tests/support/engine_test.h"
#include "tests/support/small_disk.h"

namespace {

constexpr int kKeys = 40;

struct PreferencesTest : EngineTest {
  static void SetAll(int value) {
    for (int key = 0; key < kKeys; ++key)
      Preferences::SetText(fmt::format("key{}", key), fmt::format("{:0300}", value));
  }
  // Twenty more, so that the database has to grow.
  static void AddKeys(int value) {
    for (int key = kKeys; key < kKeys + 20; ++key)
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
  const std::string& Folder() const { return data.Path(); }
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
  std::string PathOf(std::string_view name) const { return data.Path() + "/" + std::string(name); }
  // As a game killed in play leaves its save: 1 for every key in the file and its last good copy, 2 in the
  // log.
  void KillWithTheNewestInTheLog() {
    SetAll(1);
    Preferences::Get().Sync();
    SetAll(2);
    Step();
    Kill();
    ASSERT_GT(SizeOf("preferences.db-wal"), 0u);
  }
  // Every file below the folder, by name, with its rights and a digest of its bytes.
  static std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      struct stat status {};
      stat(entry.path().c_str(), &status);
      files[entry.path().lexically_relative(folder)] =
          fmt::format("{:o} {}:{} {:x}", status.st_mode, status.st_uid, status.st_gid,
                      std::hash<std::string>()(ReadFile(entry.path()).value_or("(unread)")));
    }
    return files;
  }
};

// As on a full disk, for as long as it lives: this process, and any that it starts, cannot write past `bytes`
// into any one file.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_roomy);
    const rlimit full{bytes, _roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_roomy); }

 private:
  rlimit _roomy{};
};

// What keeps the save from growing while it is taken, one cause or the other: a small disk of the test's own
// that is filled, or a limit on the size of the files that the process writes. The small disk holds the save
// for as long as this lives, and the game is started again on it and after it.
class Shortage {
 public:
  enum Cause { kFullDisk, kFileSizeLimit };
  static constexpr Cause kCauses[] = {kFullDisk, kFileSizeLimit};

  Shortage(PreferencesTest& test, Cause cause) : _test(test), _cause(cause) {
    if (cause != kFullDisk) return;
    test.Kill();
    _disk.emplace(test.Folder(), 300);
    test.Reopen();
  }
  Shortage(const Shortage&) = delete;
  Shortage& operator=(const Shortage&) = delete;
  ~Shortage() {
    if (!_disk) return;
    _test.Kill();
    _disk.reset();
    _test.Reopen();
  }

  static bool IsPossible(Cause cause) { return cause != kFullDisk || SmallDisk::CanMount(); }
  // Runs `body` with each cause that can be had here.
  static void ForEach(PreferencesTest& test, const std::function<void(Shortage&)>& body) {
    for (const Cause cause : kCauses) {
      if (!IsPossible(cause)) continue;
      Shortage shortage(test, cause);
      SCOPED_TRACE(shortage.Said());
      body(shortage);
    }
  }
  // As under `ulimit -f 8`: the save's files are past it or soon would be.
  void Take() { _cause == kFullDisk ? _disk->Fill() : (void)_limit.emplace(8 << 10); }
  void Give() { _cause == kFullDisk ? _disk->Empty() : _limit.reset(); }
  // As the game says it.
  const char* Said() const {
    return _cause == kFullDisk ? "the disk is full" : "the file-size limit is reached";
  }
  const char* Remedy() const {
    return _cause == kFullDisk ? "Make room on the disk: the save needs "
                               : "Raise the limit on the size of the files that the game may write.";
  }

 private:
  PreferencesTest& _test;
  Cause _cause;
  std::optional<SmallDisk> _disk;
  std::optional<FileSizeLimit> _limit;
};

// Another process that opens the save and runs `sql` on it, holding whatever that takes for `seconds` or
// until it is let go. It ends without closing, so it leaves the files as they were.
class OtherProgram {
 public:
  OtherProgram(const std::string& path, const char* sql, double seconds) {
    int answer[2];
    if (pipe(_letGo) != 0 || pipe(answer) != 0) throw std::runtime_error("no pipe");
    _child = fork();
    if (_child == 0) {
      close(_letGo[1]);
      // Its own, not the limits that a test set on the game.
      rlimit fileSize{};
      getrlimit(RLIMIT_FSIZE, &fileSize);
      fileSize.rlim_cur = fileSize.rlim_max;
      setrlimit(RLIMIT_FSIZE, &fileSize);
      sqlite3* database = nullptr;
      const bool holds = sqlite3_open(path.c_str(), &database) == SQLITE_OK &&
                         sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
      const char said = holds ? 'y' : 'n';
      (void)!write(answer[1], &said, 1);
      pollfd told{_letGo[0], POLLIN, 0};
      poll(&told, 1, static_cast<int>(seconds * 1000));
      _exit(0);
    }
    close(_letGo[0]);
    close(answer[1]);
    char said = 'n';
    (void)!read(answer[0], &said, 1);
    close(answer[0]);
    _holds = said == 'y';
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;
  ~OtherProgram() { LetGo(); }

  // Whether its statements ran.
  bool Holds() const { return _holds; }
  void LetGo() {
    if (_child <= 0) return;
    close(_letGo[1]);
    waitpid(std::exchange(_child, 0), nullptr, 0);
  }

 private:
  pid_t _child = 0;
  int _letGo[2] = {-1, -1};
  bool _holds = false;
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
  Shortage::ForEach(*this, [&](Shortage& shortage) {
    SetAll(1);
    Step();
    shortage.Take();
    SetAll(2);
    StepFor(10);
    shortage.Give();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
    EXPECT_EQ(Common(), 2);

    StepFor(3);
    Reopen();
    EXPECT_EQ(Common(), 2);
  });
}

TEST_F(PreferencesTest, SavesThatFailAndWorkByTurnsAreLoggedOnceAMinuteAndWhenTheyWorkAgain) {
  Shortage::ForEach(*this, [&](Shortage& shortage) {
    logged.clear();
    // A try every two seconds for 130 seconds, each failing or working by turns.
    for (int turn = 0; turn < 65; ++turn) {
      if (turn % 2 == 0) shortage.Take();
      SetAll(turn);
      StepFor(2);
      shortage.Give();
    }
    const std::vector<std::string> failures = TakeErrors();
    ASSERT_THAT(failures, testing::SizeIs(3));
    EXPECT_THAT(failures[0], testing::HasSubstr("Cannot save"));
    EXPECT_THAT(failures[0], testing::Not(testing::HasSubstr("more")));
    EXPECT_THAT(failures[1], testing::HasSubstr("14 more failed"));
    std::vector<std::string> recoveries;
    std::ranges::copy_if(logged, std::back_inserter(recoveries), [](const std::string& line) {
      return line.find("works again") != std::string::npos;
    });
    EXPECT_THAT(recoveries, testing::SizeIs(3));
    StepFor(3);
    Reopen();
    EXPECT_EQ(Common(), 64);
  });
}

// While the game runs, another program that opens its save can neither hold it nor change it.
TEST_F(PreferencesTest, AnotherProgramCannotHoldTheSaveFromTheGame) {
  SetAll(1);
  Step();
  {
    const OtherProgram other(PathOf("preferences.db"), "BEGIN EXCLUSIVE", 60);
    EXPECT_FALSE(other.Holds());
    SetAll(2);
    engine->Quit();
  }
  Kill();
  Reopen();
  EXPECT_EQ(Common(), 2);
}

// A program that reads the save while saving fails, as a backup tool or a player looking into it may, and
// then stays open. It may not get in, and what was played is saved once there is room again.
TEST_F(PreferencesTest, AFailedSaveKeepsTheSaveTheGamesAlone) {
  Shortage::ForEach(*this, [&](Shortage& shortage) {
    SetAll(1);
    Step();
    shortage.Take();
    SetAll(2);
    StepFor(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
    OtherProgram reader(PathOf("preferences.db"), "SELECT count(*) FROM preferences", 60);
    EXPECT_FALSE(reader.Holds());
    shortage.Give();
    StepFor(3);
    SetAll(3);
    engine->Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    reader.LetGo();
    Kill();
    Reopen();
    EXPECT_EQ(Common(), 3);
  });
}

// However lately saving was said to fail, the last save's failure is said, and told to whoever ends the game,
// in the words of the first line that said it, with what to do and the moment that the disk holds. Once there
// is room, a try that works saves all.
TEST_F(PreferencesTest, ALastSaveThatFailsIsAlwaysSaidAndCanBeTriedAgain) {
  Shortage::ForEach(*this, [&](Shortage& shortage) {
    StepFor(2);  // The clock moves on from the start.
    SetAll(1);
    Step();
    const DateTime savedAt = WallClock::Now();
    shortage.Take();
    SetAll(2);
    StepFor(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(fmt::format(
                                  "Cannot save {} ({})", PathOf("preferences.db"), shortage.Said()))));
    const std::optional<SaveFailure> failure = engine->Quit();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(
                                  testing::HasSubstr(fmt::format("The last save of {} failed ({})",
                                                                 PathOf("preferences.db"), shortage.Said())),
                                  testing::HasSubstr(savedAt.ToString()))));
    ASSERT_TRUE(failure);
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr(failure->line)));
    EXPECT_EQ(failure->cause, shortage.Said());
    EXPECT_THAT(failure->remedy, testing::StartsWith(shortage.Remedy()));
    EXPECT_EQ(failure->savedAt, savedAt);
    shortage.Give();
    EXPECT_FALSE(engine->Quit());
    Kill();
    Reopen();
    EXPECT_EQ(Common(), 2);
  });
}

// The file-size limit and a full disk by turns, with room in between: each failure names the cause that it
// met, not one that an earlier failure left behind, in the lines of play as in the last save.
TEST_F(PreferencesTest, FailuresOfCausesThatComeByTurnsEachNameTheirOwn) {
  if (!SmallDisk::CanMount()) GTEST_SKIP() << "mounting a small disk needs the superuser";
  Kill();
  const SmallDisk disk(Folder(), 300);
  Reopen();
  SetAll(1);
  Preferences::Get().Sync();
  std::map<std::string, int> told;
  int value = 1;
  for (int turn = 0; turn < 120; ++turn) {
    const std::string cause = turn % 2 == 1 ? "the disk is full" : "the file-size limit is reached";
    SCOPED_TRACE(fmt::format("turn {}: {}", turn, cause));
    {
      std::optional<FileSizeLimit> limit;
      turn % 2 == 1 ? disk.Fill() : (void)limit.emplace(8 << 10);
      SetAll(++value);
      StepFor(1.5);
      if (turn % 10 < 2) {
        const std::optional<SaveFailure> failure = engine->Quit();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->cause, cause);
      }
      const std::vector<std::string> errors = TakeErrors();
      told[cause] += static_cast<int>(errors.size());
      EXPECT_THAT(errors, testing::Each(testing::HasSubstr(fmt::format("({})", cause))));
    }
    disk.Empty();
    // The log is emptied and takes one commit, so that the next commit needs room of its own.
    SetAll(++value);
    Preferences::Get().Sync();
    SetAll(++value);
    StepFor(1.5);
  }
  EXPECT_THAT(told, testing::ElementsAre(testing::Pair("the disk is full", testing::Ge(12)),
                                         testing::Pair("the file-size limit is reached", testing::Ge(12))));
}

// A log that is not a file, where no write can go: the same cause is worded alike in every line, as the
// system words it.
TEST_F(PreferencesTest, ALogThatCannotBeWrittenIsSaidInTheSameWordsInEveryLine) {
  SetAll(1);
  engine->Quit();
  Kill();
  Remove("preferences.db-wal");
  ASSERT_EQ(mkfifo(PathOf("preferences.db-wal").c_str(), 0644), 0);
  Reopen();
  SetAll(2);
  StepFor(3);
  const std::optional<SaveFailure> failure = engine->Quit();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->cause, std::strerror(ESPIPE));
  const std::string path = PathOf("preferences.db");
  const std::string cause = fmt::format("({})", std::strerror(ESPIPE));
  EXPECT_THAT(
      TakeErrors(),
      testing::ElementsAre(testing::StartsWith(fmt::format("Cannot save {} {}", path, cause)),
                           testing::StartsWith(fmt::format("The last save of {} failed {}", path, cause))));
}

// A full disk, where a last save says how much room it needs: with that much free, the save works, and it is
// not many times what the save really lacked. Each change follows a save of 40 keys.
TEST_F(PreferencesTest, ALastSaveOnAFullDiskSaysHowMuchRoomTheSaveLacks) {
  if (!SmallDisk::CanMount()) GTEST_SKIP() << "mounting a small disk needs the superuser";
  const struct {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"one key", [] { Preferences::SetText("key0", "2"); }},
      {"every key", [] { SetAll(2); }},
      {"every key and twenty more",
       [] {
         SetAll(2);
         AddKeys(2);
       }},
      {"a database that a player removed",
       [this] {
         Remove("preferences.db");
         SetAll(2);
       }},
  };
  // What the last save says once the change is made on a disk with `room` kilobytes free.
  const auto lastSave = [this](const std::function<void()>& change, int room) {
    Kill();
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directory(Folder());
    std::optional<SmallDisk> disk(std::in_place, Folder(), 600);
    Reopen();
    SetAll(1);
    Step();
    disk->Fill(room);
    change();
    const std::optional<SaveFailure> failure = engine->Quit();
    TakeErrors();
    Kill();
    disk.reset();
    return failure;
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<SaveFailure> failure = lastSave(test.change, 0);
    ASSERT_TRUE(failure);
    int said = 0;
    ASSERT_EQ(
        std::sscanf(failure->remedy.c_str(), "Make room on the disk: the save needs %d kB more.", &said), 1)
        << failure->remedy;
    int least = 4;
    while (least < said && lastSave(test.change, least)) least += 4;
    EXPECT_FALSE(lastSave(test.change, said)) << said << " kB are not enough";
    EXPECT_LE(said, 2 * least) << "the save needs only " << least << " kB";
  }
  Reopen();
}

// When the disk holds every bit of play, only the last good copy lags behind: that is said, but it is no
// failure of the save, and there is nothing to ask the player.
TEST_F(PreferencesTest, ALastGoodCopyThatCannotBeRenewedIsSaidAndIsNoFailure) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    // Before the game ends: what keeps the copy from being renewed, and then the last of play.
    std::function<void(SmallDisk*)> change;
    std::string said;
    bool onSmallDisk = false;
  } cases[] = {
      {"the name of the copy's draft is taken by a folder",
       [&](SmallDisk*) {
         fs::create_directory(PathOf("preferences.backup.db.new"));
         SetAll(2);
       },
       std::strerror(EISDIR)},
      {"a disk with room for the last commit but not for a copy",
       [&](SmallDisk* disk) {
         disk->Fill(16);
         Preferences::SetText("key0", "2");
       },
       "the disk is full", true},
      {"a disk with room for the last commit but not for the database to grow into",
       [&](SmallDisk* disk) {
         disk->Fill(24);
         AddKeys(2);
       },
       "the disk is full", true},
      {"a disk with room for a long log but not for the database to grow into as the log is moved",
       [&](SmallDisk* disk) {
         std::uintmax_t log = 0;
         std::uintmax_t commit = 0;
         for (int value = 2; value <= 5; ++value) {
           // The fourth commit takes the log past its limit: there is room for it, not for a chunk more.
           if (value == 5) disk->Fill(static_cast<int>(commit >> 10) + 4);
           SetAll(value);
           AddKeys(value);
           Step();
           commit = SizeOf("preferences.db-wal") - std::exchange(log, SizeOf("preferences.db-wal"));
         }
         ASSERT_GT(SizeOf("preferences.db-wal"), 128u << 10);
       },
       "the disk is full", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.onSmallDisk && !SmallDisk::CanMount()) continue;
    Kill();
    fs::remove_all(Folder());
    fs::create_directory(Folder());
    std::optional<SmallDisk> disk;
    if (test.onSmallDisk) disk.emplace(Folder(), 600);
    Reopen();
    SetAll(1);
    Preferences::Get().Sync();
    test.change(disk ? &*disk : nullptr);
    const PreferenceMap played = Preferences::All();
    const std::optional<SaveFailure> failure = engine->Quit();
    EXPECT_FALSE(failure) << failure->line;
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr(fmt::format(
                            "The last good copy {} could not be renewed ({}): {} holds the game",
                            PathOf("preferences.backup.db"), test.said, PathOf("preferences.db")))));
    Kill();
    if (disk) disk->Empty();
    Reopen();
    EXPECT_TRUE(Preferences::All() == played);
    Kill();
  }
  Reopen();
}

// The folder is made read-only in play, so that the database, written in place, still holds every bit of
// play, and only the copy, which needs a new file, cannot be renewed.
TEST_F(PreferencesTest, ALastGoodCopyInAFolderMadeReadOnlyInPlayIsNoFailure) {
  if (!OrdinaryUser::CanBecome()) GTEST_SKIP() << "becoming an ordinary user needs the superuser";
  Kill();
  OrdinaryUser::Give(Folder());
  const std::string outcome = OrdinaryUser::Run([this] {
    Reopen();
    SetAll(1);
    Preferences::Get().Sync();
    chmod(Folder().c_str(), 0555);
    SetAll(2);
    Step();
    const std::optional<SaveFailure> failure = engine->Quit();
    if (failure) return failure->line;
    for (const std::string& line : logged) {
      if (line.find("could not be renewed") != std::string::npos) return line;
    }
    return std::string("nothing said");
  });
  chmod(Folder().c_str(), 0755);
  EXPECT_EQ(outcome, fmt::format("The last good copy {} could not be renewed (the folder {} can no longer be "
                                 "written): {} holds the game",
                                 PathOf("preferences.backup.db"), Folder(), PathOf("preferences.db")));
  Reopen();
  EXPECT_EQ(Common(), 2);
}

// A value that was changed and changed back leaves the disk holding all that memory does.
TEST_F(PreferencesTest, ALastSaveWithNothingToLoseIsNoFailure) {
  Shortage::ForEach(*this, [&](Shortage& shortage) {
    SetAll(1);
    Preferences::Get().Sync();
    shortage.Take();
    const std::string kept = Preferences::GetText("key0");
    Preferences::SetText("key0", "changed");
    Preferences::SetText("key0", kept);
    const std::optional<SaveFailure> failure = engine->Quit();
    EXPECT_FALSE(failure) << failure->line;
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    shortage.Give();
  });
}

// A game that could never write its save does not claim that the disk holds it.
TEST_F(PreferencesTest, ALastSaveOfAGameThatWasNeverSavedSaysThatTheDiskHoldsNone) {
  Kill();
  const FileSizeLimit tooLittle(100);
  Reopen();
  SetAll(1);
  StepFor(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
  const std::optional<SaveFailure> failure = engine->Quit();
  ASSERT_TRUE(failure);
  EXPECT_FALSE(Exists("preferences.db"));
  EXPECT_THAT(failure->line, testing::EndsWith("the disk holds no save of this game yet"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(failure->line));
}

// The save is written anew whole, as after it was removed in play, and then fails: the moment it names is
// that of the file written anew, which the disk holds.
TEST_F(PreferencesTest, ASaveWrittenAnewWholeIsTheMomentThatALaterFailureNames) {
  SetAll(1);
  Preferences::Get().Sync();
  {
    // Room for a whole image of the save, and not for a log of every page of it beside.
    const FileSizeLimit roomForTheImage(SizeOf("preferences.backup.db") + 16);
    StepFor(2);
    Remove("preferences.db");
    SetAll(2);
    Step();
    const DateTime writtenAnew = WallClock::Now();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    StepFor(2);
    SetAll(3);
    StepFor(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
    const std::optional<SaveFailure> failure = engine->Quit();
    TakeErrors();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->savedAt, writtenAnew);
  }
  Kill();
  Reopen();
  EXPECT_EQ(Common(), 2);
}

// Once the database is gone and cannot be written anew, the disk holds only the last good copy, from which
// the next start resumes: the last save names it and its moment, and so does the question of what quitting
// loses.
TEST_F(PreferencesTest, ALastSaveWhoseDatabaseIsGoneNamesTheLastGoodCopyAndItsMoment) {
  std::optional<SmallDisk> disk;
  struct Case {
    const char* name;
    bool asUser;
    // From a fresh start, which renews the last good copy, through a later commit to the loss of the
    // database.
    std::function<void()> lose;
    std::string cause;
  } cases[] = {
      {"a database found damaged and set aside on a full disk", false,
       [&] {
         disk.emplace(Folder(), 300);
         Reopen();
         SetAll(1);
         Preferences::Get().Sync();
         StepFor(10);
         // Until the log, grown long, is moved into the database, which the damage is then seen in.
         for (int value = 2; value < 20 && (value == 2 || SizeOf("preferences.db-wal") > 0); ++value) {
           SetAll(value);
           Step();
         }
         ASSERT_EQ(SizeOf("preferences.db-wal"), 0u);
         disk->Fill();
         std::filesystem::resize_file(PathOf("preferences.db"), 0);
         SetAll(3);
         for (int tries = 0; tries < 3; ++tries) {
           StepFor(2);
           disk->Fill();
         }
       },
       "the disk is full"},
      {"a database removed in a folder made read-only", true,
       [&] {
         Reopen();
         SetAll(1);
         Preferences::Get().Sync();
         StepFor(10);
         SetAll(2);
         Step();
         Remove("preferences.db");
         chmod(Folder().c_str(), 0555);
         SetAll(3);
         StepFor(3);
       },
       fmt::format("the folder {} can no longer be written", Folder())},
  };
  const DateTime copiedAt = TestOptions().now;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.asUser ? !OrdinaryUser::CanBecome() : !SmallDisk::CanMount()) continue;
    Kill();
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directory(Folder());
    if (test.asUser) OrdinaryUser::Give(Folder());
    const auto play = [&] {
      test.lose();
      const std::optional<SaveFailure> failure = engine->Quit();
      TakeErrors();
      if (!failure) return std::string("saved");
      return fmt::format("{}; it asks what was played since {}", failure->line,
                         failure->savedAt ? failure->savedAt->ToString() : "the start");
    };
    const std::string outcome = test.asUser ? OrdinaryUser::Run(play) : play();
    chmod(Folder().c_str(), 0755);
    EXPECT_EQ(outcome,
              fmt::format("The last save of {} failed ({}): the disk holds only its last good copy {}, "
                          "of the game as it was at {}; it asks what was played since {}",
                          PathOf("preferences.db"), test.cause, PathOf("preferences.backup.db"),
                          copiedAt.ToString(), copiedAt.ToString()));
    Kill();
    if (disk) disk->Empty();
    Reopen();
    EXPECT_EQ(Common(), 1);
    Kill();
    disk.reset();
  }
  Reopen();
}

// The disk stays full while the save is damaged in play. However many tries follow, the damaged file is kept
// once, and once there is room the save is written anew from what was played.
TEST_F(PreferencesTest, ASaveDamagedInPlayOnAFullDiskIsKeptAsideOnceAndWrittenAnewOnceThereIsRoom) {
  if (!SmallDisk::CanMount()) GTEST_SKIP() << "mounting a small disk needs the superuser";
  Kill();
  const SmallDisk disk(Folder(), 300);
  Reopen();
  SetAll(1);
  Preferences::Get().Sync();
  disk.Fill();
  std::filesystem::resize_file(PathOf("preferences.db"), 0);
  SetAll(2);
  for (int tries = 0; tries < 30; ++tries) {
    StepFor(2);
    disk.Fill();
  }
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Cannot save")));
  std::vector<std::string> aside;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    const std::string name = entry.path().filename();
    if (name.starts_with("preferences.db.damaged-") && !name.ends_with("-wal")) aside.push_back(name);
  }
  EXPECT_THAT(aside, testing::ElementsAre("preferences.db.damaged-1"));
  EXPECT_EQ(std::ranges::count_if(
                logged, [](const std::string& line) { return line.find("kept as") != std::string::npos; }),
            1);

  disk.Empty();
  StepFor(3);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  Kill();
  Reopen();
  EXPECT_EQ(Common(), 2);
  Kill();
}

// A player removed a damaged save that was kept aside, and left its log. When the save is found damaged
// again, it is kept with its log under a name that neither had, and the log that was left is not written
// over.
TEST_F(PreferencesTest, ASaveDamagedAgainIsKeptUnderANameFreeForItAndItsLog) {
  data.Write("preferences.db.damaged-1-wal", "left by the player");
  SetAll(1);
  Step();
  ASSERT_TRUE(Exists("preferences.db-wal"));
  data.Write("other.db", "not a database");
  std::filesystem::rename(PathOf("other.db"), PathOf("preferences.db"));
  SetAll(2);
  Step();
  EXPECT_EQ(data.Read("preferences.db.damaged-1-wal"), "left by the player");
  EXPECT_FALSE(Exists("preferences.db.damaged-1"));
  EXPECT_EQ(data.Read("preferences.db.damaged-2"), "not a database");
  EXPECT_TRUE(Exists("preferences.db.damaged-2-wal"));
  Kill();
  Reopen();
  EXPECT_EQ(Common(), 2);
}

// A release build keeps only the errors in its log; what the save tells of the player's data beside its
// failures has to reach it too, without being an error.
TEST_F(PreferencesTest, WhatTheSaveTellsBesideItsFailuresReachesALogThatKeepsOnlyErrors) {
  Log::Get().threshold = LogLevel::Error;
  SetAll(1);
  Step();
  {
    const FileSizeLimit full(100);
    SetAll(2);
    StepFor(3);
  }
  StepFor(3);
  data.Write("preferences.db-journal", "what a rollback would need");
  Remove("preferences.db");
  SetAll(3);
  Step();
  std::filesystem::remove_all(Folder());
  SetAll(4);
  Step();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
  EXPECT_THAT(logged, testing::IsSupersetOf({
                          testing::HasSubstr("Saving " + PathOf("preferences.db") + " works again"),
                          testing::HasSubstr("preferences.db was removed or replaced while in use"),
                          testing::HasSubstr("preferences.db-journal is kept as"),
                          testing::HasSubstr("The data folder " + Folder() + " was removed while in use"),
                      }));
}

// Another program holds the save of a killed game as the next one starts.
TEST_F(PreferencesTest, AStartWaitsForAnotherProgramThatHoldsTheSaveAndEndsIfItDoesNotLetGo) {
  KillWithTheNewestInTheLog();
  const char* hold = "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE";
  {
    const OtherProgram other(PathOf("preferences.db"), hold, 1.5);
    ASSERT_TRUE(other.Holds());
    testing::internal::CaptureStderr();
    Reopen();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("held by another program"));
  }
  EXPECT_EQ(Common(), 2);
  Kill();

  const std::map<std::string, std::string> before = Snapshot(data.Path());
  {
    const OtherProgram other(PathOf("preferences.db"), hold, 60);
    ASSERT_TRUE(other.Holds());
    EXPECT_THAT([this] { Reopen(); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr(PathOf("preferences.db")), testing::HasSubstr("another program"))));
  }
  EXPECT_EQ(Snapshot(data.Path()), before);
  Reopen();
  EXPECT_EQ(Common(), 2);
}

// What the player's rights or the machine's limits keep from the game. Each start must either resume the
// whole save or end before play naming what is wrong, and leave every file as it was.
TEST_F(PreferencesTest, AStartThatCannotReadOrWriteTheWholeSaveEndsNamingWhyAndTouchesNothing) {
  if (!OrdinaryUser::CanBecome()) GTEST_SKIP() << "becoming an ordinary user needs the superuser";
  namespace fs = std::filesystem;
  const std::string folder = data.Path();
  const std::string longFolder = folder + "/" + std::string(240, 'l') + "/" + std::string(240, 'p');
  struct Case {
    const char* name;
    // Done to the saved game by the superuser.
    std::function<void()> change;
    // What the message names, with the cause; none if the game plays.
    std::vector<std::string> says;
    const std::string* dataFolder = nullptr;
  } cases[] = {
      {"nothing wrong", [] {}, {}},
      {"the database cannot be read, and its last good copy is another user's",
       [&] {
         chmod(PathOf("preferences.db").c_str(), 0);
         chown(PathOf("preferences.backup.db").c_str(), 0, 0);
         chmod(PathOf("preferences.backup.db").c_str(), 0600);
       },
       {PathOf("preferences.db"), "Permission denied"}},
      {"its log cannot be read",
       [&] { chmod(PathOf("preferences.db-wal").c_str(), 0); },
       {PathOf("preferences.db-wal"), "Permission denied"}},
      {"the database is read-only",
       [&] { chmod(PathOf("preferences.db").c_str(), 0444); },
       {PathOf("preferences.db"), "Permission denied"}},
      {"the folder is read-only", [&] { chmod(folder.c_str(), 0555); }, {folder, "Permission denied"}},
      {"the folder cannot be listed", [&] { chmod(folder.c_str(), 0300); }, {folder, "Permission denied"}},
      {"the data path is a file",
       [&] {
         fs::rename(folder, folder + ".aside");
         std::ofstream(folder) << "not a folder";
       },
       {folder, "Not a directory"}},
      {"the folder's path is too long for the database",
       [&] {
         fs::create_directories(longFolder);
         OrdinaryUser::Give(folder);
         for (const char* name : {"preferences.db", "preferences.db-wal", "preferences.backup.db"})
           fs::rename(PathOf(name), longFolder + "/" + name);
       },
       {longFolder, "characters"},
       &longFolder},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Kill();
    fs::remove_all(folder);
    fs::remove_all(folder + ".aside");
    Reopen();
    KillWithTheNewestInTheLog();
    OrdinaryUser::Give(folder);
    test.change();
    const std::string played = test.dataFolder ? *test.dataFolder : folder;
    const std::string kept = fs::is_directory(folder) ? folder : folder + ".aside";
    const std::map<std::string, std::string> before = Snapshot(kept);
    const std::string outcome = OrdinaryUser::Run([&] {
      EngineOptions options = TestOptions();
      options.device.dataFolder = played;
      Restart(options);
      if (Common() != 2) return fmt::format("played from {}", Common());
      SetAll(3);
      engine->Quit();
      return std::string("played");
    });
    if (test.says.empty()) {
      EXPECT_EQ(outcome, "played");
      Kill();
      Reopen();
      EXPECT_EQ(Common(), 3);
      continue;
    }
    for (const std::string& named : test.says) EXPECT_THAT(outcome, testing::HasSubstr(named));
    EXPECT_EQ(Snapshot(kept), before);
  }
  Kill();
  fs::remove_all(folder + ".aside");
}

// With no file handle to spare once its folder is locked, a start ends, and the last good copy stays.
TEST_F(PreferencesTest, AStartWithNoFileHandlesLeftEndsAndKeepsTheLastGoodCopy) {
  SetAll(1);
  engine->Quit();
  Kill();
  const std::map<std::string, std::string> before = Snapshot(data.Path());
  const std::string outcome = RunApart([this] {
    // The sanitizers check the type of what is thrown through a pipe of their own the first time they meet
    // it, which they could not open later.
    try {
      throw StorageError("", false);
    } catch (const std::exception& error) {
      (void)error.what();
    }
    const int spare = open("/dev/null", O_RDONLY);
    close(spare);
    // The lowest free handle is the only one.
    const rlimit one{static_cast<rlim_t>(spare) + 1, static_cast<rlim_t>(spare) + 1};
    setrlimit(RLIMIT_NOFILE, &one);
    const Preferences preferences(data.Path());
    return std::string("played");
  });
  EXPECT_THAT(outcome, testing::HasSubstr("Too many open files"));
  EXPECT_EQ(Snapshot(data.Path()), before);
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefused) {
  EXPECT_THAT([this] { FolderLock second(data.Path()); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

// Where the disk gives no file a second name, the damaged one is copied. On a full disk the copy stops short:
// what it wrote is removed, so that each try takes the same name and finds the room it had.
TEST(SetAsideTest, ACopyThatFailsLeavesNothingBehind) {
  if (!SmallDisk::CanMount()) GTEST_SKIP() << "mounting a small disk needs the superuser";
  const TemporaryFolder folder;
  const std::string damaged(64 << 10, 'x');
  folder.Write("save.db", damaged);
  const SmallDisk disk(folder.Path(), 300);
  const std::string path = folder.Path() + "/save.db";
  disk.Fill(16);
  const std::uintmax_t room = disk.Room();
  for (int tries = 0; tries < 3; ++tries) EXPECT_FALSE(SetAside(path, false));
  EXPECT_EQ(disk.Room(), room);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename());
  EXPECT_THAT(names, testing::UnorderedElementsAre("filler", "save.db"));

  disk.Empty();
  EXPECT_EQ(SetAside(path, false), path + ".damaged-1");
  EXPECT_TRUE(folder.Read("save.db.damaged-1") == damaged);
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
