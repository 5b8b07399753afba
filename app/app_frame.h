#pragma once

#include <memory>

class Scene;

namespace Velquin {

// What the application frame keeps for as long as the program runs. Making it reads nothing: the App
// component starts things.
class AppFrame {
 public:
  AppFrame();
  ~AppFrame();

 private:
  struct Services;

  std::unique_ptr<Services> _services;
};

}  // namespace Velquin

void RegisterAppComponents(Scene& scene);
