#pragma once

#include "engine/core/math.h"
#include "engine/routines/routine.h"

class GameManager;
struct Progress;

// What the world map shows of a stage.
enum class StageAccess { Locked, Announced, Open };

// The percentages of one stage at which the next is announced and opens.
inline constexpr int kAnnouncePercent = 80;
inline constexpr int kOpenPercent = 100;

// Rounded up, in single precision.
int ToPercent(float progress);

// How far the current cafe has grown: its completed steps, the share that is built, and what that unlocks.
class StageProgression {
 public:
  explicit StageProgression(GameManager& game) : _game(game) {}

  StageAccess AccessOf(int stageIndex) const;
  // After loading: brings every stage's unlock flag in line with the progress of the one before.
  void SettleUnlocks();
  // `stageIndex` if it names an open stage, else the open stage with the highest index.
  int OpenStageOrFurthest(int stageIndex) const;

  // Puts every step's objects as they are with `index` steps complete.
  void Replay();
  // Completes steps as they are met, for ever.
  Routine CheckProgress();
  // Recounts what is built. With `isUseTween` stars fly from `position` to the bar.
  void StageProgressCheck(Vec3 position, bool isUseTween);

  void ActiveStageListButton() const;
  // Marks the next stage as new on the map while it waits to be opened.
  void ShowNextStageNotice() const;

  float share = 0;
  int index = 0;

 private:
  bool HasNextStage() const;
  float CountBuiltShare() const;
  void Complete(const Progress& step);
  void UnlockNextStage(StageAccess before);

  GameManager& _game;
};
