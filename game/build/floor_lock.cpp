/*
 * Switches a floor section between locked and open by changing its materials and obstacles
 * together. ShowLocked does the work for OpenFloor, Lock and the initial state.
 */
#include "game/build/floor_lock.h"

#include "game/director/follow_camera.h"
#include "game/director/sound_manager.h"
#include "game/stations/cafe.h"

void FloorLock::Declare(Fields& f) {
  Area::Declare(f);
  f("lockIconObject", _lockIconObject);
  f("floorRenderers", _floorRenderers);
  f("obstacles", _obstacles);
  f("isCreated", _isCreated);
}

void FloorLock::OnCreate() {
  Area::OnCreate();
  // OpenFloor or Lock may have been called before creation, and the starting state must not
  // overwrite their result.
  if (!_hasBeenSet) ShowLocked(!_isCreated);
}

void FloorLock::OpenFloor() {
  if (!Singletons::followCamera->IsFollowingMode) Singletons::soundManager->PlayFX(SoundId::BuildComplete);
  ShowLocked(false);
  if (_lockIconObject) _lockIconObject->SetActive(false);
}

void FloorLock::Lock() { ShowLocked(true); }

void FloorLock::ShowLocked(bool isLocked) {
  _hasBeenSet = true;
  for (ModelRenderer* floor : _floorRenderers) {
    // Material 0 is the open floor and 1 the locked one.
    if (floor) floor->SetMaterial(CurStage().floorMaterials[isLocked ? 1 : 0]);
  }
  for (Object* obstacle : _obstacles) {
    if (obstacle) obstacle->SetActive(isLocked);
  }
}
