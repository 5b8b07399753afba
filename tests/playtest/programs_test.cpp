// The game and the playtest tool as programs, started as a player or a script starts them.

#include <X11/keysym.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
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
#include "tests/support/as_user.h"
#include "tests/support/private_display.h"
#include "tests/support/processes.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What a started program's process does before it becomes the program, once its output goes to the test:
// only what is safe in a copy of a process with threads.
using Setup = void (*)();

// A program from the folder of the programs, started with `variables` added to its environment, and with
// writes limited to `bytes` in any one file, a limit that it may raise. What it prints is kept.
class Started {
 public:
  Started(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> variables,
          rlim_t bytes = RLIM_INFINITY, Setup setup = nullptr) {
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
      if (setup) setup();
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

  // 0 once it ended.
  pid_t Process() const { return _process; }
  // Only while it runs: a signal to process 0 would go to the whole group of the test.
  void Signal(int signal) const {
    if (_process > 0) kill(_process, signal);
  }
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
// saying why, and what the disk holds.
TEST(ProgramsTest, AFileSizeLimitFailsWritesAndTheLastSaveRatherThanEndingTheProgram) {
  const TemporaryFolder data;
  Started playtest("playtest", {"--data", data.Path() + "/playtest", "--seconds", "30"}, {}, kTooLittle);
  Started game("moccaro", {}, GameVariables(data.Path() + "/game"), kTooLittle);
  std::this_thread::sleep_for(5s);
  game.Signal(SIGTERM);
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
    // Nothing of either game ever reached the disk.
    EXPECT_THAT(
        program.Errors(),
        testing::HasSubstr("The last save of " + save +
                           " failed (the file-size limit is reached): the disk holds no save of this game "
                           "yet\n"));
  }
  const nlohmann::json record = nlohmann::json::parse(playtest.Output());
  EXPECT_THAT(record["last_save_failed"].get<std::string>(), testing::HasSubstr("The last save of"));
}

// How long a test waits for what the game does, loaded as the machine may be. It catches a game that hangs;
// how fast the game really is, the soak measures.
constexpr auto kLongest = 30s;

// Whether `happens` comes true within kLongest.
bool Eventually(const std::function<bool()>& happens) {
  for (const auto deadline = Clock::now() + kLongest; Clock::now() < deadline;
       std::this_thread::sleep_for(50ms)) {
    if (happens()) return true;
  }
  return happens();
}

// The player's profile, which the game writes as it makes it, and again as the cafe opens.
std::string ProfileIn(const std::string& dataHome) { return dataHome + "/moccaro/VQBzAGUAcgBEAGEAdABhAA=="; }

// Once the cafe opens, the game holds a whole save: whatever the disk lacks then is play.
bool WaitForTheCafe(const std::string& dataHome) {
  struct stat first {};
  if (!Eventually([&] { return stat(ProfileIn(dataHome).c_str(), &first) == 0; })) return false;
  return Eventually([&] {
    struct stat now {};
    return stat(ProfileIn(dataHome).c_str(), &now) == 0 && now.st_ino != first.st_ino;
  });
}

// Whether the save on the disk holds the money that the game had, as it does once the game saved it.
bool HoldsAGame(const std::string& save) {
  return std::filesystem::exists(save) && PreferenceFile::Peek(save).ReadAll().contains("Money");
}

void MakeRoom(pid_t game) {
  const rlimit roomy{RLIM_INFINITY, RLIM_INFINITY};
  prlimit(game, RLIMIT_FSIZE, &roomy, nullptr);
}

// The game under a display of the test's own, with the data home given, and with a window manager there
// before it if `isManaged`.
struct OnDisplay {
  explicit OnDisplay(const std::string& dataHome, rlim_t bytes = RLIM_INFINITY, Setup setup = nullptr,
                     std::vector<std::string> serverOptions = {}, std::vector<std::string> variables = {},
                     bool isManaged = false)
      : display(std::move(serverOptions)),
        isManaged(isManaged && display.StartWindowManager()),
        game("moccaro", {}, With(std::move(variables), dataHome), bytes, setup) {}

