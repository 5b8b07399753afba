#pragma once

#include <vector>

#include "engine/routines/routine.h"

class GameManager;

// What the cafes earn while the player is away, counted from each one's `lastConnectTime`.
class OfflineRewards {
 public:
  static constexpr int kMinMinutes = 5;
  static constexpr int kMaxMinutes = 360;

  explicit OfflineRewards(GameManager& game) : _game(game) {}

  // The player has left the current cafe, or is about to arrive at it: Check ends the absence.
  void BeginAbsence() { _isAbsent = true; }
  // Offers what the current cafe has earned, if anything.
  void Check();
  // While this holds, a save must leave the stamp alone, which is all that remembers the reward.
  bool IsUnsettled() const { return _isAbsent || _reward > 0; }
  // The current cafe's reward stays in its record, for the next visit.
  void LeaveStage();

  void Claim(int rate);
  void ClaimOnMap(int stageIndex);

  void RecountStages();
  // Keeps the map's balloons up to date, for ever.
  Routine CheckOfflineReward();

  int Minutes() const { return _minutes; }
  int Reward() const { return _reward; }
  const std::vector<int>& StageRewards() const { return _stageRewards; }

 private:
  // The minutes away that pay: 0 below the least. Also keeps them, all of them up to the most, as `Minutes`.
  int CountMinutes(int stageIndex);
  int Earnings(int stageIndex, int minutes, int tables) const;
  void Forget(int stageIndex);
  void AnnounceClaim();

  GameManager& _game;
  bool _isAbsent = true;
  int _minutes = 0;
  int _reward = 0;
  std::vector<int> _stageRewards;
};
