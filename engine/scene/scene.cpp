/*
 * Builds object trees out of sight and takes them apart in two rounds. New trees grow under
 * `_backstage`, which is inactive, and Unveil moves them to their parent as the last act, so their
 * components wake in a complete tree. Destruction collects in `_doomed` until EndFrame or Clear
 * calls DestroyDoomed, which retires what is doomed before it frees any of it. `_objects` owns the
 * objects, while the links between parents and children give the tree its shape.
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/scene/scene_loader.h"

void Prefab::Read(const Data& data) {
  if (!data.IsText()) {
    // The loader has let go of the tree when Load returns, so the tree outlives this temporary and
    // stays backstage as a template.
    _root = &SceneLoader(Scene::Get()).Load(data);
    return;
  }
  const std::string path = data.AsText();
  try {
    *this = Scene::Get().LoadPrefab(path);
  } catch (const LoadError& error) {
    data.Fail(error.what());
  }
}

Scene::Scene(std::vector<std::string> paths) : _paths(std::move(paths)) { _top._isActiveInScene = true; }

Scene::~Scene() { Clear(); }

Object& Scene::Create(std::string name, Object* parent) {
  return Unveil(Allocate(std::move(name), _backstage), parent);
}

Object& Scene::Instantiate(Object& source, Object* parent, const Callback<void(Object&)>& prepare) {
  std::map<Entity*, Entity*> copies;
  Object& copy = CopyTree(source, _backstage, copies);
  // Entities outside the source are not in the map and stay as they are, so the copy points at the
  // same outside objects. The map has to be complete before fields are copied, since a field may
  // refer to an object further on in the tree.
  const Fields::Counterpart counterpart = [&copies](Entity* entity) {
    const auto found = copies.find(entity);
    return found == copies.end() ? entity : found->second;
  };
  source.Walk([&](Object& object) {
    for (const auto& component : object._components) {
      Fields::Copy(*component, *static_cast<Component*>(copies[component.get()]), counterpart);
    }
  });
  if (prepare) prepare(copy);
  return Unveil(copy, parent);
}

Prefab Scene::LoadPrefab(std::string_view path) {
  if (const auto cached = _prefabs.find(path); cached != _prefabs.end() && cached->second)
    return cached->second;
  // The right side runs first, so a load that throws leaves no empty entry.
  return _prefabs[std::string(path)] = Prefab(&SceneLoader(*this).Load(path));
}

Object& Scene::Spawn(std::string_view path, Object* parent) {
  return Unveil(SceneLoader(*this).Load(path), parent);
}

Object& Scene::Spawn(const Data& description, Object* parent) {
  return Unveil(SceneLoader(*this).Load(description), parent);
}

void Scene::KeepAcrossLoads(Object& object) {
  // EndFrame asks only top objects for the flag; below another object, this one would go down with
  // its parent.
  object.SetParent(nullptr);
  object._outlivesLoads = true;
}

void Scene::RunStartSteps() {
  // OnStart may bring in more components, so this goes on until none is left. It relies on
  // UpdateRosters to take a started component off this roster.
  while (_starting.Size() > 0) {
    _starting.ForEach([](Component& component) {
      component._isStarted = true;
      component.UpdateRosters();
      component.OnStart();
    });
  }
}

void Scene::RunFixedSteps() {
  _fixedSteppers.ForEach([](Component& component) { component.OnFixedStep(); });
}

void Scene::RunFrameSteps() {
  _frameSteppers.ForEach([](Component& component) { component.OnFrame(); });
}

void Scene::RunLateSteps() {
  _lateSteppers.ForEach([](Component& component) { component.OnLateFrame(); });
}

void Scene::EndFrame() {
  DestroyDoomed();
  if (!_requested) return;

  // Cleared before anything below can throw, so a bad index fails once and not at the end of every
  // frame.
  const int index = *std::exchange(_requested, std::nullopt);
  // The cast turns -1 into a huge number, so one comparison covers both ends: with 3 scenes, -1
  // and 3 both fail.
  if (static_cast<size_t>(index) >= _paths.size())
    throw LoadError(fmt::format("there is no scene {}", index));
  for (Object& object : TopObjects()) {
    if (!object._outlivesLoads) object.Destroy();
  }
  DestroyDoomed();
  _index = index;
  Spawn(_paths[index]);
}

void Scene::Broadcast(const Callback<void(Component&)>& message) {
  // The list is taken beforehand, so components that a message creates are not called, and one
  // that an earlier message switched off is skipped.
  for (Component* component : FindAll<Component>()) {
    if (component->IsLive()) message(*component);
  }
}

void Scene::Clear() {
  // OnDestroy may create objects, so this repeats until none is left. `_top` and `_backstage` are
  // not in `_objects` and stay.
  while (!_objects.empty()) {
    for (Object& object : TopObjects()) object.Destroy();
    for (Object& object : _backstage.Children()) object.Destroy();
    DestroyDoomed();
  }
}

void Scene::RegisterType(const ComponentType& type) {
  const ComponentType* known = _types.emplace(TypeName(type.info), &type).first->second;
  if (known != &type) Fatal("two components have this name", type.info);
}

Object& Scene::Allocate(std::string name, Object& parent) {
  Object& object = *_objects.emplace_back(std::make_unique<Object>());
  object._name = std::move(name);
  object._storageIndex = _objects.size() - 1;
  object.Link(parent);
  return object;
}

Object& Scene::Unveil(Object& staged, Object* parent) {
  staged.SetParent(parent, Keep::LocalPose);
  return staged;
}

Object& Scene::CopyTree(Object& source, Object& parent, std::map<Entity*, Entity*>& copies) {
  Object& copy = Allocate(source._name, parent);
  copies[&source] = &copy;
  copy._position = source._position;
  copy._rotation = source._rotation;
  copy._scale = source._scale;
  copy._layer = source._layer;
  copy._stillness = source._stillness;
  copy._isActive = source._isActive;
  for (const auto& component : source._components) {
    Component& twin = copy.Attach(*component->_type);
    twin._isEnabled = component->_isEnabled;
    copies[component.get()] = &twin;
  }
  for (Object& child : source.Children()) CopyTree(child, copy, copies);
  return copy;
}

// All last steps run before anything is freed, so they still find their neighbours. They may doom more.
void Scene::DestroyDoomed() {
  // By index, as OnDestroy may doom more and so move the vector's elements.
  for (size_t i = 0; i < _doomed.size(); ++i) {
    if (Object* object = _doomed[i]) Retire(*object);
  }
  for (Object* object : _doomed) {
    if (object) Free(*object);
  }
  _doomed.clear();
}

void Scene::Retire(Object& object) {
  // Switched off before it is moved, so the disable steps still find the object in its old place.
  object.SetActive(false);
  object.SetParent(&_backstage);  // Where nothing can wake it again.
  for (Component* component : object.FindAllBelow<Component>()) {
    // Clearing the flag lets the last step run at most once, and not at all for a component that
    // was not created.
    if (std::exchange(component->_isCreated, false)) component->OnDestroy();
  }
}

void Scene::Free(Object& object) {
  while (object._firstChild) Free(*object._firstChild);
  object.Unlink();
  object._components.clear();
  const size_t index = object._storageIndex;
  // The last object fills the gap: of 5, freeing index 1 gives the one at 4 the index 1. If the
  // object is itself the last, nothing moves.
  _objects.back()->_storageIndex = index;
  std::swap(_objects[index], _objects.back());
  _objects.pop_back();
}

// Depth first. An inactive object rules out its whole branch, but whether a component is enabled
// plays no part.
Component* Scene::FindActive(Object& from, bool (*matches)(Component&)) {
  if (!from.IsActiveInScene()) return nullptr;
  for (const auto& component : from._components) {
    if (matches(*component)) return component.get();
  }
  for (Object& child : from.Children()) {
    if (Component* found = FindActive(child, matches)) return found;
  }
  return nullptr;
}
