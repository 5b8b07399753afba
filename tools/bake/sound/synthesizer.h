#pragma once

#include <string>
#include <vector>

#include "tools/bake/recipe/syntax.h"

inline constexpr int kSampleRate = 32000;

// Plays a score or sound recipe into mono samples, -1 to 1. docs/sounds.md is the language's manual.
std::vector<float> Synthesize(const std::vector<Statement>& recipe);

// 16-bit PCM.
std::string ToWav(const std::vector<float>& samples);
