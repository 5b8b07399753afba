/*
 * Turns recipe text into a tree of statements in one pass. Block collects statements and Line
 * reads one, calling Block again for a body in braces. Both rely on NextWord, which delivers marks
 * and words alike and returns an empty word at the end of the text. Expressions are kept as text,
 * and errors about braces carry their place already.
 */
#include "tools/bake/recipe/syntax.h"

#include <fmt/core.h>

#include <fstream>

namespace {

class Parser {
 public:
  Parser(std::string_view text, std::string_view fileName) : _rest(text), _fileName(fileName) {}

  std::vector<Statement> Block(bool isNested) {
    std::vector<Statement> block;
    for (std::string word = NextWord(); word != (isNested ? "}" : ""); word = NextWord()) {
      if (word == ";") continue;
      // An empty word here means that the text ended inside a body. At the top level, a closing
      // brace has nothing to close.
      if (word.empty() || word == "}" || word == "{") throw RecipeError(Place(), "the braces do not match");
      block.push_back(Line(word));
    }
    return block;
  }

 private:
  Statement Line(const std::string& verb) {
    // The line's end has not been taken yet, so the place is the line of the verb.
    Statement statement{Place(), verb};
    // A closing brace is left for the enclosing Block, so `a { b }` works on one line.
    while (SkipBlanks() && _rest[0] != '}') {
      const std::string word = NextWord();
      if (word == "{") statement.body = Block(true);
      if (word == "{" || word == ";") break;
      const size_t equals =
          word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
      // `size=2` is an option, but `a==b` is a comparison and stays an argument.
      if (equals != std::string::npos && word[equals] == '=' && word[equals + 1] != '=') {
        statement.options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
      } else {
        statement.arguments.push_back(word);
      }
    }
    return statement;
  }

  // False at the end of the text.
  bool SkipBlanks() {
    for (;;) {
      if (_rest.starts_with("//")) {
        // The line's end stays, because it still has to end the statement. A comment on the last
        // line may lack one, hence the limit.
        _rest.remove_prefix(std::min(_rest.find('\n'), _rest.size()));
      } else if (_rest.starts_with("\\\n")) {
        Take();
        Take();
      } else if (_rest.starts_with(' ') || _rest.starts_with('\t') || _rest.starts_with('\r')) {
        Take();
      } else {
        return !_rest.empty();
      }
    }
  }

  // A line's end reads as ";". Within parentheses, blanks are dropped.
  std::string NextWord() {
    constexpr std::string_view kMarks = "{};\n";
    if (!SkipBlanks()) return {};
    if (kMarks.find(_rest[0]) != std::string_view::npos) {
      const char mark = Take();
      return {mark == '\n' ? ';' : mark};
    }
    std::string word;
    for (int depth = 0; !_rest.empty() && kMarks.find(_rest[0]) == std::string_view::npos;) {
      const char c = Take();
      depth += (c == '(') - (c == ')');
      const bool isBlank = std::isspace(static_cast<unsigned char>(c));
      // Outside parentheses a blank ends the word, so `(1, 2) 3` gives `(1,2)` and `3`. A line's
      // end stops the word even within parentheses.
      if (isBlank && depth == 0) break;
      if (!isBlank) word += c;
    }
    return word;
  }

  // Line ends must be taken through here, or the places in errors would be wrong. The text must
  // not be empty.
  char Take() {
    const char c = _rest[0];
    _rest.remove_prefix(1);
    _line += c == '\n';
    return c;
  }

  std::string Place() const { return fmt::format("{}:{}", _fileName, _line); }

  std::string_view _rest;
  std::string_view _fileName;
  int _line = 1;
};

}  // namespace

std::vector<Statement> ParseRecipe(std::string_view text, std::string_view fileName) {
  return Parser(text, fileName).Block(false);
}

std::vector<Statement> ReadRecipe(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw RecipeError(path + " cannot be read");
  // The text is a temporary that lives until parsing is done; statements keep copies, not views.
  return ParseRecipe(std::string(std::istreambuf_iterator<char>(file), {}), path);
}
