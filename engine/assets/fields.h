#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// A component or record names its fields once, and is then loaded and cloned by them:
//
//   void Oven::Declare(Fields& f) {
//     f("delay", _delay);
//     f("door", _door);
//   }
//
// A field is a bool, number, string, vector, Quat (as Euler angles), Color, named enumeration, Ref, Asset or
// Prefab; a record with `Declare`; a type with `void Read(const Data&)`; or an optional, std::vector,
// std::array or string-keyed map of those. A field that the file leaves out keeps its value.
class Fields {
 public:
  // The clone's counterpart of something the source refers to, or that thing itself.
  using Counterpart = Callback<Entity*(Entity*)>;

  template <class T>
  void operator()(std::string_view name, T& value);

  // Fills `target` from a JSON record. A member that is no field is an error.
  template <class T>
  static void Load(const Data& record, T& target, std::string_view ignoredKey = {}) {
    Fields fields(Mode::Load);
    fields._members = record.Members();
    target.Declare(fields);
    fields.RejectUnknown(ignoredKey);
  }

  // Both must be of the same class.
  template <class T>
  static void Copy(T& source, T& target, const Counterpart& counterpart) {
    Fields fields(Mode::Collect);
    fields._counterpart = &counterpart;
    source.Declare(fields);
    fields._mode = Mode::Copy;
    target.Declare(fields);
  }

 private:
  enum class Mode { Load, Collect, Copy, Relink };

  explicit Fields(Mode mode) : _mode(mode) {}

  const Data* Claim(std::string_view name);
  void RejectUnknown(std::string_view ignoredKey) const;
  template <class T>
  void Relink(T& value);

  Mode _mode;
  std::vector<Data::Member> _members;
  std::vector<std::string_view> _names;
  std::vector<const void*> _sources;
  size_t _nextSource = 0;
  const Counterpart* _counterpart = nullptr;
};

template <class T>
concept FieldRecord = requires(T& value, Fields& fields) {
  value.Declare(fields);
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

void ReadValue(const Data& data, bool& value);
void ReadValue(const Data& data, std::string& value);
// A single number stands for all components.
void ReadValue(const Data& data, Vec2& value);
void ReadValue(const Data& data, Vec3& value);
void ReadValue(const Data& data, Vec4& value);
// A single number is a yaw.
void ReadValue(const Data& data, Quat& value);
void ReadValue(const Data& data, Color& value);

template <class T>
void ReadValue(const Data& data, Ref<T>& value) {
  const auto accepts = [](const Entity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; };
  value = static_cast<T*>(&data.AsReference({typeid(T), accepts}));
}

template <NamedEnum E>
void ReadValue(const Data& data, E& value) {
  const std::optional<E> parsed = ParseEnum<E>(data.AsText());
  if (!parsed) {
    std::string problem = "expected one of";
    for (const EnumName<E>& member : EnumNamesOf(value)) problem.append(" ").append(member.name);
    data.Fail(problem);
  }
  value = *parsed;
}

// Null empties whatever can be empty and leaves anything else as it is.
template <class T>
void ReadField(const Data& data, T& value) {
  if (data.IsNull()) {
    if constexpr (kIsRef<T>) value = {};
    if constexpr (requires { value.reset(); }) value.reset();
  } else if constexpr (requires { value.Read(data); }) {
    value.Read(data);
  } else if constexpr (requires { ReadValue(data, value); }) {
    ReadValue(data, value);
  } else if constexpr (FieldRecord<T>) {
    Fields::Load(data, value);
  } else if constexpr (std::is_integral_v<T>) {
    constexpr int64_t kMax = sizeof(T) < sizeof(int64_t) ? std::numeric_limits<T>::max() : INT64_MAX;
    value = static_cast<T>(data.AsInteger(std::numeric_limits<T>::min(), kMax));
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(data.AsNumber());
  } else if constexpr (requires { value.has_value(); }) {
    ReadField(data, value.emplace(typename T::value_type{}));
  } else if constexpr (requires { typename T::mapped_type; }) {
    value.clear();
    for (const auto& [key, member] : data.Members()) ReadField(member, value[std::string(key)]);
  } else if constexpr (requires { value.emplace_back(); }) {
    value.clear();
    for (const Data& element : data.Elements()) ReadField(element, value.emplace_back());
  } else {
    static_assert(
        requires { value.fill({}); }, "this type cannot be a field; an enumeration needs NAME_ENUM");
    const std::vector<Data> elements = data.Elements(value.size());
    for (size_t i = 0; i < elements.size(); ++i) ReadField(elements[i], value[i]);
  }
}

template <class T>
void Fields::operator()(std::string_view name, T& value) {
  switch (_mode) {
    case Mode::Load:
      if (const Data* data = Claim(name)) ReadField(*data, value);
      break;
    case Mode::Collect: _sources.push_back(&value); break;
    case Mode::Copy: value = *static_cast<const T*>(_sources[_nextSource++]); [[fallthrough]];
    case Mode::Relink: Relink(value); break;
  }
}

template <class T>
void Fields::Relink(T& value) {
  if constexpr (kIsRef<T>) {
    if (value) value = static_cast<decltype(value.Get())>((*_counterpart)(value.Get()));
  } else if constexpr (FieldRecord<T>) {
    const Mode outer = std::exchange(_mode, Mode::Relink);
    value.Declare(*this);
    _mode = outer;
  } else if constexpr (requires { value.has_value(); }) {
    if (value) Relink(*value);
  } else if constexpr (requires { typename T::mapped_type; }) {
    for (auto& entry : value) Relink(entry.second);
  } else if constexpr (requires { value.data(); } && !std::is_same_v<T, std::string>) {
    for (auto& element : value) Relink(element);
  }
}
