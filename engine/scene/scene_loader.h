#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data.h"

class Component;
class Object;
class Scene;

// Builds one inactive tree from JSON. First every object and component is made, then the fields are filled
// (so a reference may point forward, and an override comes after what it overrides), then all is validated.
class SceneLoader {
 public:
  explicit SceneLoader(Scene& scene);
  ~SceneLoader();

  Object& Load(std::string_view path);
  Object& Load(const Data& description);

 private:
  class ObjectScope;

  struct PendingFields {
    Component* component;
    Data record;
  };

  void Include(Object& object, std::string_view path, const std::optional<Data>& arguments, const Data* use);
  void Describe(Object& object, const Data& description);
  void ApplyMember(Object& object, std::string_view key, const Data& value);
  void ApplyOverrides(Object& object, const Data& overrides);
  void AddComponent(Object& object, std::string_view typeName, const Data& record);
  Data ScopedTo(Object& object, const Data& data);
  const Document& Open(std::string_view path, const Data* use);
  Object& Finish();

  Scene& _scene;
  Object* _root;  // Null once it is handed over; until then a failure destroys it.
  size_t _outerFileCount;
  std::map<std::string, std::unique_ptr<Document>, std::less<>> _documents;
  std::vector<std::unique_ptr<ObjectScope>> _scopes;
  std::vector<PendingFields> _pending;
};
