#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>

class Text;

// A short text put together without allocating. What does not fit is left out.
//
//   label.SetText(TextBuilder().Append("+").Amount(1500).Append("/m"));
class TextBuilder {
 public:
  TextBuilder& Append(std::string_view text);
  TextBuilder& Append(std::integral auto number) {
    const auto bits = static_cast<uint64_t>(number);
    return std::cmp_less(number, 0) ? Append("-").Digits(0 - bits) : Digits(bits);
  }
  // As a price: rounded, with one decimal or two in the device's own style. 999, 1.0K, 1.24K, 1000.0K, 2.5M.
  TextBuilder& Amount(int amount);
  // As a balance, which never shows more than there is. 999, 1K, 1.23K, 999.99K, 2.5M.
  TextBuilder& TruncatedAmount(int amount);
  // Cut off after `precision` decimals, without trailing zeros.
  TextBuilder& Truncated(float number, int precision);
  TextBuilder& Truncated(double number, int precision);

  bool IsEmpty() const { return _size == 0; }
  std::string_view View() const { return {_characters.data(), _size}; }
  operator std::string_view() const { return View(); }

 private:
  TextBuilder& Digits(uint64_t number);
  TextBuilder& TruncatedReal(std::floating_point auto number, int precision);

  std::array<char, 160> _characters;
  size_t _size = 0;
};

// Numbers written straight into a text element, without allocating.
namespace TMP_IntegerText {

// Unlike the element's own SetText, this also ends its following of the language.
void SetText(Text& element, std::string_view text);

void SetText(Text& element, std::integral auto number, std::string_view prefix = {},
             std::string_view postfix = {}) {
  SetText(element, TextBuilder().Append(prefix).Append(number).Append(postfix));
}
void SetText(Text& element, std::floating_point auto number, std::string_view prefix,
             std::string_view postfix, int precision) {
  SetText(element, TextBuilder().Append(prefix).Truncated(number, precision).Append(postfix));
}
void SetText(Text& element, std::floating_point auto number, int precision) {
  SetText(element, number, {}, {}, precision);
}

}  // namespace TMP_IntegerText
