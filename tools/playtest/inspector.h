#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class ItemHolder;
class Object;
struct Bay;

// Watches a running game for what must never happen.
class Inspector {
 public:
  // After each frame of the game scene.
  void Inspect();
  void Report(const std::string& violation);
  const std::vector<std::string>& Violations() const { return _violations; }

 private:
  struct Sighting {
    Vec3 position;
    double since;
  };
  struct Books {
    int64_t money, lyingAbout, invested;
  };

  void CheckCoins();
  void CheckItems();
  void CheckPools();
  void CheckWalkers();
  void CheckClaims();
  void CheckBay(const Bay& bay);
  // A violation if it lasts: the game may take a moment to tidy up.
  void Suspect(const Object& object, std::string_view problem);

  std::vector<std::string> _violations;
  std::map<std::string, double> _suspicions;
  std::map<std::string, double> _earlierSuspicions;
  std::map<const Object*, Sighting> _walkers;
  std::vector<const ItemHolder*> _holders;
  size_t _objectCount = 0;
  std::optional<Books> _books;
  double _lastTouch = 0;
  double _nextRound = 0;
};
