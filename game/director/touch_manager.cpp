/*
 * Each frame writes the current touches into the map by finger id, or empties it when there are
 * none.
 */
#include "game/director/touch_manager.h"

#include "game/director/singletons.h"

void TouchManager::OnCreate() { Singletons::touchManager = Instance(); }

void TouchManager::OnFrame() {
  if (Input::Touches().empty()) _touchDictionary.clear();
  for (const Touch& touch : Input::Touches()) _touchDictionary[touch.fingerId] = touch;
}
