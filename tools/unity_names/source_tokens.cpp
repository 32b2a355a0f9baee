/*
 * Splits C++ text in one forward pass into tokens and preprocessor directives, each with the line
 * it starts on. Run looks at the character at `at_` and picks the reader for it, which moves `at_`
 * past what it consumed; the readers share `at_`, `line_` and `out_`. Run moves `out_` away at its
 * end, so a Lexer serves for one run.
 */
#include "tools/unity_names/source_tokens.h"

#include <cctype>
#include <cstddef>

namespace {

// The cast matters: std::isalpha is undefined for a negative char, which a UTF-8 byte can be.
bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Lexer {
 public:
  explicit Lexer(const std::string& text) : text_(text) {}

  LexedSource Run() {
    // Blanks and comments leave this true, so an indented `#` still opens a directive; after a
    // token on the same line it is punctuation.
    bool line_start = true;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
        ++at_;
        line_start = true;
      } else if (c == '\\' && Peek(1) == '\n') {
        at_ += 2;
        ++line_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++at_;
      } else if (c == '/' && Peek(1) == '/') {
        SkipLineComment();
      } else if (c == '/' && Peek(1) == '*') {
        SkipBlockComment();
      } else if (c == '#' && line_start) {
        ReadDirective();
      } else {
        line_start = false;
        ReadToken();
      }
    }
    return std::move(out_);
  }

 private:
  // Gives '\0' past the end, so callers can compare without a bounds check.
  char Peek(size_t ahead) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }

  void SkipLineComment() {
    while (at_ < text_.size() && text_[at_] != '\n') {
      // A continued line keeps the comment going. The final newline is left for Run, which counts
      // it and sets `line_start`.
      if (text_[at_] == '\\' && Peek(1) == '\n') ++line_, ++at_;
      ++at_;
    }
  }

  void SkipBlockComment() {
    at_ += 2;
    while (at_ < text_.size() && !(text_[at_] == '*' && Peek(1) == '/')) {
      if (text_[at_] == '\n') ++line_;
      ++at_;
    }
    at_ += 2;
  }

  // A directive runs to the end of its line, continuations included.
  void ReadDirective() {
    Directive directive;
    directive.line = line_;
    ++at_;
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    while (at_ < text_.size() && IsWordPart(text_[at_])) directive.name += text_[at_++];
    while (at_ < text_.size() && text_[at_] != '\n') {
      if (text_[at_] == '\\' && Peek(1) == '\n') {
        ++line_;
        at_ += 2;
        directive.rest += ' ';
        continue;
      }
      if (text_[at_] == '/' && Peek(1) == '*') {
        SkipBlockComment();
        directive.rest += ' ';
        continue;
      }
      if (text_[at_] == '/' && Peek(1) == '/') {
        SkipLineComment();
        break;
      }
      directive.rest += text_[at_++];
    }
    out_.directives.push_back(std::move(directive));
  }

  void Add(SourceToken::Kind kind, std::string text, int line) { out_.tokens.push_back({kind, std::move(text), line}); }

  void ReadToken() {
    // Taken before reading, since a raw string can raise `line_` and its token must carry its
    // first line.
    const int line = line_;
    const char c = text_[at_];
    if (IsWordStart(c)) {
      const size_t start = at_;
      while (at_ < text_.size() && IsWordPart(text_[at_])) ++at_;
      std::string word = text_.substr(start, at_ - start);
      // An encoding prefix or a raw string: R"delimiter( ... )delimiter".
      if (at_ < text_.size() && (text_[at_] == '"' || text_[at_] == '\'') &&
          (word == "R" || word == "u8" || word == "u" || word == "U" || word == "L" || word == "u8R" ||
           word == "uR" || word == "UR" || word == "LR")) {
        // `at_` already stands on the quote, so the prefix is dropped: u8"x" gives the literal
        // "x".
        if (word.back() == 'R' && text_[at_] == '"') return ReadRawString(line);
        return ReadQuoted(line);
      }
      return Add(SourceToken::kWord, std::move(word), line);
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && std::isdigit(static_cast<unsigned char>(Peek(1))))) {
      const size_t start = at_;
      while (at_ < text_.size()) {
        const char d = text_[at_];
        // The separator needs a word character after it: 1'000 is one number and opens no
        // character literal.
        if (IsWordPart(d) || d == '.' || (d == '\'' && IsWordPart(Peek(1)))) {
          ++at_;
        } else if ((d == '+' || d == '-') && at_ > start && std::string("eEpP").find(text_[at_ - 1]) != std::string::npos) {
          // A sign joins only after an exponent letter: 1e-5 is one token, 1-5 three.
          ++at_;
        } else {
          break;
        }
      }
      return Add(SourceToken::kNumber, text_.substr(start, at_ - start), line);
    }
    if (c == '"' || c == '\'') return ReadQuoted(line);
    // `->` stays whole so that its `>` is not counted as a closing angle bracket, while `>>` comes
    // out as two tokens that close two template lists.
    if ((c == ':' && Peek(1) == ':') || (c == '-' && Peek(1) == '>')) {
      Add(SourceToken::kPunctuation, text_.substr(at_, 2), line);
      at_ += 2;
      return;
    }
    Add(SourceToken::kPunctuation, std::string(1, c), line);
    ++at_;
  }

  void ReadQuoted(int line) {
    const char quote = text_[at_];
    const size_t start = at_++;
    while (at_ < text_.size() && text_[at_] != quote && text_[at_] != '\n') {
      // Steps over the escaped character too, so `\"` does not end the literal.
      if (text_[at_] == '\\') ++at_;
      ++at_;
    }
    ++at_;
    Add(SourceToken::kLiteral, text_.substr(start, at_ - start), line);
  }

  void ReadRawString(int line) {
    const size_t start = at_++;
    std::string delimiter;
    while (at_ < text_.size() && text_[at_] != '(') delimiter += text_[at_++];
    // Only the full closing sequence ends the string: in R"x(a)"b)x" the search is for `)x"`, so
    // the `)"` after a is content. Without a match the literal runs to the end of the text.
    const std::string end = ")" + delimiter + "\"";
    const size_t close = text_.find(end, at_);
    const size_t stop = close == std::string::npos ? text_.size() : close + end.size();
    for (size_t k = at_; k < stop; ++k)
      if (text_[k] == '\n') ++line_;
    at_ = stop;
    Add(SourceToken::kLiteral, text_.substr(start, stop - start), line);
  }

  // Held by reference, so the text must outlive the Lexer.
  const std::string& text_;
  size_t at_ = 0;
  int line_ = 1;
  LexedSource out_;
};

}  // namespace

LexedSource LexSource(const std::string& text) { return Lexer(text).Run(); }
