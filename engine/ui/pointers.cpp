/*
 * Tracks each finger from landing to lifting and tells components about it. On landing, a raycast
 * finds the topmost object, and the nearest handlers from there upwards are kept for the press and
 * for the drag. A drag that starts on another handler takes the press away. A touch passes through
 * Begin, Drag and End in that order, as far as they apply.
 */
#include "engine/ui/pointers.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

PointerHandler* AsHandler(Component* component) { return dynamic_cast<PointerHandler*>(component); }
PointerHandler* IfLive(Component* component) {
  return component && component->IsLive() ? AsHandler(component) : nullptr;
}

bool TakesTouches(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    return IfLive(component.get()) || (graphic && graphic->IsLive() && graphic->raycastTarget);
  });
}

Component* NearestHandler(const Object* from, bool forDrags) {
  for (; from; from = from->Parent()) {
    for (const auto& component : from->Components()) {
      const PointerHandler* handler = IfLive(component.get());
      if (handler && (!forDrags || handler->TakesDrags())) return component.get();
    }
  }
  return nullptr;
}

}  // namespace

Object* Pointers::Raycast(Vec2 position) {
  Object* topmost = nullptr;
  for (const Canvas* canvas : Canvases::Get().InOrder(Canvas::Space::Screen)) {
    WalkCanvas(*canvas, [&](Object& object, const CanvasContext& context) {
      // This leaves out the whole subtree; missing the rectangle below does not, since children
      // may reach outside it.
      if (!context.takesTouches || !context.clip.Contains(position)) return false;
      // The walk runs back to front, so the last hit is the topmost.
      if (context.placement.rect.Contains(context.placement.ToLocal(position)) && TakesTouches(object))
        topmost = &object;
      return true;
    });
  }
  return topmost;
}

Component* Pointers::HandlerAt(Vec2 position) { return NearestHandler(Raycast(position), false); }

void Pointers::Step() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == Touch::Phase::Began) Begin(touch);
    // Looked up after Begin, which adds the finger.
    const auto pointer = std::ranges::find(_pointers, touch.fingerId, &Pointer::fingerId);
    if (touch.delta != Vec2{}) Drag(*pointer, touch);
    if (!touch.IsOver()) continue;
    End(*pointer, touch);
    _pointers.erase(pointer);
  }
}

void Pointers::Begin(const Touch& touch) {
  const Object* hit = Raycast(touch.position);
  _pointers.push_back(
      {touch.fingerId, touch.position, NearestHandler(hit, false), NearestHandler(hit, true)});
  if (PointerHandler* handler = IfLive(_pointers.back().pressed)) handler->OnPointerDown(touch);
}

void Pointers::Drag(Pointer& pointer, const Touch& touch) {
  PointerHandler* handler = IfLive(pointer.dragged);
  if (!handler) return;
  if (!pointer.isDragging) {
    // 12 units at a scale factor of 1.5 are 18 pixels.
    if (glm::distance(touch.position, pointer.start) < handler->DragThreshold() * Canvas::ScaleFactor())
      return;
    pointer.isDragging = true;
    // A button in a scroll view is let go here; with pressed emptied, it gets no second up when
    // the finger lifts.
    if (pointer.pressed && pointer.pressed != pointer.dragged)
      AsHandler(std::exchange(pointer.pressed, {}))->OnPointerUp(touch);
    handler->OnBeginDrag(touch);
  }
  handler->OnDrag(touch);
}

// Even a handler that was hidden meanwhile hears that its finger has gone.
void Pointers::End(const Pointer& pointer, const Touch& touch) {
  // Decided before the handlers run, as they may move or hide what is under the finger.
  const bool isClick = touch.phase == Touch::Phase::Ended && !pointer.isDragging &&
                       HandlerAt(touch.position) == pointer.pressed;
  if (PointerHandler* handler = AsHandler(pointer.pressed)) handler->OnPointerUp(touch);
  if (PointerHandler* handler = isClick ? IfLive(pointer.pressed) : nullptr) handler->OnPointerClick(touch);
  if (PointerHandler* handler = pointer.isDragging ? AsHandler(pointer.dragged) : nullptr)
    handler->OnEndDrag(touch);
}
