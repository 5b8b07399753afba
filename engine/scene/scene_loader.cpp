/*
 * Reads descriptions into a tree below `_root`. Include opens a file and passes its contents to
 * Describe, which applies the members one by one and is entered again for children, overrides and
 * further prefabs. AddComponent queues a record for each component it meets, and Finish fills and
 * validates from that queue. Each description carries an ObjectScope that says where its
 * references and parameters are looked up; `_scopes` and `_documents` keep alive what the queued
 * records rely on. A loader serves for one Load, as Finish gives `_root` away.
 */
#include "engine/scene/scene_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kLastLayer = 31;

template <class T>
T ReadOver(const Data& data, T value) {
  ReadField(data, value);
  return value;
}

// Without this, a misspelt argument would be passed over in silence. A file without "params" takes
// no arguments.
void RejectUnknownArguments(const Data& arguments, const Data& file) {
  const std::optional<Data> parameters = file.Find("params");
  for (const auto& [name, value] : arguments.Members()) {
    if (!parameters || !parameters->Find(name))
      value.Fail(fmt::format("the prefab has no parameter \"{}\"", name));
  }
}

}  // namespace

// The surroundings of one object's description: references are looked up from that object outward, and
// parameters are those of the file that the description stands in.
class SceneLoader::ObjectScope : public DataScope {
 public:
  // The top of a file.
  ObjectScope(Object& object, const Document& document, const std::optional<Data>& arguments)
      : _object(object), _limit(object), _document(document), _arguments(arguments) {}

  // Further down in the file of `outer`.
  ObjectScope(Object& object, Object& limit, const DataScope& outer)
      : _object(object), _limit(limit), _document(outer.GetDocument()), _outer(&outer) {}

  Object& Limit() const { return _limit; }

  const Document& GetDocument() const override { return _document; }
  bool HasParameters() const override { return true; }

  // Asks outward to the scope at the top of the file, which holds the arguments. Where "params"
  // has "size" as 1, a use that gives 2 finds 2, and a use that gives none finds 1.
  std::optional<Data> FindParameter(std::string_view name) const override {
    if (_outer) return _outer->FindParameter(name);
    if (auto given = _arguments ? _arguments->Find(name) : std::nullopt) return given;
    const std::optional<Data> defaults = _document.Root().Find("params");
    const std::optional<Data> fallback = defaults ? defaults->Find(name) : std::nullopt;
    if (!fallback) return std::nullopt;
    if (fallback->IsText() && fallback->AsText().find('$') != std::string::npos) {
      fallback->Fail("a default cannot use a parameter");
    }
    // This is the file's top scope, so a reference in a default is looked up from the file's top
    // object, wherever the parameter is used.
    return fallback->In(*this);
  }

  Entity& Resolve(const Data& reference, const ReferenceKind& kind) const override {
    return ResolveReference(reference, kind, _object, _limit);
  }

  std::string Origin() const override {
    return _limit.Parent() ? fmt::format(" (as used by \"{}\")", _limit.Path()) : "";
  }

 private:
  Object& _object;
  Object& _limit;
  const Document& _document;
  std::optional<Data> _arguments;
  const DataScope* _outer = nullptr;
};

SceneLoader::SceneLoader(Scene& scene)
    : _scene(scene),
      _root(&scene.Allocate("", scene._backstage)),
      _outerFileCount(scene._filesBeingLoaded.size()) {}

SceneLoader::~SceneLoader() {
  // Loaders nest when a field names a template, and they share this list. Cutting it back to its
  // length at the start drops the path that Load left on it and those that an exception kept from
  // being popped.
  _scene._filesBeingLoaded.resize(_outerFileCount);
  if (_root) _scene.Free(*_root);
}

Object& SceneLoader::Load(std::string_view path) {
  Include(*_root, path, std::nullopt, nullptr);
  // Include took the path off again. Back on the list, it lets Open refuse a template that leads
  // to this file, where loaders would otherwise nest without end.
  _scene._filesBeingLoaded.emplace_back(path);  // Its fields may name templates, which are loaded in turn.
  return Finish();
}

Object& SceneLoader::Load(const Data& description) {
  Describe(*_root, description.In(*_scopes.emplace_back(
                       std::make_unique<ObjectScope>(*_root, *_root, description.Scope()))));
  return Finish();
}

void SceneLoader::Include(Object& object, std::string_view path, const std::optional<Data>& arguments,
                          const Data* use) {
  const Document& document = Open(path, use);
  if (arguments) RejectUnknownArguments(*arguments, document.Root());
  // "props/lamp" gives "lamp"; without a slash, npos + 1 is 0 and the whole path is the name. A
  // "name" in the data replaces it later.
  if (object.Name().empty()) object.SetName(std::string(path.substr(path.rfind('/') + 1)));

  _scene._filesBeingLoaded.emplace_back(path);
  Describe(object, document.Root().In(
                       *_scopes.emplace_back(std::make_unique<ObjectScope>(object, document, arguments))));
  _scene._filesBeingLoaded.pop_back();
}

