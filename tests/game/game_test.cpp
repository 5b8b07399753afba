/*
 * Runs the real program under test control, and gives tests ways to find objects, move the
 * barista, buy pads and change cafes. The constructor and both relaunch methods go through Launch,
 * which replaces the running program and steps frames until the game scene has loaded. The options
 * outlive each program, so what is set there holds for later launches too.
 */
#include "tests/game/game_test.h"

#include "engine/core/time.h"
#include "game/build/pay_zone.h"
#include "game/characters/player.h"
#include "game/director/follow_camera.h"
#include "game/ui/ui_manager.h"
#include "tests/game/test_cafe.h"

GameTest::GameTest(Cafes cafes, std::string_view testCafe) {
  options.engine = TestOptions();
  // The files must be written before Launch, as the program loads its cafe from them. With
  // Cafes::Real nothing is written and testCafe is ignored.
  if (cafes == Cafes::Test) {
    resources.Write("cafes/test/cafe.json", testCafe.empty() ? kTestCafe : testCafe);
    resources.Write("scenes/game.json", kTestScene);
  }
  Launch();
}

void GameTest::Launch(const Action& tamper) {
  program.reset();
  program.emplace(options);
  Observe();
  // Runs before the first frame is stepped, while the game scene has yet to load.
  if (tamper) tamper();
  // The manager is null until the game scene exists, so it is tested before Game() is used.
  const bool hasBegun = StepUntil([] { return Singletons::gameManager && !Game().isLoading; }, 60);
  if (!hasBegun) throw std::runtime_error("play never began");
}

void GameTest::Relaunch(int minutesLater, const Action& tamper) {
  // Widened before multiplying, so a large number of minutes can't overflow an int.
  options.engine.now = WallClock::Now().Later(int64_t{minutesLater} * 60);
  Launch(tamper);
}

void GameTest::QuitAndRelaunch(int minutesLater, const Action& tamper) {
  program->GetEngine().Quit();
  Relaunch(minutesLater, tamper);
}

Object& GameTest::At(std::string_view path) const {
  Object* object = Game().CurStageData().stageObject->FindChild(path);
  if (!object) throw std::runtime_error("the cafe has no " + std::string(path));
  return *object;
}

void GameTest::StandAt(std::string_view path) const {
  Game().GetPlayer().Owner().SetPosition(At(path).Position());
}

void GameTest::StandAside() const {
  Game().GetPlayer().Owner().SetPosition(Game().CurStageData().firstPosition);
}

// One pan may be waiting for the end of another.
void GameTest::WaitOutPans() {
  // Renewed on each frame that pans, so the wait ends after more than 0.8 seconds of rest. If one
  // pan ends at 3.0 and another starts at 3.5, the count starts again when the second ends.
  double lastPan = Time::Now();
  EXPECT_TRUE(StepUntil([&lastPan] {
    if (Singletons::followCamera->IsPanning()) lastPan = Time::Now();
    return Time::Now() - lastPan > 0.8;
  }));
}

void GameTest::Buy(std::string_view pad) {
  // The debt is counted in money units, so it is multiplied by the cafe's unit: 5 owed at a unit
  // of 10 needs 50.
  Game().AddMoney(int64_t{Find<PayZone>(pad).MoneyOwed()} * Game().CurStageData().MoneyUnit());
  StandAt(pad);
  // The pan of the camera is the sign that the purchase went through.
  EXPECT_TRUE(StepUntil([] { return Singletons::followCamera->IsPanning(); })) << pad << " was not bought";
  StandAside();
  WaitOutPans();
}

void GameTest::OpenForBusiness() {
  for (const char* pad : {"Entrance/Build", "Table1/Build", "Machine/Build", "Counter/Build"}) Buy(pad);
}

void GameTest::WatchVideo() {
  EXPECT_TRUE(StepUntil([] { return !GameUi().adScreenGuard->IsActive(); }, 20));
}

void GameTest::TravelTo(int stageIndex) {
  Game().StageChange(stageIndex);
  EXPECT_TRUE(StepUntil([] { return !Game().isLoading; }));
}
