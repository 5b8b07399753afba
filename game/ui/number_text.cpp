/*
 * Builds numbers as text in a fixed buffer and writes them into text elements. Amount and
 * TruncatedAmount share the scaling to K, M or B, but the first rounds to hundredths and uses the
 * locale's separator, while the second cuts digits off and uses a point.
 */
#include "game/ui/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/device.h"
#include "engine/ui/text.h"
#include "foundation/localize/locale_helper.h"

namespace {

constexpr int kFirstAbbreviated = 1000;

struct Abbreviated {
  float number;
  std::string_view suffix;
};

// 2,500,000 becomes 2.5 with M. Callers pass 1000 or more; anything less, negative amounts too,
// they write out whole.
Abbreviated Abbreviate(int amount) {
  const auto number = static_cast<float>(amount);
  if (amount < 1'000'000) return {number * 1e-3f, "K"};
  if (amount < 1'000'000'000) return {number * 1e-6f, "M"};
  return {number * 1e-9f, "B"};
}

// By way of the seven digits that a float is good for, so that 1.005 counts as the half that it looks like.
int64_t RoundedHundredths(float number) {
  // One digit before the point, two after it and four to spare make seven, and each further digit
  // before the point takes one of the spare ones. The number must stay below 100,000, or this
  // reaches zero and is then divided by. Abbreviate gives about 1000 at most.
  int64_t perHundredth = 10'000;
  for (float whole = 10; whole <= number; whole *= 10) perHundredth /= 10;
  const int64_t sevenDigits = std::llround(double{number} * 100 * static_cast<double>(perHundredth));
  return (sevenDigits + perHundredth / 2) / perHundredth;
}

std::string_view DecimalSeparator() {
  constexpr std::string_view kWithComma[] = {"de", "es", "fr", "id", "it", "nl",
                                             "pl", "pt", "ru", "tr", "vi"};
  return std::ranges::count(kWithComma, std::string_view(Device::Get().locale).substr(0, 2)) > 0 ? "," : ".";
}

}  // namespace

TextBuilder& TextBuilder::Append(std::string_view text) {
  _size += text.copy(_characters.data() + _size, _characters.size() - _size);
  return *this;
}

TextBuilder& TextBuilder::Digits(uint64_t number) {
  char digits[20];
  return Append(std::string_view(digits, std::to_chars(digits, std::end(digits), number).ptr));
}

TextBuilder& TextBuilder::Amount(int amount) {
  if (amount < kFirstAbbreviated) return Append(amount);
  const auto [number, suffix] = Abbreviate(amount);
  const int64_t hundredths = RoundedHundredths(number);
  // 1050 gives 105, so 1, the separator, 0 and then 5. The first decimal is written even if it is
  // zero, the second is not.
  Append(hundredths / 100).Append(DecimalSeparator()).Append(hundredths / 10 % 10);
  if (hundredths % 10 != 0) Append(hundredths % 10);
  return Append(suffix);
}

TextBuilder& TextBuilder::TruncatedAmount(int amount) {
  if (amount < kFirstAbbreviated) return Append(amount);
  const auto [number, suffix] = Abbreviate(amount);
  return Truncated(number, 2).Append(suffix);
}

TextBuilder& TextBuilder::TruncatedReal(std::floating_point auto number, int precision) {
  constexpr double kLargest = 1e18;
  const auto whole = std::trunc(std::abs(number));
  // Put this way round so that a NaN, which compares false, is left out too.
  if (!(whole < kLargest)) return *this;

  TextBuilder decimals;
  auto fraction = std::abs(number) - whole;
  for (int i = 0; i < precision; ++i) {
    fraction *= 10;
    const int digit = std::min(static_cast<int>(fraction), 9);
    decimals.Append(digit);
    fraction -= static_cast<decltype(fraction)>(digit);
  }
  // If there are only zeros the search gives npos, and npos + 1 is 0, so no decimals are shown.
  const std::string_view shown = decimals.View().substr(0, decimals.View().find_last_not_of('0') + 1);

  // At two decimals -0.001 becomes 0, not -0.
  if (number < 0 && (whole != 0 || !shown.empty())) Append("-");
  Digits(static_cast<uint64_t>(whole));
  return shown.empty() ? *this : Append(".").Append(shown);
}

TextBuilder& TextBuilder::Truncated(float number, int precision) { return TruncatedReal(number, precision); }

TextBuilder& TextBuilder::Truncated(double number, int precision) { return TruncatedReal(number, precision); }

void TMP_IntegerText::SetText(Text& element, std::string_view text) {
  Velquin::Localize::LocaleHelper::Forget(&element);
  element.SetText(text);
}
