#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "app/core/app.h"
#include "launcher/program.h"
#include "tests/support/engine_test.h"

// The real program, with an empty scene in place of the game's. For tests that link the launcher.
class AppTest : public SteppedTest {
 protected:
  using Lines = std::vector<std::string>;

  AppTest() {
    options.engine = TestOptions();
    resources.Write("scenes/game.json", R"({"name": "Game"})");
  }

  void StartAtSplash() { Start(true); }
  // Everything is wired up, and nothing has begun.
  void StartBare() { Start(false); }
  // Without the splash, until the services have settled.
  void StartServices() {
    StartBare();
    Spawn(R"({"App": {}})");
    StepFor(1);
    TakeCalls();
  }
  void Stop() {
    if (program) program->GetEngine().Quit();
    program.reset();
  }

  // What was journalled since the last call, as "service.call name:value,...", without quotes.
  Lines TakeCalls(std::string_view prefix = {}) {
    const std::string journal = data.Read("journal.jsonl");
    std::istringstream fresh(journal.substr(std::exchange(_journalRead, journal.size())));
    Lines calls;
    for (std::string line; std::getline(fresh, line);) {
      std::erase(line, '"');
      const auto between = [&line](std::string_view from, std::string_view to) {
        const size_t start = line.find(from) + from.size();
        return line.substr(start, line.find(to, start) - start);
      };
      const std::string args = between("args:{", "}}");
      const std::string call = fmt::format("{}.{}{}{}", between("service:", ","), between("call:", ","),
                                           args.empty() ? "" : " ", args);
      if (call.starts_with(prefix)) calls.push_back(call);
    }
    return calls;
  }

  ProgramOptions options;
  std::optional<Program> program;

 private:
  void Start(bool loadsFirstScene) {
    Stop();
    options.loadsFirstScene = loadsFirstScene;
    program.emplace(options);
    Observe();
  }

  size_t _journalRead = 0;
};
