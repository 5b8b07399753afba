#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/facility.h"
#include "engine/scene/object.h"
#include "engine/scene/prefab.h"

class Data;

// Owns every object and runs their components' steps. docs/content.md describes the files it loads.
class Scene : public Facility<Scene> {
 public:
  // `paths` are the scene files, by index.
  explicit Scene(std::vector<std::string> paths);
  ~Scene();

  // Lets files use these components, by their class names.
  template <class... Ts>
  void Register() {
    (RegisterType(kComponentTypeOf<Ts>), ...);
  }

  // A new, empty and active object.
  Object& Create(std::string name, Object* parent = nullptr);

  // A copy of `source` (a template or any other object) with its local pose and its declared fields.
  // References within the source point within the copy. `prepare` sees the copy before any step runs.
  Object& Instantiate(Object& source, Object* parent = nullptr, const Callback<void(Object&)>& prepare = {});

  // These throw a LoadError, and then leave nothing behind.
  Prefab LoadPrefab(std::string_view path);
  // Adds a scene or prefab file to the running scene.
  Object& Spawn(std::string_view path, Object* parent = nullptr);
  Object& Spawn(const Data& description, Object* parent = nullptr);

  // At the end of this frame, replaces everything but what is kept across loads.
  void Load(int index) { _requested = index; }
  // Of the scene loaded last; -1 before the first.
  int Index() const { return _index; }
  const std::vector<std::string>& Paths() const { return _paths; }
  // Moves it to the top of the scene, where loads leave it alone.
  void KeepAcrossLoads(Object& object);
  void StopKeeping(Object& object) { object._outlivesLoads = false; }

  Object::ChildRange TopObjects() const { return _top.Children(); }
  // By its Path(), active or not.
  Object* FindObject(std::string_view path) const { return _top.FindChild(path); }
  size_t ObjectCount() const { return _objects.size(); }

  // The first T on an object that is active in the scene. Searches the whole tree.
  template <class T>
  T* Find() {
    return static_cast<T*>(FindActive(_top, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }));
  }
  // Every T in the scene, active or not.
  template <class T>
  std::vector<T*> FindAll() {
    return _top.FindAllBelow<T>();
  }

  // The names of the objects' layers, by number.
  std::vector<std::string> layerNames{"Default"};

  // The engine's side

  void RunStartSteps();
  void RunFixedSteps();
  void RunFrameSteps();
  void RunLateSteps();
  // Destroys what is doomed, then loads the scene that was asked for.
  void EndFrame();
  // Calls every live component.
  void Broadcast(const Callback<void(Component&)>& message);
  // Destroys every object now, with its disable and destruction steps.
  void Clear();

 private:
  friend class Component;
  friend class Object;
  friend class Prefab;
  friend class SceneLoader;

  void RegisterType(const ComponentType& type);
  Object& Allocate(std::string name, Object& parent);

  Object& Unveil(Object& staged, Object* parent);
  Object& CopyTree(Object& source, Object& parent, std::map<Entity*, Entity*>& copies);
  void DestroyDoomed();
  void Retire(Object& object);
  void Free(Object& object);
  static Component* FindActive(Object& from, bool (*matches)(Component&));

  std::vector<std::string> _paths;
  std::optional<int> _requested;
  int _index = -1;

  Object _top;
  Object _backstage;  // Never active. Holds the templates, and new trees until they are complete.
  std::vector<std::unique_ptr<Object>> _objects;
  std::vector<Ref<Object>> _doomed;
  std::vector<Component*> _catchingUp;

  std::map<std::string, const ComponentType*, std::less<>> _types;
  std::map<std::string, Prefab, std::less<>> _prefabs;
  std::vector<std::string> _filesBeingLoaded;

  Roster<Component> _starting;
  Roster<Component> _fixedSteppers;
  Roster<Component> _frameSteppers;
  Roster<Component> _lateSteppers;
};
