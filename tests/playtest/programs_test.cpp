// The game and the playtest tool as programs, started as a player or a script starts them.

#include <X11/keysym.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/temporary_folder.h"
#include "tests/support/private_display.h"
#include "tests/support/processes.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A program from the folder of the programs, started with `variables` added to its environment, and with
// writes limited to `bytes` in any one file, a limit that it may raise. What it prints is kept.
class Started {
 public:
  Started(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> variables,
          rlim_t bytes = RLIM_INFINITY) {
    const std::string path = std::string(PROGRAMS_FOLDER) + "/" + program;
    arguments.insert(arguments.begin(), path);
    int output[2], errors[2];
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(errors, O_CLOEXEC) != 0) return;
    _process = fork();
    if (_process == 0) {
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = bytes;
      setrlimit(RLIMIT_FSIZE, &limit);
      for (std::string& variable : variables) putenv(variable.data());
      std::vector<char*> argv;
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      dup2(output[1], STDOUT_FILENO);
      dup2(errors[1], STDERR_FILENO);
      execv(path.c_str(), argv.data());
      _exit(127);
    }
    close(output[1]);
    close(errors[1]);
    _readers[0] = std::thread(&Started::Keep, this, output[0], std::ref(_output));
    _readers[1] = std::thread(&Started::Keep, this, errors[0], std::ref(_errors));
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  ~Started() {
    if (_process > 0) {
      kill(_process, SIGKILL);
      waitpid(_process, nullptr, 0);
    }
    Finish();
  }

