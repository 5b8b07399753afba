#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/facility.h"
#include "engine/ui/widget.h"

// The root of a tree of widgets. Later objects are drawn over earlier ones.
class Canvas : public Component {
 public:
  enum class Space {
    // Over everything, scaled so that 720 x 1280 just fits. Only these take touches.
    Screen,
    // In its object's XY plane, read along +Z, and hidden by what stands in front: pads and signs.
    World,
    // At its object, facing the camera and over the scene: balloons.
    Billboard,
  };

  static constexpr Vec2 kReferenceSize{720, 1280};

  void Declare(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // Pixels in one unit of a screen canvas.
  static float ScaleFactor();
  WidgetPlace RootPlacement() const;

  Space space = Space::Screen;
  int sortOrder = 0;
  // Away from the screen: its rectangle in canvas units, and the world units in one of those.
  Vec2 size{100};
  float unit = 0.01f;

 private:
  RosterSeat _seat;
};
NAME_ENUM(Canvas::Space, Screen, World, Billboard);

// The enabled canvases.
class Canvases : public Facility<Canvases> {
 public:
  // Back to front. The list lasts until the next call.
  const std::vector<Canvas*>& InOrder(Canvas::Space space);

 private:
  friend class Canvas;
  Roster<Canvas> _roster;
  std::vector<Canvas*> _ordered;
};

// What an object of a canvas inherits from those above it.
struct CanvasContext {
  static constexpr Rect kUnclipped{Vec2(-1e6f), Vec2(1e6f)};

  WidgetPlace placement;
  Rect clip = kUnclipped;
  float alpha = 1;
  bool takesTouches = true;
};

// Visits the active objects of a canvas in drawing order; `visit` returns whether to go on to the children,
// which inherit the context as it leaves it.
using CanvasVisitor = Callback<bool(Object&, CanvasContext&)>;
void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visit);
