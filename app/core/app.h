#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/facility.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/component.h"
#include "foundation/localize/language.h"

namespace Velquin::Core {

class SlackLogger;

// The application object. It stands in the splash scene, outlives every load, and starts the services in a
// fixed order, one a frame, so that the splash keeps moving.
class App : public Component {
 public:
  // What is there before the object is, and for as long as the program.
  struct Shared : Facility<Shared> {
    Shared() = default;

    Ref<App> singleton;
    Event<> onChangedRemoteConfig;
  };

  App();
  ~App() override;

  // Null until it is created.
  static App* singleton() { return Shared::Get().singleton; }
  static bool IsInitialized() { return singleton() && singleton()->_isInitialized; }
  static void RegistDontDestroy();

  // Hosts a routine for a class that has no object of its own. Nothing starts while there is no App.
  static RoutineHandle Coroutine(Routine routine);
  static void CancelCoroutine(RoutineHandle handle) { handle.Stop(); }

  // FontManager::ChangeLanguage is what also changes the fonts and the texts.
  static ::Language Language() { return Localize::LanguageSource::Get().Current(); }
  static void SetLanguage(::Language language) { Localize::LanguageSource::Get().Choose(language); }
  static bool IsChangedLanguage() { return Localize::LanguageSource::Get().WasEverChosen(); }

  // After the game-analytics backend has set any remote value.
  static Event<>& OnChangedRemoteConfig() { return Shared::Get().onChangedRemoteConfig; }

  void OnCreate() override;
  void OnStart() override { StartRoutine(Start()); }
  void OnPause(bool isPaused) override;

 private:
  Routine Start();
  void ReportErrors();
  void OnLogEntry(LogLevel level, std::string_view text);

  bool _isInitialized = false;
  std::unique_ptr<SlackLogger> _slack;
  DateTime _pausedTime;
};

// An empty component, kept for scenes that name it.
class Menu : public Component {};

}  // namespace Velquin::Core
