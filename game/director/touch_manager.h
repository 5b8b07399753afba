#pragma once

#include <map>
#include <utility>

#include "engine/input/input.h"
#include "game/director/singleton.h"

// The latest record of each finger. One that has lifted keeps its last until all of them have.
class TouchManager : public Singleton<TouchManager> {
 public:
  const std::map<int, Touch>& TouchDictionary() const { return _touchDictionary; }
  void SetTouchDictionary(std::map<int, Touch> touches) { _touchDictionary = std::move(touches); }

  void OnCreate() override;
  void OnFrame() override;

 private:
  std::map<int, Touch> _touchDictionary;
};
