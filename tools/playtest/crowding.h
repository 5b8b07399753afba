#pragma once

#include <cstddef>
#include <map>
#include <vector>

class CoffeeMachine;
class CoffeeMachineData;
class Stage;

// A development knob: so many times the guests and the stock of the cafe that is played, to see how the cost
// of a step grows with them. Guests come that much more often and queue that much longer, and every machine's
// rack holds that much more.
class Crowding {
 public:
  explicit Crowding(int factor) : _factor(factor) {}

  // Before each frame of the game scene. The game hands its tuning over again now and then.
  void Apply();

  // Out of the pools now: guests on foot and in cars, and items.
  static size_t GuestCount();
  static size_t ItemCount();

 private:
  void Crowd(Stage& stage);
  void Stock(CoffeeMachine& machine, const CoffeeMachineData& data);

  int _factor;
  std::map<const Stage*, bool> _crowdedStages;
  std::map<const CoffeeMachine*, std::vector<int>> _racks;
};
