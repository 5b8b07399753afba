/*
 * Builds the facilities as one block, registers the component types with the scene, and drives
 * them all through a fixed frame order. Within Step, clocks and input come first, simulation next,
 * then late steps and sound, drawing, and the end-of-frame work. Each stage reads what earlier
 * ones wrote in the same frame, so moving a call changes which frame its results show up in. Focus
 * changes and quitting tell the components first and save the preferences afterwards.
 */
#include "engine/engine.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/render/components.h"
#include "engine/render/visuals.h"
#include "engine/routines/routines.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/text/font.h"
#include "engine/triggers/triggers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/components.h"
#include "engine/ui/pointers.h"

// In the order they are made. The scene is last, so its components' last steps find all the others.
struct Engine::Facilities {
  explicit Facilities(const EngineOptions& options)
      : device(options.device),
        wallClock(options.now),
        random(options.seed),
        assets(options.resourcesFolder.empty() ? FindResourcesFolder() : options.resourcesFolder),
        preferences(options.device.dataFolder),
        scene(options.scenes) {}

  Log log;
  Device device;
  Time time;
  WallClock wallClock;
  Random random;
  Assets assets;
  Preferences preferences;
  Routines routines;
  Tweens tweens;
  Triggers triggers;
  Navigation navigation;
  Visuals visuals;
  Input input;
  FontFaces fontFaces;
  Canvases canvases;
  Pointers pointers;
  Mixer mixer;
  Scene scene;
};

Engine::Engine(const EngineOptions& options) : _facilities(std::make_unique<Facilities>(options)) {
  Scene& scene = _facilities->scene;
  scene.Register<Collider, TriggerVolume, NavSurface, NavObstacle, NavAvoided, NavAgent, NavBody>();
  RegisterUiComponents(scene);
  scene.Register<AudioListener, AudioSource>();
  RegisterRenderComponents(scene);
}

// Empties the scene while the scene itself is still whole, before the facilities are destroyed in
// reverse order.
Engine::~Engine() { _facilities->scene.Clear(); }

void Engine::Step(double realDelta, const Action& draw) {
  Facilities& f = *_facilities;
  f.time.BeginFrame(realDelta);
  f.wallClock.Advance(realDelta);
  frameBegan.Raise();
  f.input.BeginFrame();
  f.pointers.Step();

  // May run no times or several times in a frame. Touches change only in Input::BeginFrame, so
  // every fixed step of one frame sees the same ones.
  while (f.time.TakeFixedStep()) {
    f.scene.RunFixedSteps();
    f.routines.Resume(Routines::Phase::FixedStep);
  }
  f.triggers.Step();

  f.scene.RunStartSteps();
  f.scene.RunFrameSteps();
  f.routines.Resume(Routines::Phase::Frame);
  f.tweens.Step();
  // After frame steps, routines and tweens, so that it works with the positions and destinations
  // they have just set.
  f.navigation.Step();
  f.visuals.Step();

  f.scene.RunLateSteps();
  f.mixer.Step();

  if (draw) draw();

  f.routines.Resume(Routines::Phase::EndOfFrame);
  f.scene.EndFrame();
  f.preferences.Commit();
}

void Engine::SetFocus(bool hasFocus) {
  // Stores the new value and compares the old one, so a repeated report of the same focus reaches
  // nobody.
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  // This only queues the cancellations: components hear of the focus now, but see the touches
  // canceled after the next Input::BeginFrame.
  Input::CancelAll();
  _facilities->scene.Broadcast([hasFocus](Component& component) { component.OnFocus(hasFocus); });
  _facilities->scene.Broadcast([hasFocus](Component& component) { component.OnPause(!hasFocus); });
  // Comes after both broadcasts, so that what components store in OnFocus or OnPause is part of
  // the sync.
  if (!hasFocus) _facilities->preferences.Sync();
}

std::optional<SaveFailure> Engine::Quit() {
  _facilities->scene.Broadcast([](Component& component) { component.OnQuit(); });
  return SaveAgain(true);
}

bool Engine::HasBeenPlayed() const { return _facilities->scene.Index() > 0; }

std::optional<SaveFailure> Engine::SaveAgain(bool waits) {
  return _facilities->preferences.SyncBeforeEnd(waits);
}
