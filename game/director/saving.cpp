// When the director saves.

#include "engine/core/time.h"
#include "game/characters/joystick.h"
#include "game/director/game_manager.h"
#include "game/director/stage_progress_ui.h"
#include "game/director/stage_record.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr float kSaveInterval = 60;

}  // namespace

void GameManager::SaveInstanceData() { WriteRecord(!_stageChangeWait); }

void GameManager::WriteRecord(bool refreshes) {
  StoreMoney();
  if (!instanceSave || !_isWorldRestored) return;
  _saveInstanceDataTime = Time::Now();
  InstanceSaveData& record = CurInstanceData();
  if (refreshes) RecordWorld(*this, record);
  _offline.IsUnsettled() && record.lastConnectTime ? record.SaveKeepingStamp() : record.Save();
}

Routine GameManager::SaveCoroutine() {
  _saveInstanceDataTime = Time::Now();
  for (;;) {
    if (Time::Now() > _saveInstanceDataTime + kSaveInterval) SaveInstanceData();
    co_await Seconds(1);
  }
}

// A phone ends a game without warning once it is in the background, so this is the last sure moment to save.
void GameManager::OnFocus(bool hasFocus) {
  Time::SetScale(hasFocus ? 1 : 0);
  if (!_isWorldRestored) return;
  if (!hasFocus) {
    WriteRecord(true);
    _offline.BeginAbsence();
    return;
  }
  if (Singletons::Joystick) Singletons::Joystick->Clear();
  if (!IsRoutineRunning("StageChangeCoroutine")) _offline.Check();
  GameUi().progressUI->ShowProgress();
}
