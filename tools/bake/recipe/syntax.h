#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One line of a recipe: `verb argument... name=value... { body }`. Arguments and values are unread
// expressions.
struct Statement {
  std::string place;  // "file:line".
  std::string verb;
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<Statement> body;
};

// A mistake in a recipe. Whoever runs the statement puts its place in front.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
  RecipeError(std::string_view place, std::string_view problem)
      : std::runtime_error(std::string(place).append(": ").append(problem)), isPlaced(true) {}
  bool isPlaced = false;
};

std::vector<Statement> ParseRecipe(std::string_view text, std::string_view fileName);
std::vector<Statement> ReadRecipe(const std::string& path);
