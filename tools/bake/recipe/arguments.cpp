/*
 * Hands out a statement's arguments in order and its options by name, evaluating them only on
 * request. The position and the set of read names record what was used, so RejectUnread belongs
 * after the last read.
 */
#include "tools/bake/recipe/arguments.h"

#include <fmt/core.h>

const std::string& Arguments::NextWord() {
  if (!HasNext()) throw RecipeError(fmt::format("{} needs more arguments", _statement.verb));
  return _statement.arguments[_next++];
}

std::optional<std::string> Arguments::Word(std::string_view option) {
  // The first of two options with the same name wins, and both then count as read.
  for (const auto& [name, word] : _statement.options) {
    if (name != option) continue;
    _read.insert(name);
    return word;
  }
  return std::nullopt;
}

std::optional<Value> Arguments::Option(std::string_view option) {
  const std::optional<std::string> word = Word(option);
  return word ? std::optional(Evaluate(*word, _variables)) : std::nullopt;
}

float Arguments::Number(std::string_view option, float fallback) {
  const std::optional<Value> value = Option(option);
  return value ? value->Number() : fallback;
}

glm::vec3 Arguments::Triple(std::string_view option, glm::vec3 fallback) {
  const std::optional<Value> value = Option(option);
  return value ? value->Triple() : fallback;
}

void Arguments::RejectUnread() const {
  if (HasNext())
    throw RecipeError(fmt::format("{} has no use for \"{}\"", _statement.verb, _statement.arguments[_next]));
  // An option that is only asked for under some condition is refused whenever that condition did
  // not hold.
  for (const auto& [name, word] : _statement.options) {
    if (!_read.contains(name))
      throw RecipeError(fmt::format("{} has no option \"{}\"", _statement.verb, name));
  }
}
