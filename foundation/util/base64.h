#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velquin::Util {

// RFC 4648, with padding.
std::string ToBase64(std::string_view bytes);
// White space is skipped. None for anything else that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Velquin::Util
