#pragma once

#include "game/stations/item_stack.h"

class Worker;

// A view of one place at a station where items change hands, for the barista and the workers alike.
//
// The barista comes first. A worker claims a bay that is free, and gives it up on finding the barista
// there; the barista waits only for a worker who has already begun.
struct Bay {
  bool IsFree() const { return station->Owner().IsActive() && !*isPlayerInside && !*claim; }
  bool HasRoom() const { return (capCountsInbound ? stock->CountWithInbound() : stock->Count()) < cap; }

  Ref<Component> station;
  // Workers walk up to this.
  Object* spot;
  ItemStack* stock;
  ItemType kind;
  bool* isPlayerInside;
  bool* isWorkerInside;
  Ref<Worker>* claim;
  int cap = 0;
  bool capCountsInbound = true;
};
