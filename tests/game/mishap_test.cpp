// What can happen to a player's save, folder, clock and process, with the whole game running.

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <locale>
#include <optional>
#include <thread>

#include "engine/navigation/nav_agent.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/window/window.h"
#include "game/characters/player.h"
#include "game/stations/cafe.h"
#include "game/stations/node.h"
#include "tests/game/game_test.h"
#include "tests/game/save_damage.h"
#include "tests/support/private_display.h"
#include "tests/support/small_disk.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPurse = 1234;

class MishapTest : public GameTest {
 protected:
  // A cafe that is open for business, and saved.
  MishapTest() {
    frameTime = 1.0f / 15;
    OpenForBusiness();
    Barista().CreateItem(ItemType::Coffee);
    StepFor(15);
    Game().SetMoney(kPurse);
    QuitAndRelaunch();
  }

  bool MachineStands() const { return Find<Node>("Machine").grade != Node::kNotBuilt; }
};

class DamagedKeyTest : public MishapTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedKeyTest, CostsNoMoreThanThatKeyHeld) {
  const PreferenceMap save = Preferences::All();
  ASSERT_GT(save.size(), 30);
  for (const auto& entry : save) {
    const std::string& key = entry.first;
    SCOPED_TRACE(key);
    Relaunch(0, [&] { StoreDamaged(save, key, GetParam()); });
    StepFor(1);
    Game().SaveInstanceData();

    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_TRUE(Barista().ThisAgent().IsOnMesh());
    EXPECT_TRUE(key == "Money" ? Game().Money() >= 0 : Game().Money() == kPurse);
    EXPECT_TRUE(key == "Stage_0_nodeGrade" || key == "StageIndex" || MachineStands());
  }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedKeyTest, testing::ValuesIn(kDamages),
                         testing::PrintToStringParamName());

TEST_F(MishapTest, NoOneFileCutShortOrScrambledLosesTheCafe) {
  program->GetEngine().Quit();
  program.reset();
  std::map<std::string, std::string> files;
  for (const auto& file : fs::recursive_directory_iterator(data.Path())) {
    if (const auto bytes = ReadFile(file.path())) files[file.path()] = *bytes;
  }
  ASSERT_GE(files.size(), 3);

  for (const auto& [path, whole] : files) {
    std::string scrambled = whole;
    for (size_t i = 5; i < scrambled.size(); i += 37) scrambled[i] ^= 0x5a;
    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() / 2), scrambled}) {
      SCOPED_TRACE(fmt::format("{} bytes of {}", damaged.size(), path));
      program.reset();
      for (const auto& [other, bytes] : files)
        ASSERT_TRUE(ReplaceFile(other, other == path ? damaged : bytes));
      Launch();
      TakeErrors();
      EXPECT_EQ(Game().Money(), kPurse);
      EXPECT_TRUE(MachineStands());
    }
  }
}

// Permissions do not bind the superuser, who therefore gives up the right to override them meanwhile.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
    Permit(fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(syscall(SYS_capget, &_header, _rights.data()), 0);
    Rights fewer = _rights;
    fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    if (fewer[0].effective != _rights[0].effective) syscall(SYS_capset, &_header, fewer.data());
  }
  ~ReadOnlyFolder() {
    syscall(SYS_capset, &_header, _rights.data());
    Permit(fs::perms::owner_all);
  }

 private:
  using Rights = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

  void Permit(fs::perms permissions) const {
    fs::permissions(_folder, permissions);
    for (const auto& file : fs::recursive_directory_iterator(_folder)) fs::permissions(file, permissions);
  }

  fs::path _folder;
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3};
  Rights _rights{};
};

// A game that cannot be saved is not played in vain: the player is told so before playing.
TEST_F(MishapTest, InAReadOnlyFolderItEndsBeforePlaySayingSoAndLeavesTheSave) {
  Game().SetMoney(500);
  Game().SaveInstanceData();
  Step();
  program.reset();
  {
    const ReadOnlyFolder locked(data.Path());
    EXPECT_THAT([this] { Launch(); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr(data.Path()), testing::HasSubstr("cannot be written"))));
  }
  Launch();
  EXPECT_EQ(Game().Money(), 500);
  EXPECT_TRUE(MachineStands());
}

TEST_F(MishapTest, OnAFullDiskItPlaysOnAndSavesOnceThereIsRoom) {
  if (!SmallDisk::CanMount()) GTEST_SKIP() << "mounting a small disk needs the superuser";
  program.reset();
  {
    const SmallDisk disk(data.Path(), 600);
    Launch();
    disk.Fill();
    Game().SetMoney(77);
    Game().SaveInstanceData();
    StepFor(5);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Cannot save")));
    EXPECT_TRUE(Barista().ThisAgent().IsOnMesh());

    disk.Empty();
    StepFor(3);
    Relaunch();
    EXPECT_EQ(Game().Money(), 77);
    EXPECT_TRUE(MachineStands());
    program.reset();
  }
}

