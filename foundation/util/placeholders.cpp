/*
 * Expands numbered braces in one pass from left to right, and checks names against a fixed set of
 * characters.
 */
#include "foundation/util/placeholders.h"

#include <charconv>

namespace Velquin::Util {

std::string FillPlaceholders(std::string_view format, std::span<const std::string> args) {
  std::string text;
  while (!format.empty()) {
    size_t index = 0;
    // Without digits `end` stays just past the first character, so `rest` is valid even for a lone
    // last brace.
    const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), index);
    const std::string_view rest = format.substr(end - format.data());
    if (format.front() == '{' && error == std::errc() && rest.starts_with('}') && index < args.size()) {
      text += args[index];
      // The inserted text is not scanned again, so braces inside an argument stay literal.
      format = rest.substr(1);
    } else {
      text += format.front();
      // "{{0}}" gives "{0}": each pair yields one brace, and the 0 between them is plain text.
      format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

bool IsPlainName(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.+=";
  return !name.empty() && name.front() != '.' && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

}  // namespace Velquin::Util
