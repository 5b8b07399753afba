/*
 * Declares the nested prop lists, from a stage's entry down to the objects for its boost levels,
 * under keys that match the member names.
 */
#include "game/characters/props.h"

#include "engine/assets/fields.h"
#include "game/pads/boost_area.h"

void BoostObject::Declare(Fields& f) { f("boostObject", boostObject); }

void PlayerProp::Declare(Fields& f) { f("propObjects", propObjects); }

void CapacityBoostObject::Declare(Fields& f) { f("boostObjects", boostObjects); }

void MoveSpeedBoostObject::Declare(Fields& f) {
  f("boostObjectClasses", boostObjectClasses);
  f("boostObjects", boostObjects);
}

void DecorationSkins::Declare(Fields& f) {
  f("cloth", cloth);
  f("hat", hat);
}