TEST_F(MishapTest, BeingToldToEndSavesFirst) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  {
    Window window("Test");
    Game().SetMoney(77);
    std::raise(SIGTERM);
    window.Run(program->GetEngine());
  }
  Relaunch();
  EXPECT_EQ(Game().Money(), 77);
}

TEST_F(MishapTest, LosingTheDisplayOrTheWindowSavesFirst) {
  using namespace std::chrono_literals;
  const struct {
    const char* what;
    const char* loss;
    void (*takeAway)(PrivateDisplay&);
  } losses[] = {
      {"the server ends", "the display went away", [](PrivateDisplay& display) { display.ShutDown(); }},
      {"the window is destroyed", "the window was destroyed",
       [](PrivateDisplay& display) { display.DestroyWindows("Test"); }},
      // A window off the screen is asked for nothing more, so its end fails no call.
      {"the window is hidden, then destroyed", "the window was destroyed",
       [](PrivateDisplay& display) {
         display.HideWindows("Test");
         std::this_thread::sleep_for(std::chrono::milliseconds(500));
         display.DestroyWindows("Test");
       }},
      // The window hears of its return to the screen as the server ends, and that wakes a napping SDL through
      // a connection of SDL's own, which a game held up meanwhile finds gone first.
      {"the window is minimised, then the server ends with the game held up", "the display went away",
       [](PrivateDisplay& display) {
         display.MinimiseWindows("Test");
         std::this_thread::sleep_for(std::chrono::milliseconds(500));
         display.ShutDownWhileHeldUp();
       }},
  };
  for (const bool isDrawing : {true, false}) {
    for (const auto& [what, loss, takeAway] : losses) {
      SCOPED_TRACE(fmt::format("{} {}", what, isDrawing ? "while it draws" : "while it naps"));
      PrivateDisplay display;
      if (!display.IsInstalled()) GTEST_SKIP() << "needs Xvfb, which is not installed";
      ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
      setenv("DISPLAY", display.Name().c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      setenv("ALSOFT_DRIVERS", "null", 1);
      const auto play = [&, takeAway = takeAway] {
        // A game that missed the loss would run for good.
        alarm(60);
        // Under a heavy load Xvfb now and then refuses a new connection for a moment, and the window's first
        // is not what this tests.
        std::optional<Window> window;
        for (int attempt = 1; !window; ++attempt) {
          try {
            window.emplace("Test");
          } catch (const std::exception&) {
            if (attempt == 5) throw;
            std::this_thread::sleep_for(200ms);
          }
        }
        Engine& engine = program->GetEngine();
        Game().SetMoney(isDrawing ? 77 : 76);
        int frames = 0;
        engine.frameBegan.Subscribe([&] {
          if (++frames != 3) return;
          // In the middle of a frame, before it is drawn.
          if (isDrawing) return takeAway(display);
          // Without focus it draws nothing, so no call to the display fails.
          engine.SetFocus(false);
          // Which only the save on the way out keeps.
          Game().SetMoney(77);
          std::thread([&] {
            std::this_thread::sleep_for(2s);
            takeAway(display);
          }).detach();
        });
        window->Run(engine);
      };
      EXPECT_EXIT(play(), testing::ExitedWithCode(1), fmt::format("Test ends: {}", loss));
      Relaunch();
      EXPECT_EQ(Game().Money(), 77);
      Game().SetMoney(kPurse);
      QuitAndRelaunch();
    }
  }
}

TEST_F(MishapTest, AClockSetFarBackOrForwardDoesNoHarm) {
  constexpr int kYear = 365 * 24 * 60;
  for (const int minutes : {-90, -50 * kYear, 3000 * kYear, -2950 * kYear}) {
    QuitAndRelaunch(minutes);
    StepFor(2);
    EXPECT_EQ(Game().Money(), kPurse) << minutes;
    EXPECT_TRUE(MachineStands()) << minutes;
  }
}

TEST_F(MishapTest, ADecimalCommaChangesNeitherTheSaveNorHowItIsRead) {
  struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  const std::locale before = std::locale::global({std::locale::classic(), new DecimalComma});
  Barista().Owner().SetPosition({1.5f, 0, -10.5f});
  QuitAndRelaunch();
  std::locale::global(before);

  EXPECT_EQ(Preferences::GetText("Stage_0_playerLastPosition"), "(1.5, 0.0, -10.5)");
  EXPECT_TRUE(IsNear(Barista().Owner().Position(), {1.5f, 0, -10.5f}, 0.1f));
  EXPECT_EQ(Game().Money(), kPurse);
}

}  // namespace
