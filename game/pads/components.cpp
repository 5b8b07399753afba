/*
 * Registers the pad component types with a scene; a new pad type joins this template list.
 */
#include "game/pads/components.h"

#include "engine/scene/scene.h"
#include "game/pads/boost_area.h"
#include "game/pads/money_area.h"
#include "game/pads/upgrade_area.h"

void RegisterPadComponents(Scene& scene) {
  scene.Register<MoneyArea, UpgradeArea, BoostArea, MoneyBoostArea, MoveSpeedBoostArea, MoveSpeedItem>();
}
