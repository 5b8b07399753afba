#pragma once

#include "engine/assets/fields.h"
#include "engine/tween/curve.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

// Small components that work on their own wherever a scene puts them.
namespace Velquin::UI {
namespace Util {

// A safe area that keeps clear only on the chosen sides, and fits again at the end of each frame in which
// the safe area is another (a new screen size makes it another). Between those, its anchors are left alone.
class SafeAreaFitter : public SafeArea {
 public:
  enum AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

  void Declare(Fields& f) override { f("type", type); }
  void OnCreate() override { OnLateFrame(); }
  void OnLateFrame() override;

  // Any combination of AreaType.
  int type = Vertical;
};

}  // namespace Util

// Fires as it is touched, interactable or not, and then not again for half a second of real time.
class FastButton : public Button {
 private:
  void OnPointerDown(const Touch& touch) override;
  void OnPointerClick(const Touch&) override {}

  double _sec = 0;
};

// Scales its widget, once, to match its parent's.
class UISimpleRectMatchScaler : public Component {
 public:
  // Expand matches the axis on which it is the more oversized.
  enum class EMatchMode { Width, Height, Expand };

  void Declare(Fields& f) override;
  void OnStart() override;

 private:
  EMatchMode _matchMode = EMatchMode::Expand;
};
NAME_ENUM(UISimpleRectMatchScaler::EMatchMode, Width, Height, Expand);

// Spins about the axis that faces the viewer.
class UISimpleRotation : public Component {
 public:
  void Declare(Fields& f) override { f("rotationSpeed", RotationSpeed); }
  void OnFrame() override;

  // Degrees a second.
  float RotationSpeed = 0;

 private:
  float _rot = 0;
};

// Pulses between two multiples of its scale. The span between them is fixed before the first frame.
class UISimpleScaler : public Component {
 public:
  void Declare(Fields& f) override;
  void Validate() const override { Require(_scalingDuration > 0, "scalingDuration must be above 0"); }
  void OnStart() override;
  void OnFrame() override;

  float MinScale = 0;
  float MaxScale = 0;

 private:
  Curve _scaleCurve;
  float _scalingDuration = 1;
  float _scaleDist = 0;
  float _timer = 0;
  Vec3 _orgScale{1};
};

}  // namespace Velquin::UI

namespace Velquin::Util {

// Turns any object about the local axes that are switched on.
class SimpleRotation : public Component {
 public:
  void Declare(Fields& f) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  Vec3 Speeds() const { return Vec3(_x, _y, _z) * Vec3(_speedX, _speedY, _speedZ); }

  bool _x = false, _y = false, _z = false;
  float _speedX = 0, _speedY = 0, _speedZ = 0;
  Vec3 _rot{};
};

}  // namespace Velquin::Util
