/*
 * Evaluates an expression while reading it, without building a tree. Reader has a method for each
 * level of precedence, from List down to Term, and each level calls the next tighter one; brackets
 * lead back to List. Operators meet in Combine, which works on lists of numbers. Errors are thrown
 * without a place, which At can add.
 */
#include "tools/bake/recipe/expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "tools/bake/recipe/syntax.h"

namespace {

// A single number is stretched to the length of the other side: (1,2,3)*2 gives 2,4,6, while
// (1,2)*(1,2,3) is an error. The result is a colour if either side is one.
Value Combine(const Value& a, const Value& b, auto operation) {
  const size_t count = std::max(a.numbers.size(), b.numbers.size());
  Value result{{}, a.isColor || b.isColor};
  for (const Value* side : {&a, &b}) {
    if (side->numbers.size() != count && side->numbers.size() != 1)
      throw RecipeError("the two sides differ in length");
  }
  for (size_t i = 0; i < count; ++i) {
    // The remainder makes the index 0 for a side with one number. Comparisons arrive here as true
    // or false and are stored as 1 or 0.
    result.numbers.push_back(operation(a.numbers[i % a.numbers.size()], b.numbers[i % b.numbers.size()]));
  }
  return result;
}

// t is not limited, so 2 goes as far beyond b as b is from a.
Value Mix(const Value& a, const Value& b, float t) {
  return Combine(a, b, [t](float x, float y) { return x + (y - x) * t; });
}

// Eases through the values, which are spread evenly over 0 to 360.
Value Keys(const std::vector<Value>& arguments) {
  // The number of gaps between values, as the first argument is the angle. Call admits no fewer
  // than three arguments, so there is at least one gap.
  const int last = static_cast<int>(arguments.size()) - 2;
  const float at = std::clamp(arguments[0].Number() / 360, 0.0f, 1.0f) * last;
  // At 360 the position equals the number of gaps. Staying in the last gap with t at 1 yields the
  // last value and keeps the index in range.
  const int index = std::min(static_cast<int>(at), last - 1);
  const float t = at - index;
  // The easing is flat at both ends of a gap, so the motion rests at each value. A quarter of the
  // way in, t becomes 0.156.
  return Mix(arguments[index + 1], arguments[index + 2], t * t * (3 - 2 * t));
}

// The same seed always gives the same number, from -1 to just below 1. Seeds count in thousandths,
// so smaller differences can vanish. The products wrap around, which is well defined for unsigned
// numbers.
float Noise(float seed) {
  auto bits = static_cast<uint32_t>(std::lround(seed * 1000)) * 0x9e3779b1u + 0x7f4a7c15u;
  bits = (bits ^ bits >> 15) * 0x85ebca6bu;
  return static_cast<float>((bits ^ bits >> 13) & 0xffff) / 0x8000 - 1;
}

// The number of arguments is part of the match, so sin(1,2) ends in the error below. Angles are in
// degrees.
Value Call(std::string_view name, const std::vector<Value>& arguments) {
  constexpr float kDegree = std::numbers::pi_v<float> / 180;
  const size_t count = arguments.size();
  if (name == "sin" && count == 1) return {{std::sin(arguments[0].Number() * kDegree)}};
  if (name == "cos" && count == 1) return {{std::cos(arguments[0].Number() * kDegree)}};
  if (name == "abs" && count == 1) return {{std::abs(arguments[0].Number())}};
  if (name == "floor" && count == 1) return {{std::floor(arguments[0].Number())}};
  if (name == "noise" && count == 1) return {{Noise(arguments[0].Number())}};
  if (name == "max" && count == 2) return {{std::max(arguments[0].Number(), arguments[1].Number())}};
  if (name == "mix" && count == 3) return Mix(arguments[0], arguments[1], arguments[2].Number());
  if (name == "keys" && count >= 3) return Keys(arguments);
  // Rounds the first argument and wraps it around the choices: with three of them, 0 picks the
  // first and 4 the second. The sign is dropped, so -1 picks the same as 1.
  if (name == "pick" && count >= 2)
    return arguments[1 + std::abs(std::lround(arguments[0].Number())) % (count - 1)];
  throw RecipeError(fmt::format("there is no function {} of {} arguments", name, count));
}

// The methods take text from the front of _rest, which is a view, so the expression must outlive
// the reader. Blanks are not skipped here; the recipe parser has already removed them.
class Reader {
 public:
  Reader(std::string_view text, const Variables& variables)
      : _text(text), _rest(text), _variables(variables) {}

  Value Whole() {
    Value value = List();
    // Text that is left over is an error, such as the bracket in `2)`.
    if (!_rest.empty()) Fail();
    return value;
  }