  // Whether it shows `count` windows, its own and any box, in time.
  bool WaitForWindows(int count) {
    return Eventually([&] { return display.CountWindows("Moccaro") >= count; });
  }
  // Once it shows a box beside its window: the processes that draw it. None if it shows none in time.
  std::vector<pid_t> WaitForBox() {
    return WaitForWindows(2) ? ChildrenOf(game.Process()) : std::vector<pid_t>();
  }
  // What the topmost window shows once it is drawn and stays so.
  std::string StablePicture() { return display.StablePicture("Moccaro"); }
  // Once the box is gone and the game's window shows again.
  bool WaitForTheGame() {
    return Eventually(
        [&] { return display.CountWindows("Moccaro") == 1 && display.CountShownWindows("Moccaro") == 1; });
  }

  PrivateDisplay display;
  // Whether the window manager started.
  bool isManaged;
  Started game;

 private:
  std::vector<std::string> With(std::vector<std::string> variables, const std::string& dataHome) const {
    variables.insert(variables.end(), {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11",
                                       "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=" + dataHome});
    return variables;
  }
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
    {"SIGTERM", [](OnDisplay& on) { on.game.Signal(SIGTERM); }, EndedBy(SIGTERM)},
    {"SIGINT", [](OnDisplay& on) { on.game.Signal(SIGINT); }, EndedBy(SIGINT)},
    {"SIGHUP", [](OnDisplay& on) { on.game.Signal(SIGHUP); }, EndedBy(SIGHUP)},
};
const Ending kDisplayEnds{"the display ends", [](OnDisplay& on) { on.display.ShutDown(); },
                          ExitedWith(testing::Ne(0))};

// Once the ending, nothing is left running in time, and the game's status is as the ending says.
void ExpectEnds(OnDisplay& on, const std::vector<pid_t>& box, const Ending& ending) {
  ending.act(on);
  const std::optional<int> status = on.game.Wait(kLongest);
  EXPECT_TRUE(status) << "the game still runs";
  for (const pid_t drawing : box) {
    EXPECT_TRUE(Eventually([drawing] { return !IsRunning(drawing); })) << "the box still runs";
    kill(drawing, SIGKILL);
  }
  if (status) {
    EXPECT_THAT(*status, ending.ends) << on.game.Errors();
  }
}

#define SKIP_WITHOUT_XVFB(on)                                                            \
  if (!(on).display.IsInstalled()) GTEST_SKIP() << "needs Xvfb, which is not installed"; \
  ASSERT_FALSE((on).display.Name().empty()) << "Xvfb did not start"

// SIGTERM, SIGINT and SIGHUP each end the game as a closed window does: saved.
TEST(ProgramsTest, EachSignalThatEndsTheGameSavesItFirst) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const TemporaryFolder data;
    Started game("moccaro", {}, GameVariables(data.Path()));
    ASSERT_TRUE(WaitForTheCafe(data.Path())) << game.Errors();
    game.Signal(signal);
    const std::optional<int> status = game.Wait(kLongest);
    ASSERT_TRUE(status) << "still runs";
    EXPECT_THAT(*status, ExitedWith(0)) << game.Errors();
    EXPECT_TRUE(HoldsAGame(data.Path() + "/moccaro/preferences.db"));
  }
}

// As under nohup, or in a script's background job.
void IgnoreHangUpAndInterrupt() {
  signal(SIGHUP, SIG_IGN);
  signal(SIGINT, SIG_IGN);
}

