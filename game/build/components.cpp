/*
 * Makes the concrete pads, doors, floor locks and upgrade rooms known to a scene. Shared bases
 * such as BuildZone, TableZone and RoomZone are abstract, so only their subclasses are listed.
 */
#include "game/build/components.h"

#include "engine/scene/scene.h"
#include "game/build/create_area.h"
#include "game/build/door.h"
#include "game/build/door_create_area.h"
#include "game/build/floor_lock.h"
#include "game/build/table_create_area.h"
#include "game/build/upgrade_rooms.h"

void RegisterBuildComponents(Scene& scene) {
  scene.Register<CreateArea, TableCreateArea, GoodsTableCreateArea, DoorCreateArea, Door, FloorLock>();
  scene.Register<PlayerUpgradeAreaOpenArea, HRUpgradeAreaOpenArea, PlayerUpgradeArea, HRUpgradeArea>();
}
