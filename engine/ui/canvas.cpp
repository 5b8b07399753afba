/*
 * Works out where each canvas lies and walks its objects in drawing order. Enabled canvases sit in
 * a shared roster, from which InOrder sorts out those of one space. WalkCanvas starts from the
 * root placement and hands placement, clip, alpha and touchability down the tree.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/device.h"
#include "engine/render/camera.h"

namespace {

void Walk(Object& object, CanvasContext context, const CanvasVisitor& visit) {
  if (const CanvasGroup* group = object.Find<CanvasGroup>()) {
    context.alpha *= group->alpha;
    context.takesTouches &= group->blocksRaycasts;
  }
  if (!visit(object, context)) return;
  // Set after the visit, so a mask clips its children but not its own object.
  if (const Mask* mask = object.Find<Mask>()) context.clip = mask->Clip(context.placement, context.clip);
  const WidgetPlace placement = context.placement;
  for (Object& child : object.Children()) {
    // A nested canvas is walked from its own root.
    if (!child.IsActive() || child.Find<Canvas>()) continue;
    context.placement = placement.Of(child);
    Walk(child, context, visit);
  }
}

}  // namespace

void Canvas::Declare(Fields& f) {
  f("space", space);
  f("sortOrder", sortOrder);
  f("size", size);
  f("unit", unit);
}

void Canvas::OnEnable() { Canvases::Get()._roster.Join(*this, _seat); }
void Canvas::OnDisable() { Canvases::Get()._roster.Leave(_seat); }

float Canvas::ScaleFactor() {
  // The tighter side decides: 1440 x 1920 gives 2 and 1.5, so the factor is 1.5 and the canvas 960
  // x 1280 units.
  const Vec2 ratio = Vec2(Device::Get().screenSize) / kReferenceSize;
  return glm::min(ratio.x, ratio.y);
}

WidgetPlace Canvas::RootPlacement() const {
  if (space == Space::Screen) {
    const Vec2 half = Vec2(Device::Get().screenSize) / 2.0f;
    return {Compose({half, 0}, kNoRotation, Vec3(ScaleFactor())),
            {-half / ScaleFactor(), half / ScaleFactor()}};
  }
  const Camera* camera = space == Space::Billboard ? Camera::Main() : nullptr;
  const Quat rotation = (camera ? camera->Owner() : Owner()).Rotation();
  return {Compose(Owner().Position(), rotation, Owner().WorldScale() * unit), {-size / 2.0f, size / 2.0f}};
}

const std::vector<Canvas*>& Canvases::InOrder(Canvas::Space space) {
  _ordered.clear();
  _roster.ForEach([&](Canvas& canvas) {
    // upper_bound leaves canvases of equal sort order in roster order.
    if (canvas.space == space)
      _ordered.insert(std::ranges::upper_bound(_ordered, canvas.sortOrder, {}, &Canvas::sortOrder), &canvas);
  });
  return _ordered;
}

void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visit) {
  Walk(canvas.Owner(), {canvas.RootPlacement()}, visit);
}
