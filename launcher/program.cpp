/*
 * Puts the whole game together: engine first, then the service layers, then the component types,
 * and last the first scene. The order matters both ways, since teardown runs in reverse and
 * components still use the services while they are being cleared.
 */
#include "launcher/program.h"

#include "app/app_frame.h"
#include "app/core/build_setting.h"
#include "engine/scene/scene.h"
#include "foundation/foundation.h"
#include "foundation/localize/locale_helper.h"
#include "foundation/stock_components.h"
#include "game/build/components.h"
#include "game/characters/components.h"
#include "game/director/components.h"
#include "game/pads/components.h"
#include "game/stations/components.h"
#include "game/ui/components.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/placeholder_video.h"
#include "services/services.h"

namespace {

EngineOptions WithScenes(EngineOptions options) {
  // The caller's own list wins. The default puts the splash first, which is the scene that Load(0)
  // starts.
  if (options.scenes.empty()) options.scenes = {"scenes/splash", "scenes/game"};
  return options;
}

void RegisterComponents(Scene& scene) {
  RegisterStockComponents(scene);
  RegisterFoundationComponents(scene);
  RegisterAppComponents(scene);
  RegisterServiceComponents(scene);
  RegisterDirectorComponents(scene);
  RegisterStationComponents(scene);
  RegisterCharacterComponents(scene);
  RegisterPadComponents(scene);
  RegisterBuildComponents(scene);
  RegisterGameUiComponents(scene);
}

}  // namespace

// The services above the engine that last as long as the program, lowest layer first.
struct Program::Layers {
  explicit Layers(const ProgramOptions& options) : platform(options.desktop) {}
  // The components go first, while the services they say goodbye to are still there.
  ~Layers() { Scene::Get().Clear(); }

  // Members are built from top to bottom and destroyed from bottom to top, so keep each layer
  // below the ones it builds on.
  DesktopPlatform platform;
  Velquin::Foundation foundation;
  Velquin::AppFrame app;
  Velquin::Services services;
};

Program::Program(const ProgramOptions& options)
    : _engine(WithScenes(options.engine)), _layers(std::make_unique<Layers>(options)) {
  // Has to precede Load, so that the component types are known when a scene is read.
  RegisterComponents(Scene::Get());
  PlaceholderVideo::localize = [](Text& text, std::string_view key) {
    Velquin::Localize::LocaleHelper::Localize(&text, key);
  };
  if (!options.loadsFirstScene) return;
  BuildSetting::singleton();
  Scene::Get().Load(0);
  Scene::Get().EndFrame();
}

// The hook is static and would outlast the program. It is cleared before the layers go, because
// this body runs before the members are destroyed.
Program::~Program() { PlaceholderVideo::localize = nullptr; }
