/*
 * Command-line front of the playtest: it turns the arguments into PlaytestOptions, hands them to
 * Playtest, prints the resulting report on standard output and boils the outcome down to an exit
 * code. CLI11 writes into the options while it parses, so whatever depends on several of them,
 * such as the time limit or a fresh data folder, is settled between parsing and the run. Outside
 * address-sanitizer builds the global operator new is replaced as well, to count allocations, and
 * the run reads that count through a function pointer in the options.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "engine/core/standard_streams.h"
#include "engine/storage/temporary_folder.h"
#include "tools/playtest/playtest.h"

namespace {

// Six hours of game time, a ceiling for runs that end at a goal and might never reach it.
constexpr double kSecondsForAGoal = 21600;

// One count per thread, so it needs no lock, and a reader sees only the allocations of its own
// thread.
thread_local size_t allocationCount = 0;

// Sets the one option that the goal stands for. A "guide=" without a number converts nothing, so
// it falls through to the error like an unknown word.
void SetGoal(PlaytestOptions& options, const std::string& goal) {
  int number = 0;
  if (std::sscanf(goal.c_str(), "guide=%d", &number) == 1) {
    options.untilGuide = number;
  } else if (std::sscanf(goal.c_str(), "cafe=%d", &number) == 1) {
    options.untilCafes = number;
  } else if (goal.starts_with("button=")) {
    options.untilButton = goal.substr(goal.find('=') + 1);
  } else if (goal == "collect") {
    options.untilCollected = true;
  } else {
    throw CLI::ValidationError("--until", "expected guide=N, cafe=N, button=NAME or collect");
  }
}

// The callbacks keep references to `options` and `recording` and run only during parsing, so both
// must live until then.
void AddOptions(CLI::App& app, PlaytestOptions& options, std::string& recording) {
  const std::map<std::string, PlayerKind> kinds{
      {"idle", PlayerKind::Idle}, {"builder", PlayerKind::Builder}, {"monkey", PlayerKind::Monkey}};
  app.add_option("--data", options.dataFolder,
                 "The data folder: resumed, and saved into on exit (default: a fresh one)");
  // Turns the word into its PlayerKind and rejects words that are not in the map.
  app.add_option("--player", options.player, "idle, builder (default) or monkey")
      ->transform(CLI::CheckedTransformer(kinds).description(""));
  app.add_flag("--videos", options.takesVideos, "The builder also takes video offers");
  app.add_option_function<std::string>(
      "--until", [&](const std::string& goal) { SetGoal(options, goal); },
      "guide=N, cafe=N for N complete cafes, button=NAME for the screen that shows it, or collect for the "
      "frame "
      "that stores money taken from a pile");
  app.add_flag("--kill", options.kills, "End as a killed game does, without quitting or saving");
  app.add_option("--seconds", options.seconds, "Of game time (default: 60, or 21600 with --until)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--seed", options.seed)->capture_default_str();
  app.add_option("--fps", options.framesPerSecond)->check(CLI::Range(3, 1000))->capture_default_str();
  app.add_option_function<std::string>(
      "--now",
      [&](const std::string& text) {
        const std::optional<DateTime> now = DateTime::Parse(text);
        if (!now) throw CLI::ValidationError("--now", "expected a time such as 2026-06-01T12:00:00+09:00");
        options.now = *now;
      },
      "The wall clock at the start, in the zone of TZ unless it has an offset");
  // "640x360" is split at the x into 640 and 360. Exactly two values are required, each within the
  // range, so the callback can index both without a check of its own.
  app.add_option_function<std::vector<int>>(
         "--size",
         [&](const std::vector<int>& size) {
           options.size = {size[0], size[1]};
         },
         "WxH: draw every frame, off screen")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(16, 4096));
  app.add_option("--screenshot", options.screenshot, "A PNG of the last frame");
  app.add_option("--record", recording,
                 "A WAV of all that the game plays, and FILE.cues of when each sound began");
  app.add_flag("--sound-off", options.switchesSoundOff,
               "The player first switches sound off in the settings");
  app.add_option("--film", options.film, "A folder for a PNG of every Nth frame");
  app.add_option("--film-every", options.filmEvery, "N for --film")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--film-from", options.filmFrom, "Game seconds before --film starts")->capture_default_str();
  app.add_option("--crowd", options.crowd, "N times the guests and the stock, to see what they cost")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
}

}  // namespace

// The sanitizers bring their own, and check more with them.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocationCount;
  // malloc(0) may return null, which would pass for a lack of memory, so an empty request takes
  // one byte.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Both forms must go to free, because the operator new above takes its memory from malloc.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

// Exits with 0 for a pass, 1 for a missed goal, a violation or a failed save, and 2 when something
// threw. The parse macro returns codes of its own.
int main(int argc, char** argv) try {
  TakeStandardStreams();
  // A write past the file-size limit then fails as on a full disk, as it does in the game.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app("Plays the real game by touch, checks it as it goes, and prints its figures as JSON");
  PlaytestOptions options{.countAllocations = [] { return allocationCount; }};
  std::string recording;
  AddOptions(app, options, recording);
  CLI11_PARSE(app, argc, argv);
  // Must be set before Playtest, which decides at its start whether to record.
  options.recordsSound = !recording.empty();
  if (app.count("--until") && !app.count("--seconds")) options.seconds = kSecondsForAGoal;
  // The game's clock is in the machine's zone, as it is for the real game.
  options.now = InSystemZone(options.now);

  // Declared outside the condition so that it lives until main returns: the run saves into the
  // folder up to its very end.
  std::optional<TemporaryFolder> fresh;
  if (options.dataFolder.empty()) options.dataFolder = fresh.emplace().Path();
  const PlaytestResult result = Playtest(options);
  // Written before the report is printed, so a recording that cannot be written ends in exit code
  // 2 without any JSON.
  if (!recording.empty()) result.sound.Save(recording);
  fmt::print("{}\n", result.report);
  return result.Passed() ? 0 : 1;
} catch (const std::exception& error) {
  PrintError("playtest: {}", error.what());
  return 2;
}
