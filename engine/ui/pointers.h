#pragma once

#include <vector>

#include "engine/core/facility.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

// A component that is told about the fingers that land in its object's rectangle, or on a graphic below it.
// It keeps a finger until that lifts, wherever it goes.
class PointerHandler {
 public:
  virtual void OnPointerDown(const Touch&) {}
  virtual void OnPointerUp(const Touch&) {}
  // It lifted over the same handler, and no other took it for a drag.
  virtual void OnPointerClick(const Touch&) {}

  // A drag goes to the nearest handler that takes it, once the finger has moved this many canvas units.
  virtual bool TakesDrags() const { return false; }
  virtual float DragThreshold() const { return 12; }
  virtual void OnBeginDrag(const Touch&) {}
  virtual void OnDrag(const Touch&) {}
  virtual void OnEndDrag(const Touch&) {}

 protected:
  ~PointerHandler() = default;
};

// Routes the touches to the screen canvases.
class Pointers : public Facility<Pointers> {
 public:
  // The topmost object that takes a touch at this pixel, or null.
  static Object* Raycast(Vec2 position);
  // The component that a finger there would press, or null.
  static Component* HandlerAt(Vec2 position);

  void Step();

 private:
  struct Pointer {
    int fingerId;
    Vec2 start;
    Ref<Component> pressed;
    Ref<Component> dragged;
    bool isDragging = false;
  };

  void Begin(const Touch& touch);
  static void Drag(Pointer& pointer, const Touch& touch);
  static void End(const Pointer& pointer, const Touch& touch);

  std::vector<Pointer> _pointers;
};