void SceneLoader::Describe(Object& object, const Data& description) {
  const std::optional<Data> prefab = description.Find("prefab");
  const std::optional<Data> arguments = description.Find("with");
  if (arguments && !prefab) arguments->Fail("\"with\" needs a \"prefab\"");
  // The prefab comes first, so that the members below are laid over what it made. A null member
  // leaves the prefab's value alone.
  if (prefab && !prefab->IsNull()) Include(object, prefab->AsText(), arguments, &*prefab);
  for (const auto& [key, value] : description.Members()) {
    if (!value.IsNull()) ApplyMember(object, key, value);
  }
}

void SceneLoader::ApplyMember(Object& object, std::string_view key, const Data& value) {
  if (key == "name") {
    object.SetName(value.AsText());
  } else if (key == "active") {
    object.SetActive(value.AsBool());
  } else if (key == "still") {
    object.SetStill(value.AsBool());
  } else if (key == "layer") {
    object.SetLayer(static_cast<int>(value.AsInteger(0, kLastLayer)));
  } else if (key == "position") {
    // A list of two is a place on a canvas: [3, 4] becomes (3, 4, 0).
    const bool isOnCanvas = value.IsList() && value.Elements().size() == 2;
    object.SetLocalPosition(isOnCanvas ? Vec3(ReadOver(value, Vec2{}), 0) : ReadOver(value, Vec3{}));
  } else if (key == "rotation") {
    object.SetLocalRotation(ReadOver(value, object.LocalRotation()));
  } else if (key == "scale") {
    object.SetLocalScale(ReadOver(value, object.LocalScale()));
  } else if (key == "children") {
    for (const Data& description : value.Elements()) {
      if (description.IsNull()) continue;
      // Linked into the tree before it is described, as ScopedTo asks where it stands.
      Object& child = _scene.Allocate("", object);
      Describe(child, ScopedTo(child, description));
    }
  } else if (key == "overrides") {
    ApplyOverrides(object, value);
  } else if (key != "prefab" && key != "with" && key != "params") {
    // Describe has dealt with "prefab" and "with", and FindParameter reads "params"; any other key
    // is taken for the name of a component.
    AddComponent(object, key, value);
  }
}

void SceneLoader::ApplyOverrides(Object& object, const Data& overrides) {
  for (const auto& [path, description] : overrides.Members()) {
    Object& target = FindReferenced(path, description, object, object);
    // All of Describe applies, so an override can also add components and children. Its records
    // are queued after those of the prefab and so win in Finish.
    Describe(target, ScopedTo(target, description));
  }
}

void SceneLoader::AddComponent(Object& object, std::string_view typeName, const Data& record) {
  const auto type = _scene._types.find(typeName);
  if (type == _scene._types.end())
    record.Fail(fmt::format("\"{}\" is neither a component nor a property of objects", typeName));

  const auto components = object.Components();
  // A type that the object already has is filled again, not attached twice, which is how an
  // override reaches a prefab's component. The match is exact: a derived type does not count.
  const auto existing = std::ranges::find_if(components, [&](const auto& component) {
    const Component& candidate = *component;
    return typeid(candidate) == type->second->info;
  });
  Component& component = existing != components.end() ? **existing : object.Attach(*type->second);
  if (const std::optional<Data> enabled = record.Find("enabled"))
    component.SetEnabled(ReadOver(*enabled, true));
  _pending.push_back({&component, record});
}

Data SceneLoader::ScopedTo(Object& object, const Data& data) {
  const auto* outer = dynamic_cast<const ObjectScope*>(&data.Scope());
  // An override in file A on an object from prefab B may look as far as A's top, not just B's. If
  // the data's scope does not enclose the object, the limit is the loader's whole tree.
  Object& limit = outer && object.IsWithin(outer->Limit()) ? outer->Limit() : *_root;
  return data.In(*_scopes.emplace_back(std::make_unique<ObjectScope>(object, limit, data.Scope())));
}

const Document& SceneLoader::Open(std::string_view path, const Data* use) {
  try {
    const std::vector<std::string>& open = _scene._filesBeingLoaded;
    if (std::ranges::find(open, path) != open.end()) {
      throw LoadError(fmt::format("a prefab includes itself: {} > {}", fmt::join(open, " > "), path));
    }
    // Parsed once per loader, however often it is used. A failed open leaves a null entry, which
    // the next test takes as not yet read.
    std::unique_ptr<Document>& document = _documents[std::string(path)];
    if (!document) {
      const AssetFile file = Assets::Get().Open(path, ".json");
      document = std::make_unique<Document>(file.name, file.ReadBytes());
    }
    return *document;
  } catch (const LoadError& error) {
    if (use) use->Fail(error.what());
    throw;
  }
}

Object& SceneLoader::Finish() {
  // In the order of the queue, so a later record overwrites an earlier one. Templates named by
  // fields get loaders of their own, so the queue does not grow meanwhile.
  for (const auto& [component, record] : _pending) Fields::Load(record, *component, "enabled");
  // Backwards, so that the outermost file that describes a component gets the blame.
  for (auto pending = _pending.rbegin(); pending != _pending.rend(); ++pending) {
    try {
      pending->component->Validate();
    } catch (const LoadError& error) {
      pending->record.Fail(fmt::format("\"{}\": {}", pending->component->Owner().Path(), error.what()));
    }
  }
  return *std::exchange(_root, nullptr);
}
