/*
 * Runs the game on a fixed time step with a simulated player and gathers the figures of the run.
 * For each frame the loop lets the player think, steps the engine, and then has the inspector look
 * for violations, until the time is up or the goal is reached. Step measures time and allocations,
 * KeepPace follows how fast each cafe gets on, and Film takes pictures. Only after the game has
 * quit, or been left as it is for a kill, are violations and figures put together into the result.
 */
#include "tools/playtest/playtest.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/standard_streams.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/window/offscreen.h"
#include "game/director/game_manager.h"
#include "game/director/guide_manager.h"
#include "game/director/singletons.h"
#include "launcher/program.h"
#include "tools/playtest/crowding.h"
#include "tools/playtest/finger.h"
#include "tools/playtest/inspector.h"
#include "tools/playtest/players.h"
#include "tools/playtest/purchases.h"
#include "tools/playtest/samples.h"

namespace {

constexpr double kProgressInterval = 300;
// Long enough for a screen to pop in and for a pan that is under way to come back.
constexpr double kScreenOpeningTime = 2;

double Milliseconds(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Rounds to one decimal for the report: 12.34 becomes 12.3.
double Tenths(double value) { return std::round(value * 10) / 10; }

// Without a size the device keeps its own default, and nothing is drawn each frame.
ProgramOptions ProgramFor(const PlaytestOptions& options) {
  ProgramOptions program;
  program.engine.device.dataFolder = options.dataFolder;
  program.engine.device.screenSize = options.size.value_or(program.engine.device.screenSize);
  program.engine.seed = options.seed;
  program.engine.now = options.now;
  return program;
}

// FNV-1a of everything that is saved.
std::string StateHash() {
  // Each entry is hashed as its key and value, such as "a=5;", in the order in which Preferences
  // lists them. The bytes are taken as unsigned, so that one above 127 does not smear its sign
  // over the upper bits of the hash.
  uint64_t hash = 0xcbf29ce484222325;
  for (const auto& [key, value] : Preferences::All()) {
    for (const unsigned char c :
         key + std::visit([](const auto& held) { return fmt::format("={};", held); }, value))
      hash = (hash ^ c) * 0x100000001b3;
  }
  return fmt::format("{:016x}", hash);
}

// One playthrough from start to end. It keeps a reference to the options, so they must outlive it.
class Run {
 public:
  explicit Run(const PlaytestOptions& options) : _options(options), _program(ProgramFor(options)) {
    // Step draws through the surface without checking for it, so it has to exist from the start
    // when there is a size. Otherwise it is made when a picture first needs it.
    if (options.size) _surface.emplace();
    // An idle player is the plain base class, whose Think does nothing.
    if (options.player == PlayerKind::Builder) _player = MakeBuilder(options);
    if (options.player == PlayerKind::Monkey) _player = MakeMonkey(options);
    if (options.switchesSoundOff) _player = MakeSoundSwitcher(std::move(_player));
    if (options.recordsSound) _recorder.emplace();
    // Any error that the game logs counts as a violation and so fails the run.
    Log::Get().written.Subscribe([this](LogLevel level, std::string_view text) {
      if (level >= LogLevel::Error) _inspector.Report(fmt::format("logged: {}", text));
    });
  }

  PlaytestResult Play() {
    while (Time::RealNow() < _options.seconds && !IsAtGoal()) {
      // Read before the frame, so that the goal check after it sees only what this frame stored:
      // 100 before and 130 after is a collection.
      _storedMoney = StoredMoney();
      if (Singletons::gameManager) _player->Think();
      if (IsPlaying()) _crowding.Apply();
      Step();
      if (Singletons::gameManager) _inspector.Inspect();
      if (IsPlaying()) KeepPace();
      Film();
    }
    // Without a goal, running out the time is all that was asked, so the run counts as having
    // reached it.
    const bool reached = IsAtGoal() || !(_options.untilGuide || _options.untilCafes || _options.untilButton ||
                                         _options.untilCollected);
    // The button may be found while its screen is still popping in. These extra frames, about 120
    // at 60 a second, pass without the player or the inspector.
    if (_options.untilButton) {
      _player->LetGo();
      for (double waited = 0; waited < kScreenOpeningTime; waited += FrameTime()) Step();
    }
    if (!_options.screenshot.empty())
      (_surface ? *_surface : _surface.emplace()).CapturePng(_options.screenshot);
    // Comes before the results are gathered, so that errors logged while quitting are among the
    // violations and the state hash covers what was stored by then.
    const std::optional<SaveFailure> quit = _options.kills ? std::nullopt : Engine::Get().Quit();
    const std::optional<std::string> failure = quit ? std::optional(quit->line) : std::nullopt;
    return {reached, _inspector.Violations(), failure, Report(reached, failure),
            _recorder ? _recorder->Take() : SoundRecording()};
  }

 private:
  struct Pace {
    double seconds = 0;
    double wait = 0;
    double longestWait = 0;
    int purchases = 0;
  };

  static bool IsPlaying() { return Singletons::gameManager && !Game().isLoading; }
  double FrameTime() const { return 1.0 / _options.framesPerSecond; }
  size_t Allocations() const { return _options.countAllocations ? _options.countAllocations() : 0; }

  static int StoredMoney() { return Preferences::GetInt(SaveKeys::kMoney); }

  // Looks at one goal only, in the order button, collect, guide, cafes. Without any goal it stays
  // false and the time limit ends the run.
  bool IsAtGoal() const {
    if (!IsPlaying()) return false;
    if (_options.untilButton) return Finger::FindButton(*_options.untilButton);
    if (_options.untilCollected) return StoredMoney() > _storedMoney;
    // Any cafe after the first counts as being past every step of the guide.
    if (_options.untilGuide)
      return Game().StageIndex() > 0 || Singletons::guideManager->GuideIndex() >= *_options.untilGuide;
    const auto complete = std::ranges::count_if(
        Game().InstanceData(), [](const InstanceSaveData& cafe) { return cafe.stageProgress >= 1; });
    return _options.untilCafes && complete >= *_options.untilCafes;
  }

  // Advances the engine by one frame and keeps the cost of drawing apart from that of the game.
  // Frames outside play, such as those of loading, are left out of the figures.
  void Step() {
    double drawing = 0;
    size_t allocations = Allocations();
    const Action draw = [&] {
      const size_t before = Allocations();
      drawing = Milliseconds([this] {
        _surface->Draw();
        _surface->Finish();
      });
      // Raises the starting count by what drawing allocated: from 100, with 30 while drawing and
      // 150 at the end, the step itself is left with 20.
      allocations += Allocations() - before;
    };
    const double whole =
        Milliseconds([&] { Engine::Get().Step(FrameTime(), _options.size ? draw : Action()); });
    // Before the check for play, so that the recording also runs through loading and keeps time
    // with the game's clock.
    if (_recorder) _recorder->Listen(FrameTime());
    if (!IsPlaying()) return;
    _allocations.Add(Allocations() - allocations);
    _stepTimes.Add(whole - drawing);
    if (!_options.size) return;
    _frameTimes.Add(whole);
    _heaviest = {std::max(_heaviest.drawCalls, _surface->Stats().drawCalls),
                 std::max(_heaviest.triangles, _surface->Stats().triangles)};
  }

  void Film() {
    // The count goes up only once filming has begun. With every 6th frame, the 6th and 12th from
    // then on become 000001.png and 000002.png.
    if (_options.film.empty() || Time::RealNow() < _options.filmFrom || ++_filmed % _options.filmEvery)
      return;
    const std::string path = fmt::format("{}/{:06d}.png", _options.film, _filmed / _options.filmEvery);
    (_surface ? *_surface : _surface.emplace()).CapturePng(path);
  }

  void KeepPace() {
    if (Time::RealNow() >= _nextProgressLine) {
      _nextProgressLine += kProgressInterval;
      PrintError("{:.0f} min: cafe {} at {:.0f} %, guide {}, {} coins", Time::RealNow() / 60,
                 Game().StageIndex(), Game().StageProgress() * 100, Singletons::guideManager->GuideIndex(),
                 Game().Money());
    }
    // A finished cafe gathers no more time or waiting.
    if (Game().StageProgress() >= 1) return;
    // Only ever grows, so the figures of earlier cafes are kept.
    _paces.resize(std::max<size_t>(_paces.size(), Game().StageIndex() + 1));
    Pace& pace = _paces[Game().StageIndex()];
    const int purchases = CountInvestment().count;
    // exchange stores the new count and returns the old one. If they are equal the wait grows by a
    // frame, otherwise it starts again at 0, while longestWait keeps the peak.
    pace.wait = std::exchange(pace.purchases, purchases) == purchases ? pace.wait + FrameTime() : 0;
    pace.longestWait = std::max(pace.longestWait, pace.wait);
    pace.seconds += FrameTime();
  }

  // Without a game manager the figures of the game are given as 0, so the keys are the same either
  // way.
  std::string Report(bool reached, const std::optional<std::string>& lastSaveFailure) const {
    nlohmann::ordered_json report{
        {"reached", reached},
        {"violations", _inspector.Violations()},
        {"last_save_failed", lastSaveFailure ? nlohmann::json(*lastSaveFailure) : nlohmann::json()},
        {"game_seconds", Tenths(Time::RealNow())}};
    const GameManager* game = Singletons::gameManager;
    report["stage"] = game ? game->StageIndex() : 0;
    report["guide"] = game ? Singletons::guideManager->GuideIndex() : 0;
    report["progress"] = game ? game->StageProgress() : 0;
    report["money"] = game ? game->Money() : 0;
    report["coins_in_piles"] = game ? CoinsLyingAbout() : 0;
    // Made arrays at once, so that a run which never got to play reports empty lists and not null.
    report["cafe_minutes"] = report["longest_wait_seconds"] = nlohmann::json::array();
    for (const Pace& pace : _paces) {
      report["cafe_minutes"].push_back(Tenths(pace.seconds / 60));
      report["longest_wait_seconds"].push_back(Tenths(pace.longestWait));
    }
    report["guests"] = game ? Crowding::GuestCount() : 0;
    report["items"] = game ? Crowding::ItemCount() : 0;
    report["state_hash"] = StateHash();
    report["step_ms_median"] = _stepTimes.Quantile(0.5);
    report["step_ms_p99"] = _stepTimes.Quantile(0.99);
    report["allocations_per_step_median"] = std::lround(_allocations.Quantile(0.5));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes: 204800 is reported as 200.
    report["peak_rss_mb"] = Tenths(usage.ru_maxrss / 1024.0);
    if (_options.size) {
      report.update({{"frame_ms_median", _frameTimes.Quantile(0.5)},
                     {"frame_ms_p99", _frameTimes.Quantile(0.99)},
                     {"draw_calls_max", _heaviest.drawCalls},
                     {"triangles_max", _heaviest.triangles}});
    }
    // Violations can quote logged text. Bytes that are not valid UTF-8 are replaced, since dump
    // would otherwise throw and lose the report.
    return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  const PlaytestOptions& _options;
  Inspector _inspector;
  std::optional<Offscreen> _surface;
  // Members are destroyed in reverse order, so the inspector and the surface above outlive the
  // program, while the player and the recorder below go before it.
  Program _program;
  std::unique_ptr<PlaytestPlayer> _player = std::make_unique<PlaytestPlayer>();
  std::optional<Recorder> _recorder;
  std::vector<Pace> _paces;
  Samples _stepTimes;
  Samples _frameTimes;
  Samples _allocations;
  DrawStats _heaviest;
  Crowding _crowding{_options.crowd};
  double _nextProgressLine = kProgressInterval;
  // As it was before the last frame.
  int _storedMoney = 0;
  int _filmed = 0;
};

}  // namespace

PlaytestResult Playtest(const PlaytestOptions& options) { return Run(options).Play(); }
