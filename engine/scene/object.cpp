/*
 * Keeps the tree of objects, their activity and their poses. Link and Unlink maintain the sibling
 * lists, and a change of parent or switch goes through UpdateActivity, which tells the affected
 * components. Poses are lazy: a change marks the subtree as moved, and the next read of a world
 * pose recomputes it from the parent's.
 */
#include "engine/scene/object.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace {

// Along an axis that the parent flattens to nothing, any scale looks the same: keep the old one.
Vec3 ScaleWithin(Vec3 parentScale, Vec3 worldScale, Vec3 oldScale) {
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 6 under a parent of 2 gives 3. A world scale of zero keeps the old value
    // too, since the old parent may have caused it.
    if (parentScale[axis] != 0 && worldScale[axis] != 0)
      oldScale[axis] = worldScale[axis] / parentScale[axis];
  }
  return oldScale;
}

}  // namespace

std::string Object::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void Object::SetActive(bool active) {
  _isActive = active;
  UpdateActivity();
}

void Object::Destroy() { Scene::Get()._doomed.emplace_back(this); }

bool Object::IsStill() const {
  // The nearest mark going upwards decides; with none at all the object is not still.
  return _stillness == Stillness::Inherited ? _parent && _parent->IsStill() : _stillness == Stillness::Still;
}

void Object::SetParent(Object* parent, Keep keep) {
  Object& newParent = parent ? *parent : Scene::Get()._top;
  if (&newParent == _parent) return;
  // Linking it there would close the tree into a loop.
  if (newParent.IsWithin(*this)) {
    Log::Error("\"{}\" cannot become a child of its own descendant \"{}\"", Path(), newParent.Path());
    return;
  }
  // Must happen before Unlink, while the world pose still follows from the old parent.
  if (keep == Keep::WorldPose) {
    const WorldPose pose = World();
    _position = newParent.ToLocal(Vec3(pose.matrix[3]));
    _rotation = glm::normalize(glm::conjugate(newParent.Rotation()) * pose.rotation);
    _scale = ScaleWithin(newParent.WorldScale(), pose.scale, _scale);
  }
  Unlink();
  Link(newParent);
  UpdateActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
  const Object* at = this;
  while (at && at != &ancestor) at = at->_parent;
  return at != nullptr;
}

// Walks back through all the siblings, so the cost grows with their number.
int Object::ChildCount() const { return _lastChild ? _lastChild->SiblingIndex() + 1 : 0; }

Object* Object::Child(int index) const {
  // A negative index never counts down to zero, so it gives null as well.
  for (Object& child : Children()) {
    if (index-- == 0) return &child;
  }
  return nullptr;
}

Object* Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object& child : Children()) {
    if (child._name != path.substr(0, slash)) continue;
    // The first child with a matching name decides: a later namesake is not tried, even if the
    // rest of the path fails here.
    return slash == std::string_view::npos ? &child : child.FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  int index = 0;
  for (const Object* at = _previousSibling; at; at = at->_previousSibling) ++index;
  return index;
}

void Object::SetSiblingIndex(int index) {
  Object& parent = *_parent;
  // Taken out first, so the index counts the other children: in A, B, C, moving A to 1 gives B, A,
  // C. A null from Child appends it.
  Unlink();
  Link(parent, parent.Child(index));
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(_parent->ToLocal(position)); }

void Object::SetRotation(Quat rotation) {
  // World rotation is parent times local, so the parent's conjugate undoes its part. Normalizing
  // keeps rounding errors from building up.
  SetLocalRotation(glm::normalize(glm::conjugate(_parent->Rotation()) * rotation));
}

void Object::LookAlong(Vec3 direction) {
  if (Normalized(direction) != Vec3{}) SetRotation(Facing(direction));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(WorldMatrix());
  // The determinant is about the product of the three scales, so a uniform scale below 1e-6 counts
  // as nothing and is not inverted.
  if (std::abs(glm::determinant(axes)) < 1e-18f) return {};
  return glm::inverse(axes) * (worldPoint - Position());
}

Component& Object::Attach(const ComponentType& type) {
  Component& component = *_components.emplace_back(type.make());
  // Set after the constructor has run, so a constructor cannot use Owner. The caller still has to
  // call CatchUp.
  component._owner = this;
  component._type = &type;
  return component;
}

void Object::Link(Object& parent, Object* before) {
  _parent = &parent;
  _nextSibling = before;
  // Reads the old neighbour and puts this object in its place in one go. Without `before`, that is
  // the parent's last child.
  _previousSibling = std::exchange(before ? before->_previousSibling : parent._lastChild, this);
  (_previousSibling ? _previousSibling->_nextSibling : parent._firstChild) = this;
  MarkMoved();
}

void Object::Unlink() {
  (_previousSibling ? _previousSibling->_nextSibling : _parent->_firstChild) = _nextSibling;
  (_nextSibling ? _nextSibling->_previousSibling : _parent->_lastChild) = _previousSibling;
  _parent = _previousSibling = _nextSibling = nullptr;
}

// The flags of the whole subtree change first and the steps run afterwards, so a step sees a consistent
// scene and may change it at will. Nested calls stack their components on top of ours.
void Object::UpdateActivity() {
  std::vector<Component*>& affected = Scene::Get()._catchingUp;
  const size_t first = affected.size();
  SpreadActivity(affected);
  // Goes by index, because a step may nest another call that makes the shared vector grow. That
  // call trims it back to its own start.
  for (size_t i = first; i < affected.size(); ++i) affected[i]->CatchUp();
  affected.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool activeInScene = _isActive && (!_parent || _parent->_isActiveInScene);
  // Where the flag stays the same, nothing below can change either: a child switched off itself
  // keeps its whole branch out of this.
  if (std::exchange(_isActiveInScene, activeInScene) == activeInScene) return;
  for (const auto& component : _components) affected.push_back(component.get());
  for (Object& child : Children()) child.SpreadActivity(affected);
}

void Object::MarkMoved() {
  // Descendants of a marked object are already marked, so repeated moves cost little.
  if (std::exchange(_hasMoved, true)) return;
  for (Object& child : Children()) child.MarkMoved();
}

void Object::UpdateWorld() const {
  _hasMoved = false;
  if (!_parent) return;
  // Brings the ancestors up to date first, so an object without the mark never sits under one that
  // has it. MarkMoved relies on that.
  const WorldPose& above = _parent->World();
  _world = {above.matrix * Compose(_position, _rotation, _scale), above.rotation * _rotation,
            above.scale * _scale, _world.version + 1};
}