// A signal that was ignored when the game started stays ignored, in play and while a box shows.
TEST(ProgramsTest, ASignalIgnoredAtTheStartStaysIgnored) {
  const TemporaryFolder data;
  Started game("moccaro", {}, GameVariables(data.Path()), RLIM_INFINITY, IgnoreHangUpAndInterrupt);
  ASSERT_TRUE(WaitForTheCafe(data.Path())) << game.Errors();
  game.Signal(SIGHUP);
  game.Signal(SIGINT);
  EXPECT_FALSE(game.Wait(2s)) << "ended";
  game.Signal(SIGTERM);
  const std::optional<int> status = game.Wait(kLongest);
  ASSERT_TRUE(status) << "still runs";
  EXPECT_THAT(*status, ExitedWith(0)) << game.Errors();

  const std::string file = data.Path() + "/not a folder";
  ASSERT_TRUE(ReplaceFile(file, "for the data"));
  OnDisplay on(file, RLIM_INFINITY, IgnoreHangUpAndInterrupt);
  if (!on.display.IsInstalled()) GTEST_SKIP() << "needs Xvfb, which is not installed";
  ASSERT_FALSE(on.display.Name().empty()) << "Xvfb did not start";
  const std::vector<pid_t> box = on.WaitForBox();
  ASSERT_FALSE(box.empty()) << "no box: " << on.game.Errors();
  on.game.Signal(SIGHUP);
  on.game.Signal(SIGINT);
  EXPECT_FALSE(on.game.Wait(2s)) << "the game that shows the box ended";
  ExpectEnds(on, box, kSignals[0]);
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
    const std::vector<pid_t> box = on.WaitForBox();
    ASSERT_FALSE(box.empty()) << "no box: " << on.game.Errors();
    ExpectEnds(on, box, ending);
    EXPECT_THAT(on.game.Errors(), testing::HasSubstr("Moccaro cannot run: the data folder " + file));
  }
}

// What a player's launcher or a script may leave a program for its standard error.
const struct {
  const char* name;
  Setup leave;
} kBrokenErrors[] = {
    {"closed", [] { close(STDERR_FILENO); }},
    {"a pipe whose reader has gone",
     [] {
       int ends[2];
       if (pipe(ends) != 0) _exit(126);
       close(ends[0]);
       dup2(ends[1], STDERR_FILENO);
       close(ends[1]);
     }},
    {"a file on a full disk",
     [] {
       const int full = open("/dev/full", O_WRONLY);
       if (full < 0) _exit(126);
       dup2(full, STDERR_FILENO);
       close(full);
     }},
};

// Whatever became of its standard error, each program ends as it would with one that works: the game saves
// once there is room, and the playtest prints its record.
TEST(ProgramsTest, AStandardErrorThatCannotBeWrittenChangesNothing) {
  // Each case to its end, whatever became of the one before.
  for (const auto& [name, leave] : kBrokenErrors)
    [&] {
      SCOPED_TRACE(name);
      const TemporaryFolder data;
      Started playtest("playtest", {"--data", data.Path() + "/playtest", "--seconds", "400"}, {},
                       RLIM_INFINITY, leave);
      // Its saves fail, and it says so, until room is made.
      OnDisplay on(data.Path(), kTooLittle, leave);
      SKIP_WITHOUT_XVFB(on);
      Started& game = on.game;
      ASSERT_TRUE(WaitForTheCafe(data.Path())) << "the cafe does not open";
      MakeRoom(game.Process());
      game.Signal(SIGTERM);
      const std::optional<int> status = game.Wait(kLongest);
      ASSERT_TRUE(status) << "the game still runs";
      EXPECT_THAT(*status, ExitedWith(0));
      EXPECT_TRUE(HoldsAGame(data.Path() + "/moccaro/preferences.db"));

      const std::optional<int> played = playtest.Wait(kLongest);
      ASSERT_TRUE(played) << "the playtest still runs";
      EXPECT_THAT(*played, ExitedWith(0));
      EXPECT_TRUE(nlohmann::json::accept(playtest.Output())) << playtest.Output();
    }();
}

// The same for the box that says why the game cannot run.
TEST(ProgramsTest, TheBoxThatSaysWhyTheGameCannotRunShowsWhateverBecameOfStandardError) {
  const TemporaryFolder data;
  const std::string file = data.Path() + "/not a folder";
  ASSERT_TRUE(ReplaceFile(file, "for the data"));
  for (const auto& [name, leave] : kBrokenErrors) {
    SCOPED_TRACE(name);
    OnDisplay on(file, RLIM_INFINITY, leave);
    SKIP_WITHOUT_XVFB(on);
    const std::vector<pid_t> box = on.WaitForBox();
    EXPECT_FALSE(box.empty()) << "no box";
    ExpectEnds(on, box, kSignals[0]);
  }
}

