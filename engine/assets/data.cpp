/*
 * Wraps parsed JSON so that each value carries the scope that supplies its parameters, its
 * references and the file named in errors. A Document owns the tree and a Data only points into
 * it, so both the Document and the scope must outlive the Data. Elements, Members and Find build
 * their results through the constructor, which swaps a "$name" text for its parameter before
 * anyone reads it. A value of the wrong type ends in Fail, which finds its place in the tree and
 * throws a LoadError.
 */
#include "engine/assets/data.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// Asking for a letter after "$" keeps "$5" and a lone "$" as ordinary text, and leaves "${name}"
// for AsText to fill in.
bool IsParameterName(std::string_view text) {
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

std::string StepTo(const Json& parent, const std::string& key, const Json& child) {
  if (parent.is_object()) return "." + key;
  // A list element goes by its own name if it has one, as in "[Counter]", or else by its index, as
  // in "[2]". For anything but an object, contains is false.
  const bool isNamed = child.contains("name") && child["name"].is_string();
  return "[" + (isNamed ? child["name"].get<std::string>() : key) + "]";
}

// Compares addresses, not contents, since equal values may stand in several places. The path is
// put together on the way back up: "" means found right here, none means not in this branch.
std::optional<std::string> FindPlace(const Json& from, const Json& wanted) {
  if (&from == &wanted) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    if (auto rest = FindPlace(item.value(), wanted)) return StepTo(from, item.key(), item.value()) + *rest;
  }
  return std::nullopt;
}

}  // namespace

Data::Data(const Json& value, const DataScope& scope) : _value(&value), _scope(&scope) {
  if (!value.is_string() || !scope.HasParameters()) return;
  const std::string_view text = value.get_ref<const std::string&>();
  // Takes over the parameter's scope along with its value, so later reads and errors go by the
  // scope that came with it.
  if (IsParameterName(text)) *this = Parameter(text.substr(1));
}

bool Data::IsNull() const { return _value->is_null(); }
bool Data::IsBool() const { return _value->is_boolean(); }
bool Data::IsNumber() const { return _value->is_number(); }
bool Data::IsText() const { return _value->is_string(); }
bool Data::IsList() const { return _value->is_array(); }
bool Data::IsRecord() const { return _value->is_object(); }

bool Data::AsBool() const {
  Expect(IsBool(), "true or false");
  return _value->get<bool>();
}

int64_t Data::AsInteger(int64_t min, int64_t max) const {
  Expect(_value->is_number_integer(), "a whole number");
  const auto number = _value->get<int64_t>();
  // An unsigned number above INT64_MAX turns negative in the conversion: 18446744073709551615
  // would become -1 and could pass a range that includes it.
  const bool wrapped = _value->is_number_unsigned() && number < 0;
  if (wrapped || number < min || number > max) Fail(fmt::format("expected a number from {} to {}", min, max));
  return number;
}

double Data::AsNumber() const {
  Expect(IsNumber(), "a number");
  return _value->get<double>();
}

std::string Data::AsText() const {
  Expect(IsText(), "a text");
  std::string text = _value->get<std::string>();
  if (!_scope->HasParameters()) return text;
  for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) Fail("\"${\" is never closed");
    const Data parameter = Parameter(std::string_view(text).substr(open + 2, close - open - 2));
    // A number is filled in as JSON writes it. Anything else must be a text, whose own "${name}"
    // parts are filled first.
    const std::string filling = parameter.IsNumber() ? parameter._value->dump() : parameter.AsText();
    text.replace(open, close - open + 1, filling);
    // Going on behind the filling keeps its text from being expanded again. With n = 12, "a${n}b"
    // becomes "a12b" and the search resumes at the "b".
    open += filling.size();
  }
  return text;
}

Entity& Data::AsReference(const ReferenceKind& kind) const { return _scope->Resolve(*this, kind); }

std::vector<Data> Data::Elements() const {
  Expect(IsList(), "a list");
  std::vector<Data> elements;
  elements.reserve(_value->size());
  for (const Json& element : *_value) elements.emplace_back(element, *_scope);
  return elements;
}

std::vector<Data> Data::Elements(size_t exactCount) const {
  if (!IsList() || _value->size() != exactCount) Expect(false, fmt::format("a list of {}", exactCount));
  return Elements();
}

std::vector<Data::Member> Data::Members() const {
  Expect(IsRecord(), "a record");
  std::vector<Member> members;
  members.reserve(_value->size());
  for (const auto& [key, value] : _value->get_ref<const Json::object_t&>())
    members.push_back({key, {value, *_scope}});
  return members;
}

std::optional<Data> Data::Find(std::string_view key) const {
  Expect(IsRecord(), "a record");
  for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
    if (name == key) return Data(value, *_scope);
  }
  return std::nullopt;
}

void Data::Fail(std::string_view problem) const {
  const Document& document = _scope->GetDocument();
  throw LoadError(
      fmt::format("{}: {}: {}{}", document.Name(), document.PlaceOf(*_value), problem, _scope->Origin()));
}

void Data::Expect(bool holds, std::string_view what) const {
  constexpr size_t kShown = 40;
  // The precision cuts the dump to its first 40 characters, so that a large record does not swamp
  // the message.
  if (!holds) Fail(fmt::format("expected {}, found {:.{}}", what, _value->dump(), kShown));
}

Data Data::Parameter(std::string_view name) const {
  const std::optional<Data> value = _scope->FindParameter(name);
  if (!value) Fail(fmt::format("there is no parameter \"{}\"", name));
  return *value;
}

Entity& DataScope::Resolve(const Data& reference, const ReferenceKind&) const {
  reference.Fail("only scenes and prefabs can refer to objects");
}

Document::Document(std::string name, std::string_view text) : _name(std::move(name)) {
  try {
    _root = std::make_unique<Json>(
        Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const Json::exception& error) {
    const std::string_view what = error.what();  // "[json.exception.parse_error.101] parse error at line..."
    // Drops the bracketed tag up to the first space. Without a space, npos + 1 wraps to 0 and the
    // whole text stays.
    throw LoadError(fmt::format("{}: {}", _name, what.substr(what.find(' ') + 1)));
  }
}

// Defined here because deleting the tree needs the complete Json type, which the header only
// forward-declares.
Document::~Document() = default;

std::string Document::PlaceOf(const Json& value) const {
  // A value outside this tree is reported like the root itself, as "top level".
  const std::string place = FindPlace(*_root, value).value_or("");
  return place.empty() ? "top level" : place.substr(place.starts_with('.') ? 1 : 0);
}
