#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class Animator;
class CanvasGroup;
class Image;
class Sprite;
class Widget;

namespace Velquin::Core {

// The splash: logos, then a gauge that fills while the application starts, the game scene loads behind it
// and the first ads arrive. It outlives that load and destroys itself when it is done.
class Loader : public Component {
 public:
  static constexpr int NextSceneIdx = 1;

  struct Shared : Facility<Shared> {
    Shared() = default;

    bool isLoading = false;
    Event<> onLoadComplete;
  };

  // Also true in a program that was started without a splash.
  static bool IsDone() { return !Shared::Get().isLoading; }
  // Raised once; its subscribers are then dropped.
  static Event<>& OnLoadComplete() { return Shared::Get().onLoadComplete; }

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override { Shared::Get().isLoading = true; }
  void OnStart() override { StartRoutine(Start()); }
  void OnFrame() override;

 private:
  struct LogoInfo {
    void Declare(Fields& f);

    Ref<Animator> animator;
    Ref<Image> mainLogo;
    std::vector<Ref<Image>> subLogos;
  };

  struct LogoGroup {
    void Declare(Fields& f);
    void SetShown(bool isShown) const;

    Ref<CanvasGroup> canvasGroup;
    LogoInfo velquin;
    LogoInfo partner;
  };

  Routine Start();
  const LogoGroup& ShowLogos() const;
  Routine PlayLogos(const LogoGroup& logos);
  void ShowBar() const;
  Routine FillGauge();
  void RunGauge(float seconds);

  Ref<Widget> _loadingGauge;  // Its size in the file is that of the full gauge.
  Ref<Object> _bar;
  Ref<Image> _loadingMessage;
  std::vector<Asset<Sprite>> _loadingMessageSprites;
  LogoGroup _logoVelquinOnly;
  LogoGroup _logoWithParnter;

  Vec2 _fullGauge{};
  float _loadingTimer = 0;
};

}  // namespace Velquin::Core
