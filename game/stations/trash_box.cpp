/*
 * Empties the barista's stack into the box, one item per pacing step, until nothing is left or the
 * barista leaves. Storage closes the ThrowEmptyCup step on arrival, and the next one is shown when
 * it finishes or is cut short.
 */
#include "game/stations/trash_box.h"

#include "engine/assets/fields.h"
#include "game/characters/player.h"
#include "game/director/sound_manager.h"
#include "game/director/tutorial.h"
#include "game/director/user_options.h"
#include "game/stations/cafe.h"
#include "game/stations/pacer.h"

void TrashBox::Declare(Fields& f) { f("itemParent", _itemParent); }

void TrashBox::Validate() const { Require(_itemParent, "needs itemParent"); }

void TrashBox::Swallow(Item& item) const {
  // Returning the item belongs to its flight, not to Storage, so one already in the air does not
  // depend on that routine.
  item.FlyTo(_itemParent->Position(), [&item] { item.ReturnToPool(); });
}

void TrashBox::OnPlayerEnter() { StartRoutine("Storage", Storage()); }

void TrashBox::OnPlayerExit() {
  // The step before it has ended already, so riding past too quickly must not leave the guide blank.
  if (IsRoutineRunning("Storage")) Tutorial::ShowNext(TutorialStep::ThrowEmptyCup);
  // Has to follow the check above, which would otherwise find nothing running.
  StopRoutine("Storage");
}

Routine TrashBox::Storage() {
  Tutorial::End(TutorialStep::ThrowEmptyCup);
  Player& player = Barista();
  Pacer pacer = Pacer::For(player.GetItems().Count());
  if (!player.GetItems().IsEmpty()) Singletons::soundManager->PlayFX(SoundId::Trash);
  while (!player.GetItems().IsEmpty()) {
    HapticTap();
    Swallow(player.TakeTop());
    co_await pacer.Pace();
  }
  Tutorial::ShowNext(TutorialStep::ThrowEmptyCup);
}
