#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A number, several numbers (`1,2,3`) or an sRGB colour (`#rrggbb`).
struct Value {
  std::vector<float> numbers;
  bool isColor = false;

  // These throw a RecipeError when the count is wrong. One number stands for all three.
  float Number() const;
  glm::vec3 Triple() const;
};

// Names and their values, which hide those of the outer scope.
struct Variables {
  const Variables* outer = nullptr;
  std::map<std::string, Value, std::less<>> values;

  const Value* Find(std::string_view name) const;
  void Set(const std::string& name, float number) { values[name] = {{number}}; }
};

// + - * / % < > == and parentheses work number by number; docs/models.md lists the functions.
Value Evaluate(std::string_view expression, const Variables& variables);
