#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class CanvasGroup;
class Image;
class Slider;
class Sprite;
class Text;
class Widget;

// The HUD's bar of how much of the cafe is built. It shows itself for a while, and then fades away.
class StageProgressUI : public Component {
 public:
  // Once, before anything else. It starts hidden.
  void Init();
  // For 10 s from now.
  void ShowProgress();
  void HideProgress();

  void SetStage(int stageIndex);
  // `value` is 0 to 1. With `isUseTween` the bar shows itself and counts up after `delay`.
  void SetProgress(float value, bool isUseTween, float delay = 0);

  Object& GetCurrentImageTransform() const;

  void Declare(Fields& f) override;
  void Validate() const override;

  // What follows the percentage.
  std::string progressText100 = " / 100";

 private:
  void WritePercent();
  void WriteResult();

  Ref<Slider> _slider;
  // A filled image that runs ahead of the slider.
  Ref<Image> _sliderBackground;
  Ref<Image> _slideImage;
  Ref<CanvasGroup> _progressGroup;
  Ref<Widget> _progressTransform;
  Ref<Image> _currentImage;
  Ref<Image> _nextImage;
  Ref<Text> _progressText;
  std::vector<Asset<Sprite>> _progressStageSprites;
  Asset<Sprite> _commingsoonSprite;

  Tween _punch;
  Tween _fadeInAndOut;
  Tween _holdAndFadeOut;
};
