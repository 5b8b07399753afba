#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Velquin::Util {

// Puts `args` in place of {0}, {1} and so on, and single braces in place of doubled ones. The format may come
// from a file: anything else in braces, and a number without an argument, stays as it is.
std::string FillPlaceholders(std::string_view format, std::span<const std::string> args);

// Whether a name from a file is safe as one step of a path or an address.
bool IsPlainName(std::string_view name);

}  // namespace Velquin::Util