// A user who, unlike the superuser, is held to a limit on its processes, and its threads. The limit counts
// all of the user's processes, so this one is the test program's own: tests that run beside it as the
// ordinary user, in this build or another, take nothing from it.
const unsigned kLimitedUser = OrdinaryUser::kId + 1 + getpid() % 10'000;
constexpr rlim_t kMostProcesses = 300;
void BecomeTheLimitedUser() {
  if (setresgid(kLimitedUser, kLimitedUser, kLimitedUser) != 0 ||
      setresuid(kLimitedUser, kLimitedUser, kLimitedUser) != 0)
    _exit(126);
}
void AsOrdinaryUser() {
  const rlimit most{kMostProcesses, kMostProcesses};
  setrlimit(RLIMIT_NPROC, &most);
  if (setgroups(0, nullptr) != 0) _exit(126);
  BecomeTheLimitedUser();
}
// Gives `path` and all below it to that user.
void GiveToTheLimitedUser(const std::filesystem::path& path) {
  lchown(path.c_str(), kLimitedUser, kLimitedUser);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
    lchown(entry.path().c_str(), kLimitedUser, kLimitedUser);
}
void AsOrdinaryUserWhoCannotFork() {
  AsOrdinaryUser();
  const rlimit one{1, 1};
  setrlimit(RLIMIT_NPROC, &one);
}

// Processes of the limited user that only wait to be ended, taking up what is left of its limit beside a
// game that it runs.
class Crowd {
 public:
  explicit Crowd(pid_t game) {
    const auto threads =
        std::distance(std::filesystem::directory_iterator(fmt::format("/proc/{}/task", game)),
                      std::filesystem::directory_iterator());
    for (rlim_t count = threads; count < kMostProcesses; ++count) {
      const pid_t waiting = fork();
      if (waiting == 0) {
        BecomeTheLimitedUser();
        pause();
        _exit(0);
      }
      if (waiting > 0) _waiting.push_back(waiting);
    }
  }
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;
  ~Crowd() {
    for (const pid_t waiting : _waiting) kill(waiting, SIGKILL);
    for (const pid_t waiting : _waiting) waitpid(waiting, nullptr, 0);
  }

 private:
  std::vector<pid_t> _waiting;
};

// When no process can be forked to draw it, SDL draws the box in the game's own process, which then ends with
// the display too.
TEST(ProgramsTest, ABoxDrawnInTheGamesOwnProcessEndsWithItsDisplay) {
  if (!OrdinaryUser::CanBecome()) GTEST_SKIP() << "needs the superuser, to become a user held to limits";
  const TemporaryFolder data;
  const std::string file = data.Path() + "/not a folder";
  ASSERT_TRUE(ReplaceFile(file, "for the data"));
  GiveToTheLimitedUser(data.Path());
  OnDisplay on(file, RLIM_INFINITY, AsOrdinaryUserWhoCannotFork);
  if (!on.display.IsInstalled()) GTEST_SKIP() << "needs Xvfb, which is not installed";
  ASSERT_FALSE(on.display.Name().empty()) << "Xvfb did not start";
  ASSERT_TRUE(on.WaitForWindows(2)) << "no box: " << on.game.Errors();
  EXPECT_TRUE(ChildrenOf(on.game.Process()).empty()) << "the box was drawn apart after all";
  ExpectEnds(on, {}, kDisplayEnds);
  EXPECT_THAT(on.game.Errors(), testing::HasSubstr("Moccaro ends: the display went away"));

  // The question too, which a signal ends as it ends the one drawn apart. Cut off from the display alone, it
  // leaves the game with what SDL set up for it. Either way the game ends after one more try, as when nobody
  // can be asked; and the limits are the game's own, which only the superuser could raise: room cannot be
  // made.
  const Ending endings[] = {
      {"SIGTERM", [](OnDisplay& on) { on.game.Signal(SIGTERM); }, ExitedWith(1)},
      {"its connection cut", [](OnDisplay& on) { on.display.KillTopmostClient("Moccaro"); }, ExitedWith(1)},
  };
  for (const Ending& ending : endings)
    [&] {
      SCOPED_TRACE(ending.name);
      const TemporaryFolder fresh;
      GiveToTheLimitedUser(fresh.Path());
      OnDisplay asking(fresh.Path(), kTooLittle, AsOrdinaryUser);
      ASSERT_TRUE(asking.WaitForWindows(1)) << "no window: " << asking.game.Errors();
      ASSERT_TRUE(WaitForTheCafe(fresh.Path())) << asking.game.Errors();
      const Crowd crowd(asking.game.Process());
      asking.display.CloseWindows("Moccaro");
      ASSERT_TRUE(asking.WaitForWindows(2)) << "no question: " << asking.game.Errors();
      EXPECT_TRUE(ChildrenOf(asking.game.Process()).empty()) << "the question was drawn apart after all";
      ExpectEnds(asking, {}, ending);
      // Once as the game ended, and once more after the question.
      const std::string errors = asking.game.Errors();
      const std::string said = "The last save of " + fresh.Path() + "/moccaro/preferences.db failed";
      EXPECT_NE(errors.find(said), errors.rfind(said)) << errors;
    }();
}

