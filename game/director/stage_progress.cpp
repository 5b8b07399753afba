/*
 * Tracks how far the current cafe has grown and turns that into access to the next one. Two
 * measures run side by side: `index` moves past completed steps in CheckProgress, while `share` is
 * recounted from the built entries in StageProgressCheck. Access comes from a stored flag for each
 * stage or, failing that, from the saved progress of the stage before it. StageProgressCheck
 * therefore has to read the old access before it stores the new share.
 */
#include "game/director/stage_progress.h"

#include "engine/storage/preferences.h"
#include "foundation/util/my_math.h"
#include "game/build/door_create_area.h"
#include "game/build/floor_lock.h"
#include "game/build/table_create_area.h"
#include "game/build/upgrade_rooms.h"
#include "game/director/analytics_manager.h"
#include "game/director/game_manager.h"
#include "game/director/stage_progress_ui.h"
#include "game/stations/node.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr float kCheckInterval = 0.2f;
constexpr int kStepsBeforeAds = 3;

bool IsUnlocked(int stageIndex) { return Preferences::GetInt(SaveKeys::OfStage(stageIndex)) == 1; }
void StoreUnlocked(int stageIndex, bool isUnlocked) {
  Preferences::SetInt(SaveKeys::OfStage(stageIndex), isUnlocked ? 1 : 0);
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool isActive) {
  for (Object* object : objects) object->SetActive(isActive);
}

// A step without check objects is met at once, as all_of is true of an empty list.
bool IsMet(const Progress& step) { return std::ranges::all_of(step.checkObjects, &Object::IsActive); }

void ShowOutcome(const Progress& step, bool isComplete) {
  SetAllActive(step.createObjects, isComplete);
  SetAllActive(step.disableObjects, !isComplete);
  if (step.floorLock) isComplete ? step.floorLock->OpenFloor() : step.floorLock->Lock();
}

}  // namespace

// Rounding up lets 0.791 read as 80, which is enough to announce the next stage.
int ToPercent(float progress) { return MyMath::Math::CeilToInt(progress * 100); }

StageAccess StageProgression::AccessOf(int stageIndex) const {
  if (stageIndex <= 0 || IsUnlocked(stageIndex)) return StageAccess::Open;
  const auto& records = _game.InstanceData();
  // Callers ask about the stage after the last one too. It has no record, so this bound keeps it
  // from being announced.
  const bool isAnnounced = stageIndex < std::ssize(records) &&
                           ToPercent(records[stageIndex - 1].stageProgress) >= kAnnouncePercent;
  return isAnnounced ? StageAccess::Announced : StageAccess::Locked;
}

void StageProgression::SettleUnlocks() {
  StoreUnlocked(0, true);
  for (int stage = 1; stage < _game.StageCount(); ++stage) {
    // A flag that is set stays set, even if the stage before now counts as less complete.
    StoreUnlocked(
        stage, IsUnlocked(stage) || ToPercent(_game.InstanceData()[stage - 1].stageProgress) >= kOpenPercent);
  }
}

int StageProgression::OpenStageOrFurthest(int stageIndex) const {
  const auto isOpen = [this](int stage) { return AccessOf(stage) == StageAccess::Open; };
  // The range comes first, because AccessOf calls a negative index open.
  if (stageIndex >= 0 && stageIndex < _game.StageCount() && isOpen(stageIndex)) return stageIndex;
  int furthest = 0;
  for (int stage = 1; stage < _game.StageCount(); ++stage) {
    if (isOpen(stage)) furthest = stage;
  }
  return furthest;
}

void StageProgression::Replay() {
  const std::vector<Progress>& steps = _game.CurStageData().stageProgresses;
  // What is to come is undone first, and backwards, so that it cannot take back what a completed step did.
  for (int i = static_cast<int>(steps.size()) - 1; i >= index; --i) {
    // Were these left active, CheckProgress would find the step met and complete it.
    SetAllActive(steps[i].checkObjects, false);
    ShowOutcome(steps[i], false);
  }
  for (int i = 0; i < index; ++i) {
    SetAllActive(steps[i].checkObjects, true);
    ShowOutcome(steps[i], true);
  }
}

