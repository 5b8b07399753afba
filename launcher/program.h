#pragma once

#include <memory>

#include "engine/engine.h"
#include "platform/desktop/desktop_service.h"

struct ProgramOptions {
  EngineOptions engine;
  DesktopOptions desktop;
  // Off for tools and tests that want everything wired up but spawn their own objects.
  bool loadsFirstScene = true;
};

// The whole game, wired up: what the window, the playtest tool and the tests all run.
// Throws if it cannot start, with a message for the player.
class Program {
 public:
  explicit Program(const ProgramOptions& options);
  ~Program();

  Engine& GetEngine() { return _engine; }

 private:
  struct Layers;

  Engine _engine;
  std::unique_ptr<Layers> _layers;
};