// A game whose every save fails, closed by the player once the cafe is open, which asks what to do.
struct Asking {
  explicit Asking(bool isManaged = false) {
    std::filesystem::remove_all(data.Path() + "/moccaro");
    on.emplace(data.Path(), kTooLittle, nullptr, std::vector<std::string>(), std::vector<std::string>(),
               isManaged);
  }
  // The processes that draw the question; none if it did not come.
  std::vector<pid_t> Close() {
    EXPECT_TRUE(on->WaitForWindows(1)) << "no window: " << on->game.Errors();
    if (!std::exchange(isOpen, true)) {
      EXPECT_TRUE(WaitForTheCafe(data.Path())) << "the cafe does not open: " << on->game.Errors();
    }
    on->display.CloseWindows("Moccaro");
    const std::vector<pid_t> box = on->WaitForBox();
    EXPECT_FALSE(box.empty()) << "no question: " << on->game.Errors();
    // Once it is drawn, and so heeds keys and clicks.
    EXPECT_FALSE(on->StablePicture().empty()) << "the question is not drawn";
    // It would not answer the desktop meanwhile, which would then offer to end it.
    EXPECT_EQ(on->display.CountShownWindows("Moccaro"), 1) << "the game's window shows beside the question";
    return box;
  }
  bool IsSaved() const { return HoldsAGame(data.Path() + "/moccaro/preferences.db"); }

  TemporaryFolder data;
  std::optional<OnDisplay> on;
  bool isOpen = false;
};

const Ending kRoomAndTryAgain{"room is made, and the player tries again",
                              [](OnDisplay& on) {
                                MakeRoom(on.game.Process());
                                on.display.PressKey("Moccaro", XK_Return);
                              },
                              ExitedWith(0), true};

// Only its own button quits without saving. Whatever else ends the question goes back to the game as it was,
// where nothing is lost, and a close asks again while the save still fails.
TEST(ProgramsTest, AQuestionAtTheEndQuitsWithoutSavingOnlyWhenThePlayerSaysSo) {
  const struct {
    const char* name;
    std::function<void(OnDisplay&)> answer;
    bool goesBack;
  } answers[] = {
      {"Escape", [](OnDisplay& on) { on.display.PressKey("Moccaro", XK_Escape); }, true},
      {"the question's own close", [](OnDisplay& on) { on.display.CloseTopmostWindow("Moccaro"); }, true},
      {"a second close of the window", [](OnDisplay& on) { on.display.CloseWindows("Moccaro"); }, true},
      {"Quit Without Saving", [](OnDisplay& on) { EXPECT_TRUE(on.display.ClickLastButton("Moccaro")); },
       false},
  };
  for (const auto& [name, answer, goesBack] : answers) {
    SCOPED_TRACE(name);
    Asking asking;
    SKIP_WITHOUT_XVFB(*asking.on);
    OnDisplay& on = *asking.on;
    const std::vector<pid_t> box = asking.Close();
    if (box.empty()) continue;
    if (!goesBack) {
      ExpectEnds(on, box, {name, answer, ExitedWith(1)});
      EXPECT_FALSE(asking.IsSaved());
      continue;
    }
    answer(on);
    ASSERT_TRUE(on.WaitForTheGame()) << "the game does not come back: " << on.game.Errors();
    ASSERT_TRUE(IsRunning(on.game.Process()));
    // Asked again, the player makes room and tries again.
    const std::vector<pid_t> again = asking.Close();
    ExpectEnds(on, again, kRoomAndTryAgain);
    EXPECT_TRUE(asking.IsSaved());
  }
}

