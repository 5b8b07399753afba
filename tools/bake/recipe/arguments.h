#pragma once

#include <optional>
#include <set>

#include "tools/bake/recipe/expression.h"
#include "tools/bake/recipe/syntax.h"

// Reads one statement's arguments and options, and notices those that nobody asked for.
class Arguments {
 public:
  Arguments(const Statement& statement, const Variables& variables)
      : _statement(statement), _variables(variables) {}

  // The next argument as it is written, or its value.
  const std::string& NextWord();
  Value Next() { return Evaluate(NextWord(), _variables); }
  bool HasNext() const { return _next < _statement.arguments.size(); }

  std::optional<std::string> Word(std::string_view option);
  std::optional<Value> Option(std::string_view option);
  float Number(std::string_view option, float fallback);
  glm::vec3 Triple(std::string_view option, glm::vec3 fallback);

  void RejectUnread() const;

 private:
  const Statement& _statement;
  const Variables& _variables;
  size_t _next = 0;
  std::set<std::string, std::less<>> _read;
};

// Runs `work`, and blames `statement` for a mistake that has no place yet.
void At(const Statement& statement, auto work) {
  try {
    work();
  } catch (const RecipeError& error) {
    if (error.isPlaced) throw;
    throw RecipeError(statement.place, error.what());
  }
}
