#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/load_error.h"

class DataScope;
class Entity;

// What a reference field can point at.
struct ReferenceKind {
  const std::type_info& type;
  bool (*accepts)(const Entity&);
};

// A view of one value in a JSON file. Reading it as what it is not throws a LoadError that says where it is.
class Data {
 public:
  struct Member;

  // In a prefab, the text "$name" stands for that parameter's value.
  Data(const nlohmann::ordered_json& value, const DataScope& scope);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsRecord() const;

  bool AsBool() const;
  int64_t AsInteger(int64_t min, int64_t max) const;
  double AsNumber() const;
  // In a prefab, each "${name}" is replaced by that parameter.
  std::string AsText() const;
  Entity& AsReference(const ReferenceKind& kind) const;

  std::vector<Data> Elements() const;
  std::vector<Data> Elements(size_t exactCount) const;
  // In the order of the file.
  std::vector<Member> Members() const;
  std::optional<Data> Find(std::string_view key) const;

  // The same value, with its references and parameters read in another scope of the same file.
  Data In(const DataScope& scope) const { return {*_value, scope}; }
  const DataScope& Scope() const { return *_scope; }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  void Expect(bool holds, std::string_view what) const;
  Data Parameter(std::string_view name) const;

  const nlohmann::ordered_json* _value;
  const DataScope* _scope;
};

struct Data::Member {
  std::string_view key;
  Data value;
};

class Document;

// What gives a Data its meaning: its file and, in a scene or prefab, the parameters and objects around it.
class DataScope {
 public:
  virtual ~DataScope() = default;
  virtual const Document& GetDocument() const = 0;
  virtual bool HasParameters() const { return false; }
  virtual std::optional<Data> FindParameter(std::string_view) const { return std::nullopt; }
  virtual Entity& Resolve(const Data& reference, const ReferenceKind& kind) const;
  // Added to error messages: which use of a prefab is at fault.
  virtual std::string Origin() const { return {}; }
};

// A parsed JSON file. Comments are allowed.
class Document : public DataScope {
 public:
  Document(std::string name, std::string_view text);
  ~Document() override;

  const std::string& Name() const { return _name; }
  Data Root() const { return {*_root, *this}; }
  const Document& GetDocument() const override { return *this; }

  // The way to `value`, such as "children[Counter].position[2]".
  std::string PlaceOf(const nlohmann::ordered_json& value) const;

 private:
  std::string _name;
  std::unique_ptr<nlohmann::ordered_json> _root;
};
