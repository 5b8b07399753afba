#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace Velquin::Util {

// A value that knows whether it has changed since it was last confirmed. A new one has.
template <class T>
class BufferedValue {
 public:
  explicit BufferedValue(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }
  void SetValue(T value) {
    if (value == _value) return;
    _value = std::move(value);
    IsChanged = true;
  }

  const T& Confirm() {
    IsChanged = false;
    return _value;
  }

  std::string ToString() const { return fmt::format("{}, {}", _value, IsChanged ? "True" : "False"); }

  bool IsChanged = true;

 private:
  T _value;
};

}  // namespace Velquin::Util
