#pragma once

#include <optional>

#include "tools/bake/model/shapes.h"
#include "tools/bake/recipe/arguments.h"

// The shape that a statement describes by its unpainted arguments, or none if the verb is not a shape.
std::optional<Shape> MakeShape(std::string_view verb, const std::vector<Value>& sizes, Arguments& options);
