#pragma once

#include "game/stations/bay.h"

// How stacks move between the barista and a station, item by item. These run as part of the station's own
// routines, so leaving the zone stops them; what is in the air by then still lands.

// The sound, rising over the run, and the tap for the item that follows `sent` others.
void PlayTransferFeedback(int sent, int total);

// Unloads the barista's items onto the bay until they run out, the next is of another kind, or it is full.
// `onStart` runs only if the barista carries that kind; if not, the bay stays marked as occupied.
Routine Deposit(Bay bay, void (*onStart)());

struct CollectStyle {
  void (*onStart)();
  ItemStack::Landing landing;
  // The pace follows what is already carried, not what is about to move.
  bool isPacedByLoad = false;
};

// Hands the bay's items to the barista, new ones too, until the barista is full or carries another kind.
// It leaves the bay marked as occupied.
Routine Collect(Bay bay, CollectStyle style);
