#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Which pose an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

// A named place in the scene's tree, with components. Scene makes and owns them; hold one by Ref.
class Object final : public Entity {
 public:
  class ChildRange;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "Cafe/Counter/Rack".
  std::string Path() const;

  // Activity

  bool IsActive() const { return _isActive; }
  // It and all its ancestors are active.
  bool IsActiveInScene() const { return _isActiveInScene; }
  // Runs the creation, enable or disable steps of it and its descendants, parents first, inside this call.
  void SetActive(bool active);

  // It goes at the end of the frame, with its descendants, and every Ref to it then reads as none.
  void Destroy();

  // Scenery and furniture, which seldom moves, so that it can be drawn in bulk. Descendants inherit the
  // mark unless they have one of their own.
  bool IsStill() const;
  void SetStill(bool still) { _stillness = still ? Stillness::Still : Stillness::Moving; }

  // 0 to 31: lets a camera or a search pick out a group of objects.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  // Tree

  // Null at the top of the scene.
  Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  // It becomes the last child; null puts it at the top. Its own descendant is refused.
  void SetParent(Object* parent, Keep keep = Keep::WorldPose);
  // True for itself too.
  bool IsWithin(const Object& ancestor) const;

  // Do not re-parent the children while walking them.
  ChildRange Children() const;
  int ChildCount() const;
  // Null when out of range.
  Object* Child(int index) const;
  // By names joined with "/"; null when there is none.
  Object* FindChild(std::string_view path) const;
  int SiblingIndex() const;
  // An index out of range makes it the last.
  void SetSiblingIndex(int index);

  // Visits it and its descendants, parents first. `visit` must not change the tree.
  void Walk(auto&& visit) {
    visit(*this);
    for (Object* child = _firstChild; child; child = child->_nextSibling) child->Walk(visit);
  }

  // Components

  // On an active object it is created and enabled inside this call, after `prepare` has set it up.
  template <class T>
  T& Add(auto prepare) {
    T& component = static_cast<T&>(Attach(kComponentTypeOf<T>));
    prepare(component);
    static_cast<Component&>(component).CatchUp();
    return component;
  }
  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }

  // The first component that is a T, or null. These search: keep the result rather than ask every frame.
  template <class T>
  T* Find() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // On it or the nearest ancestor.
  template <class T>
  T* FindAbove() const {
    T* found = Find<T>();
    return found || !_parent ? found : _parent->FindAbove<T>();
  }
  // On it or a descendant, active or not.
  template <class T>
  T* FindBelow() const {
    T* found = Find<T>();
    for (Object* child = _firstChild; child && !found; child = child->_nextSibling)
      found = child->FindBelow<T>();
    return found;
  }
  template <class T>
  std::vector<T*> FindAllBelow() {
    std::vector<T*> all;
    Walk([&all](Object& object) {
      for (const auto& component : object._components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }

  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  // Pose, relative to the parent

  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position) { Change(_position, position); }
  void SetLocalRotation(Quat rotation) { Change(_rotation, rotation); }
  void SetLocalScale(Vec3 scale) { Change(_scale, scale); }

  // Pose in the world

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const { return World().rotation; }
  // The scales of the chain multiplied, axis by axis.
  Vec3 WorldScale() const { return World().scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  // Looking along a zero vector does nothing.
  void LookAlong(Vec3 direction);
  void LookAt(Vec3 point) { LookAlong(point - Position()); }

  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  // Zero when the object is scaled to nothing.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Differs from last time if the world pose may have changed since.
  uint32_t PoseVersion() const { return World().version; }

 private:
  friend class Scene;
  friend class SceneLoader;

  enum class Stillness : uint8_t { Inherited, Still, Moving };

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    uint32_t version = 0;
  };

  Component& Attach(const ComponentType& type);
  void Link(Object& parent, Object* before = nullptr);
  void Unlink();
  void UpdateActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  template <class T>
  void Change(T& part, const T& value) {
    if (part == value) return;
    part = value;
    MarkMoved();
  }
  void MarkMoved();
  void UpdateWorld() const;
  const WorldPose& World() const {
    if (_hasMoved) UpdateWorld();
    return _world;
  }

  std::string _name;
  std::vector<std::unique_ptr<Component>> _components;

  // Objects at the top hang under a hidden one of the scene's, so only those hidden ones lack a parent.
  Object* _parent = nullptr;
  Object* _firstChild = nullptr;
  Object* _lastChild = nullptr;
  Object* _previousSibling = nullptr;
  Object* _nextSibling = nullptr;
  size_t _storageIndex = 0;

  Vec3 _position{};
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};
  mutable WorldPose _world;
  mutable bool _hasMoved = true;  // When set, it is set on every descendant too.

  int _layer = 0;
  Stillness _stillness = Stillness::Inherited;
  bool _isActive = true;
  bool _isActiveInScene = false;
  bool _outlivesLoads = false;
};

class Object::ChildRange {
 public:
  explicit ChildRange(Object* first) : _at(first) {}

  ChildRange begin() const { return *this; }
  ChildRange end() const { return ChildRange(nullptr); }
  Object& operator*() const { return *_at; }
  void operator++() { _at = _at->_nextSibling; }
  bool operator==(const ChildRange&) const = default;

 private:
  Object* _at;
};

inline Object::ChildRange Object::Children() const { return ChildRange(_firstChild); }