// A player whom the question cannot be shown to is not kept in the game: it ends as when nobody can be asked,
// after one more try of the save.
TEST(ProgramsTest, AQuestionThatCannotBeShownEndsTheGameAfterOneMoreTry) {
  const TemporaryFolder data;
  // A server without the fonts that the system's boxes draw with.
  OnDisplay on(data.Path(), kTooLittle, nullptr, {"-fp", "built-ins"});
  SKIP_WITHOUT_XVFB(on);
  ASSERT_TRUE(on.WaitForWindows(1)) << "no window: " << on.game.Errors();
  ASSERT_TRUE(WaitForTheCafe(data.Path())) << on.game.Errors();
  on.display.CloseWindows("Moccaro");
  const std::optional<int> status = on.game.Wait(kLongest);
  ASSERT_TRUE(status) << "still runs, and shows " << on.display.CountShownWindows("Moccaro") << " windows";
  EXPECT_THAT(*status, ExitedWith(1)) << on.game.Errors();
  const std::string errors = on.game.Errors();
  const std::string said = "The last save of " + data.Path() + "/moccaro/preferences.db failed";
  EXPECT_NE(errors.find(said), errors.rfind(said)) << "not tried once more: " << errors;
}

// Nor does it need a handler of its own to run around a fork, which the process may have no room for.
TEST(ProgramsTest, ASignalEndsTheQuestionWhereNoForkHandlerCanBeSet) {
  const TemporaryFolder data;
  // The sanitizers would want to be loaded first.
  std::string sanitizers = "ASAN_OPTIONS=verify_asan_link_order=0";
  if (const char* own = std::getenv("ASAN_OPTIONS")) sanitizers += std::string(":") + own;
  OnDisplay on(data.Path(), kTooLittle, nullptr, {},
               {std::string("LD_PRELOAD=") + NO_FORK_HOOKS, sanitizers});
  SKIP_WITHOUT_XVFB(on);
  ASSERT_TRUE(on.WaitForWindows(1)) << "no window: " << on.game.Errors();
  ASSERT_TRUE(WaitForTheCafe(data.Path())) << on.game.Errors();
  on.display.CloseWindows("Moccaro");
  const std::vector<pid_t> box = on.WaitForBox();
  ASSERT_FALSE(box.empty()) << "no question: " << on.game.Errors();
  ExpectEnds(on, box, {"SIGTERM", [](OnDisplay& on) { on.game.Signal(SIGTERM); }, ExitedWith(1)});
}

// However the desktop showed the window as the player closed it, going back to the game shows it so again, at
// the same place and size.
TEST(ProgramsTest, AQuestionAtTheEndGivesTheWindowBackAsTheDesktopShowedIt) {
  using State = PrivateDisplay::State;
  const struct {
    const char* name;
    State state;
    // What the window manager then says of the window.
    std::vector<std::string> says;
  } states[] = {
      {"maximised", State::Maximised, {"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"}},
      {"fullscreen", State::Fullscreen, {"_NET_WM_STATE_FULLSCREEN"}},
      {"minimised", State::Minimised, {"_NET_WM_STATE_HIDDEN"}},
  };
  for (const auto& [name, state, says] : states) {
    SCOPED_TRACE(name);
    Asking asking(true);
    SKIP_WITHOUT_XVFB(*asking.on);
    OnDisplay& on = *asking.on;
    if (!on.display.IsWindowManagerInstalled()) GTEST_SKIP() << "needs openbox, which is not installed";
    ASSERT_TRUE(on.isManaged) << "openbox did not start";
    ASSERT_TRUE(on.WaitForWindows(1)) << "no window: " << on.game.Errors();
    ASSERT_TRUE(WaitForTheCafe(asking.data.Path())) << "the cafe does not open: " << on.game.Errors();
    asking.isOpen = true;

    on.display.SetState("Moccaro", state);
    // Once the window manager has done it all, the window moved and resized too.
    std::optional<PrivateDisplay::Placement> closed;
    ASSERT_TRUE(Eventually([&] {
      const std::optional<PrivateDisplay::Placement> now = on.display.PlacementOf("Moccaro");
      return std::exchange(closed, now) == now && now && now->states == says;
    })) << "the window manager does not do it: "
        << testing::PrintToString(closed);
    if (asking.Close().empty()) continue;
    on.display.PressKey("Moccaro", XK_Escape);

    std::optional<PrivateDisplay::Placement> back;
    const auto isBack = [&] {
      back = on.display.PlacementOf("Moccaro");
      return on.display.CountWindows("Moccaro") == 1 && back == closed;
    };
    EXPECT_TRUE(Eventually(isBack)) << "back " << testing::PrintToString(back) << "; closed "
                                    << testing::PrintToString(closed);
    // A minimised one is as it was until the game shows it: it has to stay so.
    for (const auto until = Clock::now() + 3s; Clock::now() < until && isBack();)
      std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(isBack()) << "then " << testing::PrintToString(back) << "; closed "
                          << testing::PrintToString(closed);
    EXPECT_TRUE(IsRunning(on.game.Process())) << on.game.Errors();
  }
}

