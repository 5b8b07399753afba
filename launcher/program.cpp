#include "launcher/program.h"

#include "engine/scene/scene.h"

namespace {

EngineOptions WithScenes(EngineOptions options) {
  if (options.scenes.empty()) options.scenes = {"scenes/splash", "scenes/game"};
  return options;
}

void RegisterComponents([[maybe_unused]] Scene& scene) {}

}  // namespace

// The services above the engine that last as long as the program, lowest layer first.
struct Program::Layers {
  explicit Layers(const ProgramOptions&) {}
};

Program::Program(const ProgramOptions& options)
    : _engine(WithScenes(options.engine)), _layers(std::make_unique<Layers>(options)) {
  RegisterComponents(Scene::Get());
  if (!options.loadsFirstScene) return;
  Scene::Get().Load(0);
  Scene::Get().EndFrame();
}

// The components go first, while the services they say goodbye to are still there.
Program::~Program() { Scene::Get().Clear(); }
