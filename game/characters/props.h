#pragma once

#include <vector>

#include "engine/scene/object.h"

class MoveSpeedItem;

// What the barista and the workers wear and ride. Any entry may be empty.

// One prop for each boost level.
struct BoostObject {
  void Declare(Fields& f);
  std::vector<Ref<Object>> boostObject;
};

// The rest belong to one cafe each, and are indexed by its decoration.

struct PlayerProp {
  void Declare(Fields& f);
  std::vector<Ref<Object>> propObjects;
};
using PlayerMoveSpeedProp = PlayerProp;
using PlayerCapacityProp = PlayerProp;

struct CapacityBoostObject {
  void Declare(Fields& f);
  std::vector<BoostObject> boostObjects;
};

struct MoveSpeedBoostObject {
  void Declare(Fields& f);
  std::vector<Ref<MoveSpeedItem>> boostObjectClasses;
  std::vector<BoostObject> boostObjects;
};

struct DecorationSkins {
  void Declare(Fields& f);
  std::vector<Ref<Object>> cloth;
  std::vector<Ref<Object>> hat;
};
