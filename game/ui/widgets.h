#pragma once

#include <vector>

#include "engine/ui/pointers.h"
#include "engine/ui/widget.h"

// Endless tweens that are made once, start over whenever it is enabled and rest while it is not.
class LoopingMotion : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Loop(Tween tween, Tween::Loop kind);
  // Between 1 and `scale`, and back again.
  void Pulse(Object& target, float scale, float halfSeconds);

 private:
  std::vector<Tween> _tweenList;
};

// Keeps turning an object: its own, unless another is named.
class UIRotation : public LoopingMotion {
 public:
  void Declare(Fields& f) override;
  void OnCreate() override;

 private:
  Ref<Object> _transform;
  // Degrees in each cycle, about its own axes.
  Vec3 _rotateVector{0, 0, -360};
  float _rotateDuration = 10;
};

// Keeps an object pulsing: its own, unless another is named.
class UIScale : public LoopingMotion {
 public:
  void Declare(Fields& f) override;
  void OnCreate() override { Pulse(_transform ? *_transform : Owner(), _scaleValue, _scaleDuration); }

 private:
  Ref<Object> _transform;
  float _scaleValue = 1.1f;
  float _scaleDuration = 0.5f;
};

// Keeps several objects pulsing in step.
class UIScaleGroup : public LoopingMotion {
 public:
  void Declare(Fields& f) override;
  void OnCreate() override;

 private:
  std::vector<Ref<Object>> _transform;
  float _scaleValue = 1.1f;
  float _scaleDuration = 0.5f;
};

// Its object springs up to size whenever it is shown.
class PopIn : public Component {
 public:
  void OnCreate() override { _restingScale = Owner().LocalScale(); }
  void OnEnable() override;

 private:
  Vec3 _restingScale{1};
  Tween _tween;
};

// Lets a finger drag a widget between limits.
class DragImage : public Component, public PointerHandler {
 public:
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnFrame() override;

  // Its own, unless another is named.
  Ref<Widget> imageTransform;
  // Whose scale turns pixels into canvas units: the parent, unless another is named.
  Ref<Object> canvasTransform;
  // With neither it moves freely, as with both.
  bool horizontal = true;
  bool vertical = true;
  // Of the anchored position: the least x and y, then the most.
  Vec4 bound{};

 private:
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const Touch& touch) override { _downPosition = touch.position; }
  void OnDrag(const Touch& touch) override;

  Vec2 _downPosition{};
};