 private:
  Value List() {
    // The comma binds loosest: `1,2+3` is 1,5. Nested lists are flattened, so `(1,2),3` has three
    // numbers.
    Value list = Comparison();
    while (Take(",")) std::ranges::copy(Comparison().numbers, std::back_inserter(list.numbers));
    return list;
  }

  Value Comparison() {
    Value left = Sum();
    // Comparisons do not chain. In `1<2<3` the second sign is left over and the expression is
    // refused.
    if (Take("==")) return Combine(left, Sum(), std::equal_to());
    if (Take("<")) return Combine(left, Sum(), std::less());
    if (Take(">")) return Combine(left, Sum(), std::greater());
    return left;
  }

  Value Sum() {
    // Looping instead of recursing groups from the left: 5-2-1 is 2.
    for (Value sum = Product();;) {
      if (Take("+")) {
        sum = Combine(sum, Product(), std::plus());
      } else if (Take("-")) {
        sum = Combine(sum, Product(), std::minus());
      } else {
        return sum;
      }
    }
  }

  Value Product() {
    for (Value product = Term();;) {
      if (Take("*")) {
        product = Combine(product, Term(), std::multiplies());
      } else if (Take("/")) {
        product = Combine(product, Term(), std::divides());
      } else if (Take("%")) {
        // The result takes the sign of the left side: -1%3 is -1.
        product = Combine(product, Term(), [](float a, float b) { return std::fmod(a, b); });
      } else {
        return product;
      }
    }
  }

  Value Term() {
    if (Take("-")) return Combine({{0}}, Term(), std::minus());
    if (Take("(")) return Closed(List());
    if (Take("#")) return HexColor();
    // Must come before the number, because from_chars also accepts words such as `inf` and `nan`.
    if (!_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest[0]))) return Named();
    float number = 0;
    Advance(std::from_chars(_rest.begin(), _rest.end(), number));
    return {{number}};
  }

  Value HexColor() {
    constexpr size_t kDigits = 6;
    const size_t before = _rest.size();
    unsigned rgb = 0;
    Advance(std::from_chars(_rest.begin(), _rest.end(), rgb, 16));
    // Counts the digits that were consumed, so `#fff` and seven digits both fail.
    if (before - _rest.size() != kDigits) Fail();
    return {{(rgb >> 16) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f}, true};
  }

  Value Named() {
    const std::string_view name(_rest.begin(), std::ranges::find_if(_rest, [](unsigned char c) {
                                  return !std::isalnum(c) && c != '_';
                                }));
    _rest.remove_prefix(name.size());
    if (Take("(")) {
      // Commas separate arguments here, so a list needs brackets of its own: mix((1,2),(3,4),0.5)
      // is 2,3.
      std::vector<Value> arguments{Comparison()};
      while (Take(",")) arguments.push_back(Comparison());
      return Closed(Call(name, arguments));
    }
    if (const Value* value = _variables.Find(name)) return *value;
    throw RecipeError(fmt::format("\"{}\" is not defined", name));
  }

  Value Closed(Value value) {
    if (!Take(")")) Fail();
    return value;
  }

  // Takes nothing unless the mark matches, so callers can try one mark after another.
  bool Take(std::string_view mark) {
    if (!_rest.starts_with(mark)) return false;
    _rest.remove_prefix(mark.size());
    return true;
  }

  void Advance(std::from_chars_result result) {
    if (result.ec != std::errc()) Fail();
    _rest.remove_prefix(result.ptr - _rest.data());
  }

  [[noreturn]] void Fail() const { throw RecipeError(fmt::format("cannot read \"{}\"", _text)); }

  std::string_view _text;
  std::string_view _rest;
  const Variables& _variables;
};

}  // namespace

float Value::Number() const {
  if (numbers.size() != 1) throw RecipeError(fmt::format("expected one number, found {}", numbers.size()));
  return numbers[0];
}

glm::vec3 Value::Triple() const {
  if (numbers.size() == 3) return {numbers[0], numbers[1], numbers[2]};
  if (numbers.size() == 1) return glm::vec3(numbers[0]);
  throw RecipeError(fmt::format("expected three numbers, found {}", numbers.size()));
}

const Value* Variables::Find(std::string_view name) const {
  const auto found = values.find(name);
  // The nearest scope wins; a null result means that no scope has the name.
  return found != values.end() ? &found->second : outer ? outer->Find(name) : nullptr;
}

Value Evaluate(std::string_view expression, const Variables& variables) {
  Value value = Reader(expression, variables).Whole();
  // Only the final numbers are checked. 1/0 is refused here, but 1/(1/0) comes to 0 and passes.
  if (!std::ranges::all_of(value.numbers, [](float number) { return std::isfinite(number); })) {
    throw RecipeError(fmt::format("\"{}\" is not a finite number", expression));
  }
  return value;
}
