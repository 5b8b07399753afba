// The game and the playtest tool as programs, started as a player or a script starts them.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/temporary_folder.h"

namespace {

// Starts `program` from the folder of the programs, with `variables` added to its environment and writes
// limited to `bytes` in any one file; ends it by SIGTERM after `seconds`, if it runs that long.
int RunWithFileSizeLimit(const std::string& program, std::vector<std::string> arguments,
                         const std::vector<std::string>& variables, rlim_t bytes, double seconds) {
  const std::string path = std::string(PROGRAMS_FOLDER) + "/" + program;
  arguments.insert(arguments.begin(), path);
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    for (const std::string& variable : variables) putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    freopen("/dev/null", "w", stdout);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
    if (waited == static_cast<int>(seconds * 10)) kill(child, SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return status;
}

// The first save is larger than the limit, so every write of it fails, as on a full disk; which the game
// survives, and neither program is to be ended for it.
TEST(ProgramsTest, AFileSizeLimitFailsWritesRatherThanEndingTheProgram) {
  const TemporaryFolder data;
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    std::vector<std::string> variables;
  } cases[] = {
      {"playtest", {"--data", data.Path() + "/playtest", "--seconds", "30"}, {}},
      {"moccaro",
       {},
       {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=" + data.Path() + "/game"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.program);
    const int status = RunWithFileSizeLimit(test.program, test.arguments, test.variables, 8 << 10, 5);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 127) << "did not start";
  }
}

}  // namespace