// As the game opens, nothing was played that could be lost.
TEST(ProgramsTest, AWindowClosedBeforeAnythingWasPlayedAsksNothing) {
  const TemporaryFolder data;
  OnDisplay on(data.Path(), kTooLittle);
  SKIP_WITHOUT_XVFB(on);
  ASSERT_TRUE(on.WaitForWindows(1)) << "no window: " << on.game.Errors();
  on.display.CloseWindows("Moccaro");
  const std::optional<int> status = on.game.Wait(kLongest);
  ASSERT_TRUE(status) << "still runs, and shows " << on.display.CountWindows("Moccaro") << " windows";
  EXPECT_THAT(*status, ExitedWith(1)) << on.game.Errors();
}

// Trying again tries the save alone, and says when it failed again.
TEST(ProgramsTest, AQuestionAtTheEndTriesTheSaveAgainAndSaysWhenItFailedAgain) {
  Asking asking;
  SKIP_WITHOUT_XVFB(*asking.on);
  OnDisplay& on = *asking.on;
  const std::vector<pid_t> box = asking.Close();
  ASSERT_FALSE(box.empty());
  const std::string first = on.StablePicture();
  on.display.PressKey("Moccaro", XK_Return);
  ASSERT_TRUE(Eventually([&] {
    return ChildrenOf(on.game.Process()) != box && on.display.CountWindows("Moccaro") == 2;
  })) << "not asked again";
  const std::string again = on.StablePicture();
  EXPECT_FALSE(again.empty()) << "the question is not drawn again";
  EXPECT_NE(again, first) << "the question does not say that it tried again";
  ExpectEnds(on, ChildrenOf(on.game.Process()), kRoomAndTryAgain);
  EXPECT_TRUE(asking.IsSaved());
}

// Whoever ends the game while it asks is not there to answer: the question ends at once, and the game tries
// the save once more before it ends.
TEST(ProgramsTest, AQuestionAtTheEndEndsWithItsDisplayOrOnASignalAfterOneMoreTry) {
  const Ending endings[] = {
      kDisplayEnds,
      {"SIGTERM, with the save still failing", [](OnDisplay& on) { on.game.Signal(SIGTERM); }, ExitedWith(1)},
      {"SIGTERM, once room is made",
       [](OnDisplay& on) {
         MakeRoom(on.game.Process());
         on.game.Signal(SIGTERM);
       },
       ExitedWith(0), true},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    Asking asking;
    SKIP_WITHOUT_XVFB(*asking.on);
    const std::vector<pid_t> box = asking.Close();
    if (box.empty()) continue;
    ExpectEnds(*asking.on, box, ending);
    EXPECT_THAT(asking.on->game.Errors(), testing::HasSubstr("The last save of " + asking.data.Path() +
                                                             "/moccaro/preferences.db failed"));
    EXPECT_EQ(asking.IsSaved(), ending.saves);
  }
}

}  // namespace