  pid_t Process() const { return _process; }
  // Its status once it ends; none if it still runs after `seconds`.
  std::optional<int> Wait(std::chrono::duration<double> seconds) {
    const auto deadline = Clock::now() + seconds;
    int status = 0;
    while (waitpid(_process, &status, WNOHANG) == 0) {
      if (Clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(20ms);
    }
    _process = 0;
    return status;
  }
  // What it printed so far; all of it once it ended.
  std::string Output() { return Printed(_output); }
  std::string Errors() { return Printed(_errors); }

 private:
  void Keep(int pipe, std::string& kept) {
    char bytes[4096];
    for (ssize_t count; (count = read(pipe, bytes, sizeof bytes)) > 0;) {
      const std::lock_guard lock(_printing);
      kept.append(bytes, count);
    }
    close(pipe);
  }
  std::string Printed(const std::string& kept) {
    if (_process == 0) Finish();
    const std::lock_guard lock(_printing);
    return kept;
  }
  // Once whatever the program started, which may share its pipes, is gone too.
  void Finish() {
    for (std::thread& reader : _readers) {
      if (reader.joinable()) reader.join();
    }
  }

  pid_t _process = 0;
  std::mutex _printing;
  std::string _output, _errors;
  std::thread _readers[2];
};

std::string Describe(int status) {
  return WIFSIGNALED(status) ? fmt::format("ended by signal {}", WTERMSIG(status))
                             : fmt::format("exited with {}", WEXITSTATUS(status));
}

// Of a status that waitpid gives.
MATCHER_P(ExitedWith, code, "exited with a status that " + testing::DescribeMatcher<int>(code)) {
  *result_listener << Describe(arg);
  return WIFEXITED(arg) && testing::Matches(code)(WEXITSTATUS(arg));
}
MATCHER_P(EndedBy, signal, fmt::format("ended by signal {}", signal)) {
  *result_listener << Describe(arg);
  return WIFSIGNALED(arg) && WTERMSIG(arg) == signal;
}

// A file-size limit of 8 KiB keeps every write of the first save from the disk, as a full disk would.
constexpr rlim_t kTooLittle = 8 << 10;

std::vector<std::string> GameVariables(const std::string& dataHome) {
  return {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=" + dataHome};
}

// Neither program is ended for it: both survive what only fails their writes. But each fails as it ends,
// saying why, with how old the save on the disk is.
TEST(ProgramsTest, AFileSizeLimitFailsWritesAndTheLastSaveRatherThanEndingTheProgram) {
  const TemporaryFolder data;
  Started playtest("playtest", {"--data", data.Path() + "/playtest", "--seconds", "30"}, {}, kTooLittle);
  Started game("moccaro", {}, GameVariables(data.Path() + "/game"), kTooLittle);
  std::this_thread::sleep_for(5s);
  kill(game.Process(), SIGTERM);
  const struct {
    Started& program;
    std::string save;
  } runs[] = {{playtest, data.Path() + "/playtest/preferences.db"},
              {game, data.Path() + "/game/moccaro/preferences.db"}};
  for (const auto& [program, save] : runs) {
    SCOPED_TRACE(save);
    const std::optional<int> status = program.Wait(30s);
    ASSERT_TRUE(status) << "still runs";
    EXPECT_THAT(*status, ExitedWith(1));
    EXPECT_THAT(program.Errors(), testing::ContainsRegex("The last save of " + save +
                                                         " failed \\(.+\\): it holds the game as it was at "
                                                         "[0-9-]+ [0-9:]+[+-][0-9:]+\n"));
  }
  const nlohmann::json record = nlohmann::json::parse(playtest.Output());
  EXPECT_THAT(record["last_save_failed"].get<std::string>(), testing::HasSubstr("The last save of"));
}

// The game under a display of the test's own, with the data home given.
struct OnDisplay {
  explicit OnDisplay(const std::string& dataHome, rlim_t bytes = RLIM_INFINITY)
      : game("moccaro", {},
             {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
              "XDG_DATA_HOME=" + dataHome},
             bytes) {}

  // Whether it shows `count` windows, its own and any box, in time.
  bool WaitForWindows(int count) {
    for (const auto deadline = Clock::now() + 30s; Clock::now() < deadline;
         std::this_thread::sleep_for(50ms)) {
      if (display.CountWindows("Moccaro") >= count) return true;
    }
    return false;
  }
  // Once it shows a box beside its window: the processes that draw it. None if it shows none in time.
  std::vector<pid_t> WaitForBox() {
    return WaitForWindows(2) ? ChildrenOf(game.Process()) : std::vector<pid_t>();
  }

  PrivateDisplay display;
  Started game;
};

// What ends a box that shows, and how the game then ends.
struct Ending {
  const char* name;
  std::function<void(OnDisplay&)> act;
  // Of the game's status, as waitpid gives it.
  testing::Matcher<int> ends;
  // Whether the save then holds the game.
  bool saves = false;
};

const Ending kSignals[] = {
    {"SIGTERM", [](OnDisplay& on) { kill(on.game.Process(), SIGTERM); }, EndedBy(SIGTERM)},
    {"SIGINT", [](OnDisplay& on) { kill(on.game.Process(), SIGINT); }, EndedBy(SIGINT)},
    {"SIGHUP", [](OnDisplay& on) { kill(on.game.Process(), SIGHUP); }, EndedBy(SIGHUP)},
};
const Ending kDisplayEnds{"the display ends", [](OnDisplay& on) { on.display.ShutDown(); },
                          ExitedWith(testing::Ne(0))};

// Within two seconds of the ending, nothing is left running, and the game's status is as the ending says.
void ExpectEnds(OnDisplay& on, const Ending& ending) {
  const std::vector<pid_t> box = on.WaitForBox();
  ASSERT_FALSE(box.empty()) << "no box: " << on.game.Errors();
  ending.act(on);
  const auto deadline = Clock::now() + 2s;
  const std::optional<int> status = on.game.Wait(deadline - Clock::now());
  EXPECT_TRUE(status) << "the game still runs after two seconds";
  for (const pid_t drawing : box) {
    while (IsRunning(drawing) && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(IsRunning(drawing)) << "the box still runs after two seconds";
    kill(drawing, SIGKILL);
  }
  if (status) {
    EXPECT_THAT(*status, ending.ends) << on.game.Errors();
  }
}

// The box that says why the game cannot run ends as any program does when it is told to, or with its display.
TEST(ProgramsTest, TheBoxThatSaysWhyTheGameCannotRunEndsOnASignalOrWithItsDisplay) {
  const TemporaryFolder data;
  const std::string file = data.Path() + "/not a folder";
  ASSERT_TRUE(ReplaceFile(file, "for the data"));
  for (const Ending& ending : {kSignals[0], kSignals[1], kSignals[2], kDisplayEnds}) {
    SCOPED_TRACE(ending.name);
    OnDisplay on(file);
    if (!on.display.IsInstalled()) GTEST_SKIP() << "needs Xvfb, which is not installed";
    ASSERT_FALSE(on.display.Name().empty()) << "Xvfb did not start";
    ExpectEnds(on, ending);
    EXPECT_THAT(on.game.Errors(), testing::HasSubstr("Moccaro cannot run: the data folder " + file));
  }
}

// A player who closes the window while the save fails is asked whether to try again, and may quit without
// saving. Whoever ends the game meanwhile cannot wait for the player.
TEST(ProgramsTest, AWindowClosedWhileItsSaveFailsAsksWhetherToTryAgain) {
  const TemporaryFolder data;
  const Ending endings[] = {
      {"room is made, and the player tries again",
       [](OnDisplay& on) {
         const rlimit roomy{RLIM_INFINITY, RLIM_INFINITY};
         prlimit(on.game.Process(), RLIMIT_FSIZE, &roomy, nullptr);
         on.display.PressKey("Moccaro", XK_Return);
       },
       ExitedWith(0), true},
      {"the player quits without saving", [](OnDisplay& on) { on.display.PressKey("Moccaro", XK_Escape); },
       ExitedWith(1)},
      kDisplayEnds,
      kSignals[0],
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    const std::string save = data.Path() + "/moccaro/preferences.db";
    std::filesystem::remove_all(data.Path() + "/moccaro");
    OnDisplay on(data.Path(), kTooLittle);
    if (!on.display.IsInstalled()) GTEST_SKIP() << "needs Xvfb, which is not installed";
    ASSERT_FALSE(on.display.Name().empty()) << "Xvfb did not start";
    ASSERT_TRUE(on.WaitForWindows(1)) << "no window: " << on.game.Errors();
    std::this_thread::sleep_for(2s);
    on.display.CloseWindows("Moccaro");
    ExpectEnds(on, ending);
    EXPECT_THAT(on.game.Errors(), testing::HasSubstr("The last save of " + save + " failed"));
    const bool isSaved = std::filesystem::exists(save) && !PreferenceFile::Peek(save).ReadAll().empty();
    EXPECT_EQ(isSaved, ending.saves);
  }
}

}  // namespace
