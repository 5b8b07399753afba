/*
 * Feeds the barista's arrival into the base sale: a qualifying contact marks the sell zone as
 * occupied, and OnPlayerEnter starts selling if there is stock.
 */
#include "game/stations/show_case.h"

#include "engine/assets/fields.h"
#include "game/director/singletons.h"
#include "game/director/sound_manager.h"
#include "game/director/tutorial.h"

void ShowCase::Declare(Fields& f) {
  SalePoint::Declare(f);
  f("itemType", itemType);
  f("itemParent", _stacks.front().anchor);
}

void ShowCase::OnEnable() {
  SalePoint::OnEnable();
  Singletons::soundManager->PlayBGM();
}

void ShowCase::OnTriggerEnter(Object& other) {
  // Set before the base handler, so whatever that starts already sees the barista as present.
  if (PassesWalkInTest(other)) isPlayerSellEnter = true;
  SalePoint::OnTriggerEnter(other);
}

void ShowCase::OnPlayerEnter() {
  if (HasStock()) StartPlayerSale();
}

void ShowCase::OnPlayerServes() { Tutorial::Complete(TutorialStep::SellCoffee); }
