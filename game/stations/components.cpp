/*
 * Registers the station side of the game with a scene, from items and managers to the machines,
 * counters and tables.
 */
#include "game/stations/components.h"

#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/goods_table.h"
#include "game/stations/money.h"
#include "game/stations/node.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/show_case.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"

// The deposit and pickup zones are component types of their own, so each is listed beside its
// station. A new type needs its header above and a place in one of these lists.
void RegisterStationComponents(Scene& scene) {
  scene.Register<Item, Money, Goods, Garbage, ObjectPoolManager, OrderBalloonManager>();
  scene.Register<CoffeeMachineNode, CounterNode, DriveCarCounterNode, PackageTableNode>();
  scene.Register<CoffeeMachine, Counter, CounterStorage, DriveCarCounter, DriveCarCounterStorage>();
  scene.Register<PackageTable, PackageTableStorage, PackageTablePickup>();
  scene.Register<Table, TrashBox, GoodsTable, ShowCase>();
}
