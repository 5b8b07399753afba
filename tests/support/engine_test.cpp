/*
 * Drives the running engine by fixed frames and collects its log. Observe subscribes to the log of
 * the current engine, so it must follow each start; error entries also go to a second list, and
 * whatever a test leaves there fails it at destruction.
 */
#include "tests/support/engine_test.h"

#include <cmath>

#include "engine/assets/assets.h"

SteppedTest::~SteppedTest() {
  for (const std::string& error : _errors) ADD_FAILURE() << "logged: " << error;
}

EngineOptions SteppedTest::TestOptions() const {
  EngineOptions options;
  options.device.dataFolder = data.Path();
  return options;
}

void SteppedTest::Observe() {
  Assets::Get().SetOverlay(resources.Path());
  Log::Get().printsEntries = false;
  Log::Get().written.Subscribe([this](LogLevel level, std::string_view text) {
    logged.emplace_back(text);
    if (level >= LogLevel::Error) _errors.emplace_back(text);
  });
}

void SteppedTest::Step(int frames) {
  while (frames-- > 0) Engine::Get().Step(frameTime);
}

void SteppedTest::StepFor(float seconds) { Step(static_cast<int>(std::lround(seconds / frameTime))); }

bool SteppedTest::StepUntil(const Callback<bool()>& condition, float seconds) {
  // The condition is tested before each step and once after the last: 10 s at 1/60 s give up to
  // 600 steps and 601 tests.
  for (long frames = std::lround(seconds / frameTime); !condition(); Step()) {
    if (frames-- == 0) return false;
  }
  return true;
}

Object& SteppedTest::Spawn(std::string_view json, Object* parent) {
  return Scene::Get().Spawn(Document("test", json).Root(), parent);
}

void EngineTest::Restart(const EngineOptions& options) {
  engine.emplace(options);
  Observe();
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
  // A distance equal to the tolerance passes; a NaN fails, as the comparison is then false.
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x,
                                                    actual.y, actual.z, expected.x, expected.y, expected.z);
}
