#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/files.h"
#include "tests/support/engine_test.h"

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

}  // namespace
