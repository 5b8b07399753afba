/*
 * Runs the timed boosts and shows them on the player, the workers and the customers. Start
 * replaces a kind's timer with a fresh Run, which sets the multiplier, shows the boost, waits and
 * then undoes it. The props that the player wears for a boost are remembered, so that they can be
 * taken off even after the stage has changed. SetPurchaseObject and SetBoostObject dress the
 * player for a given stage, with permanent props and with those of running boosts.
 */
#include "game/director/boosts.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/customer.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/director/game_manager.h"
#include "game/pads/boost_area.h"
#include "game/stations/at_level.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/table.h"

namespace {

// How far a model is lifted by what it stands on.
constexpr float kVehicleHeight = 0.2f;
constexpr float kSkateHeight = 0.15f;

const BoostADData::Table& TableOf(const BoostADData& data, BoostKind kind) {
  switch (kind) {
    case BoostKind::PlayerCapacity: return data.PlayerCapacityBoost();
    case BoostKind::PlayerMoveSpeed: return data.PlayerMoveSpeedBoost();
    case BoostKind::PlayerPriceUp: return data.PlayerPriceUpBoost();
    case BoostKind::WorkerCapacity: return data.WorkerCapacityBoost();
    case BoostKind::WorkerMoveSpeed: return data.WorkerMoveSpeedBoost();
    default: return data.FoodEatSpeedBoost();
  }
}

// Props are optional, so each of these gives null for what a table does not have.

template <class T>
const T* Entry(const std::vector<T>& list, int index) {
  // std::ssize is signed, so a negative index is compared as such and gives null.
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

const Ref<Object>* PermanentSlot(const auto& byStage, int stageIndex) {
  // Looked up by stage and then by decoration: stage index 1 with decoration 2 gives
  // byStage[1].propObjects[2].
  const auto* stage = Entry(byStage, stageIndex);
  return stage ? Entry(stage->propObjects, Game().StageDecoration()) : nullptr;
}

Object* PropOf(const BoostObject* props, int level) {
  const Ref<Object>* prop = props ? Entry(props->boostObject, level) : nullptr;
  return prop ? prop->Get() : nullptr;
}

Object* BoostProp(const auto& byStage, int stageIndex, int level) {
  // One step deeper than a permanent prop: stage, decoration and then boost level.
  const auto* stage = Entry(byStage, stageIndex);
  return stage ? PropOf(Entry(stage->boostObjects, Game().StageDecoration()), level) : nullptr;
}

// A boost's prop takes the place of a permanent one only where that place is free.
bool IsVacant(const Ref<Object>* slot) { return slot && !(*slot && (*slot)->IsActive()); }

void SelectSkates(const Player& player, int stageIndex, int look) {
  const auto* stage = Entry(player.moveSpeedBoostObjects, stageIndex);
  const auto* skates = stage ? Entry(stage->boostObjectClasses, Game().StageDecoration()) : nullptr;
  if (skates && *skates) (*skates)->SelectItem(look);
}

void Puff(Object& prop, const Character& wearer, bool isShown) {
  // A wearer that is not active in the scene changes its prop without the effect.
  if (wearer.Owner().IsActiveInScene()) {
    Pools().PopFromPool(ParticleType::BuildEffect, wearer.Owner().Position() + kUp * 0.5f);
  }
  prop.SetActive(isShown);
}

void Lift(const Character& character, float height) {
  character.ModelTransform().SetLocalPosition(kUp * height);
}

// A renewal leaves on what the run before it wore, unless it brings a prop of its own to wear in its place.
void WearInstead(Ref<Object>& worn, Object& prop, const Character& wearer) {
  // A renewal with the same prop leaves it on.
  if (worn && worn.Get() != &prop) worn->SetActive(false);
  Puff(prop, wearer, true);
  worn = &prop;
}

void ShowEatingBoost(const Registry<Table>& tables) {
  for (const Table* table : tables) {
    for (const Customer* customer : table->customerList) {
      // An entry of the list may be empty, and a customer need not have the particle.
      if (customer && customer->eatBoostParticle) customer->eatBoostParticle->SetActive(true);
    }
  }
}

}  // namespace

void Boosts::Start(BoostKind kind, int level, int look) {
  // Kept before the run starts, as ShowPlayerMoveSpeed reads it to pick the skates.
  if (kind == BoostKind::PlayerMoveSpeed) _selectedPlayerMoveSpeedBoostItem = look;
  // Without this the old run would end the new one early: renewed 40 seconds into 60, the boost
  // would be gone after 20 more.
  Of(kind).timer.Stop();
  Of(kind).timer = _game.StartRoutine(Run(kind, level));
}

Routine Boosts::Run(BoostKind kind, int level) {
  // These two kinds last for BoostTime, the others for UIBoostTime.
  const bool isFromFloor = kind == BoostKind::PlayerCapacity || kind == BoostKind::PlayerMoveSpeed;
  Boost& boost = Of(kind);
  boost.multiplier = AtLevel(TableOf(*_game.boostADData, kind), level);
  // The player's capacity boost only takes the level when it wears its prop, so that a stage change has one
  // to put back on.
  if (kind != BoostKind::PlayerCapacity) boost.level = level;
  Show(kind, level, true);

  co_await Seconds(isFromFloor ? _game.BoostTime() : _game.UIBoostTime());
  // Put back before Show, which sets the workers' speeds again and must find the boost over.
  boost.multiplier = 1;
  boost.level = kOff;
  // The level is handed on because boost.level is off by now, and the workers' props are found by
  // it.
  Show(kind, level, false);
}

void Boosts::Show(BoostKind kind, int level, bool isOn) {
  if (kind == BoostKind::PlayerCapacity) ShowPlayerCapacity(level, isOn);
  if (kind == BoostKind::PlayerMoveSpeed) ShowPlayerMoveSpeed(level, isOn);
  if (kind == BoostKind::WorkerCapacity || kind == BoostKind::WorkerMoveSpeed)
    ShowOnWorkers(kind, level, isOn);
  // Shown at the start of the boost, on the customers who are at the tables at that moment.
  if (kind == BoostKind::FoodEatSpeed && isOn) ShowEatingBoost(_game.Tables());
}

void Boosts::ShowPlayerCapacity(int level, bool isOn) {
  Player& player = _game.GetPlayer();
  if (!isOn) {
    // Takes off what is worn instead of looking it up by level, since the stage may have changed
    // during the boost.
    if (Object* worn = std::exchange(_capacityBoostObject, nullptr)) Puff(*worn, player, false);
    return;
  }
  Object* prop = BoostProp(player.capacityBoostObjects, _game.StageIndex(), level);
  // A permanent prop in use keeps its place. The multiplier still holds then, but no prop is put
  // on and no new level is recorded.
  if (prop && IsVacant(PermanentSlot(player.capacityPropObjects, _game.StageIndex()))) {
    Of(BoostKind::PlayerCapacity).level = level;
    WearInstead(_capacityBoostObject, *prop, player);
  }
}

void Boosts::ShowPlayerMoveSpeed(int level, bool isOn) {
  Player& player = _game.GetPlayer();
  if (!isOn) {
    if (Object* worn = std::exchange(_moveSpeedBoostObject, nullptr)) {
      Puff(*worn, player, false);
      // The player goes back to the vehicle's height when riding one, or else down to the ground.
      Lift(player, player.onSegway ? kVehicleHeight : 0);
    }
  } else if (Object* prop = BoostProp(player.moveSpeedBoostObjects, _game.StageIndex(), level);
             prop && IsVacant(PermanentSlot(player.moveSpeedPropObjects, _game.StageIndex()))) {
    WearInstead(_moveSpeedBoostObject, *prop, player);
    SelectSkates(player, _game.StageIndex(), _selectedPlayerMoveSpeedBoostItem);
    Lift(player, kSkateHeight);
    player.onSegway = false;
  }
  _game.SetPlayerMoveSpeedAnimation();
}

void Boosts::ShowOnWorkers(BoostKind kind, int level, bool isOn) {
  const bool isSpeed = kind == BoostKind::WorkerMoveSpeed;
  // Goes through the stages and not just the current one, so that workers elsewhere start and end
  // the boost too.
  for (const Stage* stage : _game.StageDatas()) {
    for (Worker* worker : stage->Workers()) {
      Object* prop = PropOf(isSpeed ? &worker->moveSpeedBoostObject : &worker->capacityBoostObject, level);
      if (prop) Puff(*prop, *worker, isOn);
      // What follows concerns speed; a capacity boost has nothing but its prop to show.
      if (!isSpeed) continue;
      if (!isOn) worker->ActiveSpeedParticle(false);
      // The speed comes from the worker's own stage, which need not be the current one.
      worker->ThisAgent().speed = stage->WorkerMoveSpeed();
      Lift(*worker, isOn ? kSkateHeight : 0);
    }
  }
  if (isSpeed) _game.SetWorkerMoveSpeedAnimation();
}

bool Boosts::IsSpeedPropShown() const { return _moveSpeedBoostObject && _moveSpeedBoostObject->IsActive(); }

void Boosts::SetPurchaseObject(int stageIndex) {
  Player& player = _game.GetPlayer();
  // What was worn before comes off first, as the steps below only put props on.
  player.HideProps();
  // A slot can exist and still hold no prop, so both are tested.
  if (const auto* vehicle = PermanentSlot(player.moveSpeedPropObjects, stageIndex); vehicle && *vehicle) {
    (*vehicle)->SetActive(true);
    player.onSegway = true;
    Lift(player, kVehicleHeight);
  }
  if (const auto* prop = PermanentSlot(player.capacityPropObjects, stageIndex); prop && *prop)
    (*prop)->SetActive(true);
}

void Boosts::SetBoostObject(int stageIndex) {
  const Player& player = _game.GetPlayer();
  const auto putBackOn = [stageIndex](Ref<Object>& worn, const auto& byStage, int level,
                                      std::string_view warning) {
    // The old prop must be switched off before the reference moves on to the new stage's prop, or
    // it would stay visible.
    if (worn) worn->SetActive(false);
    worn = BoostProp(byStage, stageIndex, level);
    if (worn) worn->SetActive(true);
    // A missing prop is logged only while its boost has a level; with the boost off there is
    // nothing to put on.
    if (!worn && level != kOff) Log::Write(LogLevel::Warning, warning);
  };
  putBackOn(_capacityBoostObject, player.capacityBoostObjects, Level(BoostKind::PlayerCapacity),
            "부스트 용량 아이템 없어");
  putBackOn(_moveSpeedBoostObject, player.moveSpeedBoostObjects, Level(BoostKind::PlayerMoveSpeed),
            "부스트 속도 아이템 없어");
  // The skates are looked up by stage, so the chosen look has to be set again on the new ones.
  if (_moveSpeedBoostObject) SelectSkates(player, stageIndex, _selectedPlayerMoveSpeedBoostItem);
}
