#pragma once
// A light lexer of C++ sources for the build's checks: words, numbers, literals and punctuation with
// their lines, comments left out, and the preprocessor's lines apart. It does not preprocess.

#include <string>
#include <vector>

// One token of a source.
struct SourceToken {
  enum Kind { kWord, kNumber, kLiteral, kPunctuation };
  Kind kind = kWord;   // a name or keyword, a number, a string or character literal, or punctuation
  std::string text;    // as written ("::" and "->" are one token; every other punctuation one character)
  int line = 0;        // 1-based
};

// A preprocessor line: its directive ("define", "include" ...) and what follows it.
struct Directive {
  std::string name;    // the directive's word
  std::string rest;    // the rest of the line (continuations joined), comments left in
  int line = 0;        // 1-based
};

// The tokens and directives of a source.
struct LexedSource {
  std::vector<SourceToken> tokens;      // every token outside comments and directives, in order
  std::vector<Directive> directives;    // every directive, in order
};

// Splits `text` into tokens: comments, raw strings and the digit separators of numbers understood.
LexedSource LexSource(const std::string& text);
