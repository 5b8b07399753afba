/*
 * Moves items one at a time between the barista and a bay: Deposit unloads the carried stack, and
 * Collect takes batch after batch until the barista has no room. Both first wait for a worker to
 * leave, then claim the bay through its shared isPlayerInside flag.
 */
#include "game/stations/transfer.h"

#include <algorithm>

#include "foundation/util/my_math.h"
#include "foundation/util/yielders.h"
#include "game/characters/player.h"
#include "game/director/sound_manager.h"
#include "game/director/user_options.h"
#include "game/stations/cafe.h"
#include "game/stations/pacer.h"

namespace {

constexpr float kRefillPoll = 0.1f;

auto WaitForWorker(const Bay& bay) {
  // Captures the flag's pointer by value, so the wait does not depend on the caller's Bay object.
  return WaitWhile([isInside = bay.isWorkerInside] { return *isInside; });
}

Routine CollectBatch(Bay bay, CollectStyle style) {
  Player& player = Barista();
  const int total = std::min(player.Room(), bay.stock->Count());
  Pacer pacer = Pacer::For(style.isPacedByLoad ? player.GetItems().Count() : total);
  // Tests the live stock and room rather than total, so items that arrive during the batch are
  // taken too.
  for (int sent = 0; !bay.stock->IsEmpty() && player.Room() > 0; ++sent) {
    PlayTransferFeedback(sent, total);
    player.Catch(bay.stock->TakeTop(), style.landing);
    co_await pacer.Pace();
  }
}

}  // namespace

void PlayTransferFeedback(int sent, int total) {
  // Four items play at 1, 1.25, 1.5 and 1.75. The clamp matters when a batch outgrows its total.
  const float pitch = 1 + static_cast<float>(sent) / static_cast<float>(std::max(total, 1));
  Singletons::soundManager->PlayFX(SoundId::GaugeFill, MyMath::Math::Clamp(pitch, 1.0f, 2.0f));
  HapticTap();
}

Routine Deposit(Bay bay, void (*onStart)()) {
  Player& player = Barista();
  co_await WaitForWorker(bay);
  *bay.isPlayerInside = true;
  if (!player.Carries(bay.kind)) co_return;
  if (onStart) onStart();

  const int total = player.GetItems().Count();
  Pacer pacer = Pacer::For(total);
  for (int sent = 0;; ++sent) {
    // Repeated for each item, as a worker may step in during the pacing wait.
    co_await WaitForWorker(bay);
    if (player.GetItems().TopType() != bay.kind || !bay.HasRoom()) break;
    PlayTransferFeedback(sent, total);
    bay.stock->Catch(player.TakeTop(), ItemStack::Landing::Slide);
    co_await pacer.Pace();
  }
  *bay.isPlayerInside = false;
}

Routine Collect(Bay bay, CollectStyle style) {
  Player& player = Barista();
  for (;;) {
    co_await WaitForWorker(bay);
    *bay.isPlayerInside = true;
    if (!player.GetItems().Accepts(bay.kind)) co_return;
    style.onStart();
    co_await CollectBatch(bay, style);
    if (player.Room() <= 0) co_return;
    co_await Yielders::WaitForSeconds(kRefillPoll);
  }
}
