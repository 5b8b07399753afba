/*
 * Registers the component types of players, customers and cars with a scene. Guest, Customer and
 * Car are abstract and so stay out; a new concrete kind has to join its group here.
 */
#include "game/characters/components.h"

#include "game/characters/car.h"
#include "game/characters/customer.h"
#include "game/characters/customer_movement.h"
#include "game/characters/joystick.h"
#include "game/characters/player.h"
#include "game/characters/player_move.h"
#include "game/characters/spawners.h"
#include "game/characters/virtual_joystick.h"
#include "game/characters/worker.h"

void RegisterCharacterComponents(Scene& scene) {
  scene.Register<Player, PlayerMove, Worker, Joystick, FixedJoystick, VirtualJoystick>();
  scene.Register<CustomerSpawner, CustomerNormal, CustomerVIP, CustomerMovement>();
  scene.Register<DriveCarSpawner, CarNormal, CarVIP, CarMovement>();
}
