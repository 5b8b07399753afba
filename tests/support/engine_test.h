#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/temporary_folder.h"

// Steps whichever engine is running, and keeps its log. An error that no test takes fails the test.
class SteppedTest : public testing::Test {
 protected:
  ~SteppedTest() override;

  // Options with a data folder of the test's own.
  EngineOptions TestOptions() const;
  // Call after each start of an engine: captures its log and lays `resources` over the real ones.
  void Observe();

  void Step(int frames = 1);
  void StepFor(float seconds);
  // False if `seconds` pass first.
  [[nodiscard]] bool StepUntil(const Callback<bool()>& condition, float seconds = 10);

  // Adds an object, written as in a scene file, to the scene.
  Object& Spawn(std::string_view json, Object* parent = nullptr);
  // The errors logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  TemporaryFolder data;
  TemporaryFolder resources;
  float frameTime = 1.0f / 60;
  // Every entry, of any level.
  std::vector<std::string> logged;

 private:
  std::vector<std::string> _errors;
};

// A bare engine with an empty scene.
class EngineTest : public SteppedTest {
 protected:
  EngineTest() { Restart(TestOptions()); }
  void Restart(const EngineOptions& options);

  std::optional<Engine> engine;
};

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
