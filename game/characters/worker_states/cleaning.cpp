/*
 * Clears a dirty table and takes what the worker then holds to the nearest trash box. CleanTable
 * works at the claimed table, DeliveryToTrashBox picks a box and sets out, and DumpTrash empties
 * the stack there and returns to Idle. The claim covers the table alone; the box is remembered in
 * targetTrashBox.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "foundation/util/yielders.h"
#include "game/characters/worker.h"
#include "game/characters/worker_states/states.h"
#include "game/stations/cafe.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"

namespace Worker_State {
namespace {

// Null covers no claim, a claimed station that is not a table, and a table that is clean by now.
Table* ClaimedDirtyTable(const Worker& worker) {
  auto* table = worker.Claimed() ? dynamic_cast<Table*>(worker.Claimed()->station.Get()) : nullptr;
  return table && table->IsDirty() ? table : nullptr;
}

TrashBox* FindTrashBox(const Worker& worker) {
  const auto& boxes = Game().TrashBox();
  const auto nearest = std::ranges::min_element(boxes, {}, [&worker](const Ref<TrashBox>& box) {
    return glm::distance(box->Owner().Position(), worker.Owner().Position());
  });
  return nearest == boxes.end() ? nullptr : nearest->Get();
}

}  // namespace

bool MoveToTable::IsPointless(const Worker& worker) const { return !ClaimedDirtyTable(worker); }

Routine CleanTable::Run(Worker& worker) const {
  // Looked up again on arrival, since the table may have changed while the worker walked.
  Table* table = ClaimedDirtyTable(worker);
  if (!table || table->playerCleanEnter || table->IsBeingCleared())
    co_return worker.ChangeState(Idle::instance());
  table->workerCleanEnter = true;
  worker.ThisAnimator().SetFloat("Carry", 1);
  co_await table->StartClearing(worker);
  co_await Yielders::WaitForSeconds(kPauseTime);
  worker.ChangeState(DeliveryToTrashBox::instance());
}

void DeliveryToTrashBox::Enter(Worker& worker) const {
  // Set before SetOut, which starts DumpTrash at once if the worker already stands at the box.
  worker.targetTrashBox = FindTrashBox(worker);
  if (!worker.targetTrashBox) return worker.ChangeState(Idle::instance());
  MoveToTrashBox::instance().SetOut(worker, worker.targetTrashBox->ItemParent());
}

Routine DumpTrash::Run(Worker& worker) const {
  // The box is tested again for each item, as it may go during the waits.
  while (worker.targetTrashBox && !worker.GetItems().IsEmpty()) {
    worker.targetTrashBox->Swallow(worker.GetItems().TakeTop());
    co_await Yielders::WaitForSeconds(kItemTime);
  }
  worker.CarryAnimation();
  co_await Yielders::WaitForSeconds(kPauseTime);
  worker.ChangeState(Idle::instance());
}

void DumpTrash::Exit(Worker& worker) const {
  worker.targetTrashBox = nullptr;
  Job::Exit(worker);
}

}  // namespace Worker_State
