#pragma once

#include <vector>

#include "game/build/area.h"

class ModelRenderer;

// A section of floor that is dim and fenced off until a progress step opens it.
class FloorLock : public Area {
 public:
  void OpenFloor();
  void Lock();

  void Declare(Fields& f) override;
  void OnCreate() override;

 private:
  void ShowLocked(bool isLocked);

  Ref<Object> _lockIconObject;
  std::vector<Ref<ModelRenderer>> _floorRenderers;
  std::vector<Ref<Object>> _obstacles;
  // It starts open.
  bool _isCreated = false;
  bool _hasBeenSet = false;
};