Routine StageProgression::CheckProgress() {
  for (;;) {
    // Fetched anew on each pass, since the current stage can change during the wait below.
    const std::vector<Progress>& steps = _game.CurStageData().stageProgresses;
    // The loop goes on after a completed step, so objects which that step has just shown can
    // complete a later one in the same pass.
    for (int i = index; i < std::ssize(steps); ++i) {
      if (!IsMet(steps[i])) continue;
      // Moved on before Complete, which tests `index` and asks for a save.
      index = i + 1;
      Complete(steps[i]);
    }
    co_await Seconds(kCheckInterval);
  }
}

// For steps met in play. Replay calls ShowOutcome directly, so restoring a cafe moves no camera,
// saves nothing and opens no popup.
void StageProgression::Complete(const Progress& step) {
  ShowOutcome(step, true);
  if (!step.createObjects.empty()) _game.CameraMove(*step.createObjects.front());
  _game.SaveInstanceData();
  if (_game.StageIndex() == 0 && index == kStepsBeforeAds) GameUi().OpenInterstitialPopup(true);
}

// Each entry weighs the same whatever it costs: 9 of 12 nodes and 3 of 4 tables make 12 / 16 =
// 0.75. A stage with nothing to build gives 0 instead of dividing by zero.
float StageProgression::CountBuiltShare() const {
  int built = 0;
  int total = 0;
  const auto count = [&](const auto& list, auto isBuilt) {
    built += static_cast<int>(std::ranges::count_if(list, isBuilt));
    total += static_cast<int>(list.size());
  };
  const Stage& stage = _game.CurStageData();
  count(stage.nodes, [](const Node* node) { return node->createObject->IsActive(); });
  count(stage.tableCreateAreas, &BuildZone::IsBuilt);
  count(stage.doorCreateAreas, &BuildZone::IsBuilt);
  count(stage.hrUpgradeAreaOpenAreas, &BuildZone::IsBuilt);
  count(stage.playerUpgradeAreaOpenAreas, &BuildZone::IsBuilt);
  count(stage.goodsTableCreateAreas, &BuildZone::IsBuilt);
  return total > 0 ? static_cast<float>(built) / static_cast<float>(total) : 0;
}

void StageProgression::StageProgressCheck(Vec3 position, bool isUseTween) {
  InstanceSaveData& record = _game.CurInstanceData();
  const float before = record.stageProgress;
  const int next = _game.StageIndex() + 1;
  // Once the record holds the new share, AccessOf would already answer Announced, and the step
  // from Locked could not be seen.
  const StageAccess accessBefore = AccessOf(next);

  share = CountBuiltShare();
  record.StoreProgress(share);
  if (isUseTween) {
    GameUi().PlayStartEffect(before, ToPercent(share - before), position);
  } else {
    GameUi().progressUI->SetProgress(share, false);
  }

  const int percent = ToPercent(share);
  if (_game.StageIndex() > 0 || percent >= kAnnouncePercent) GameUi().SetWorldMapButtonShown(true);
  if (percent < kAnnouncePercent) return;
  if (percent < kOpenPercent && accessBefore == StageAccess::Locked)
    Singletons::analyticsManager->OpenStage(next);
  if (!HasNextStage()) return;
  // Only on crossing the threshold, as from 78 to 81, and not on each later recount.
  if (ToPercent(before) < kAnnouncePercent) GameUi().ShowWorldMapButtonNewPin();
  UnlockNextStage(accessBefore);
}

void StageProgression::UnlockNextStage(StageAccess before) {
  const int next = _game.StageIndex() + 1;
  // At 85 percent the flag stays 0 and AccessOf derives Announced from the record; at 100 it
  // becomes 1. A stage that was already open keeps its flag.
  StoreUnlocked(next, before == StageAccess::Open || ToPercent(share) >= kOpenPercent);
  if (before == StageAccess::Locked) GameUi().ShowNewStagePin(next);
  GameUi().RefreshWorldMap();
}

// Unlike StageProgressCheck, which only ever shows the button, this can also hide it.
void StageProgression::ActiveStageListButton() const {
  // Once a later cafe is open, the way there must stay too.
  GameUi().SetWorldMapButtonShown(_game.StageIndex() > 0 || ToPercent(share) >= kAnnouncePercent ||
                                  IsUnlocked(1));
}

void StageProgression::ShowNextStageNotice() const {
  const int next = _game.StageIndex() + 1;
  if (AccessOf(next) != StageAccess::Announced) return;
  GameUi().ShowWorldMapButtonNewPin();
  GameUi().ShowNewStagePin(next);
}

bool StageProgression::HasNextStage() const { return _game.StageIndex() + 1 < _game.StageCount(); }
