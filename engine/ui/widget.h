#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

class Data;

// Where an object of a canvas lies: a rectangle around its pivot, and the way from there to the screen's
// pixels (or, in a world canvas, to the world).
struct WidgetPlace {
  Mat4 matrix{1};
  Rect rect;

  // For a child of the object that this places. One without a Widget takes its parent's rectangle.
  WidgetPlace Of(const Object& child) const;
  Vec3 ToScreen(Vec2 local) const { return matrix * Vec4(local, 0, 1); }
  // Far outside any rectangle when it is scaled to nothing.
  Vec2 ToLocal(Vec2 screen) const;
};

// Worked out afresh from its canvas down, so it is always current.
WidgetPlace PlacementOf(const Object& object);

// Where in its parent a widget is held, 0 to 1 from the bottom left. Apart, the two stretch it.
// As a field: [x, y], [left, bottom, right, top] or "fill".
struct Anchors {
  void Read(const Data& data);

  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

// A rectangle in a canvas. Its object's local position is the offset of its pivot from its anchor, and the
// object's rotation and scale act about that pivot, so the ordinary tweens move it.
class Widget : public Component {
 public:
  void Declare(Fields& f) override;

  Vec2 AnchoredPosition() const { return Owner().LocalPosition(); }
  void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition({position, 0}); }

  // Around the pivot, in canvas units.
  Rect LocalRect() const { return PlacementOf(Owner()).rect; }
  Vec2 Size() const { return LocalRect().Size(); }

  // Of the pivot, in pixels.
  Vec2 ScreenPosition() const { return PlacementOf(Owner()).ToScreen({}); }
  void SetScreenPosition(Vec2 position);
  Vec2 ScreenToLocal(Vec2 position) const { return PlacementOf(Owner()).ToLocal(position); }
  Rect ScreenRect() const;

  Anchors anchor;
  Vec2 pivot{0.5f};
  // Added to the span of its anchors: its size if they are together, and usually negative if it stretches.
  Vec2 size{};
};

// Fades everything below it, and can keep touches from it.
class CanvasGroup : public Component {
 public:
  void Declare(Fields& f) override;
  Tween Fade(float to, float seconds);

  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

// Clips everything below it to its rectangle, for the eye and for touches. For screen canvases, and not
// rotated.
class Mask : public Component {
 public:
  void Declare(Fields& f) override;
  // What is left of `outer`, in pixels.
  Rect Clip(const WidgetPlace& placement, const Rect& outer) const;

  // Left, bottom, right, top.
  Vec4 padding{};
};

// Lines its active children up, left to right or top to bottom, each frame.
class Row : public Component {
 public:
  void Declare(Fields& f) override;
  void OnEnable() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
  void Arrange();

  bool isVertical = false;
  float spacing = 0;
  // Before the first and after the last.
  float padding = 0;
  // Where the line lies in its rectangle: 0 at its start, 1 at its end.
  float alignment = 0.5f;
  // Makes its own widget as long as the line.
  bool fitsContent = false;
};

// Keeps its widget clear of notches and system bars, as they are when it is made. Its parent fills the
// screen. Its anchors are shares of the screen, so they still hold when the screen grows or shrinks, and
// whatever sets them afterwards keeps them.
class SafeArea : public Component {
 public:
  void Declare(Fields& f) override;
  void OnCreate() override { Fit(upper || under, under, upper || under, upper); }

  // Whether the top and the bottom keep clear. With neither, it fills the screen.
  bool upper = true;
  bool under = true;

 protected:
  // Each side either keeps clear or reaches the screen's edge. Nothing without a widget.
  void Fit(bool left, bool bottom, bool right, bool top);

  // In pixels, as it was last fitted to.
  Rect lastSafeArea{};
};
