#pragma once

#include <memory>

class Scene;

namespace Velquin {

// The ads and the analytics, for as long as the program runs. The application frame starts them.
class Services {
 public:
  Services();
  ~Services();

 private:
  class Layer;

  std::unique_ptr<Layer> _layer;
};

}  // namespace Velquin

void RegisterServiceComponents(Scene& scene);
