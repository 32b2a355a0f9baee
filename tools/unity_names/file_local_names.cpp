#include "tools/unity_names/file_local_names.h"

#include <cctype>
#include <cstddef>
#include <set>

#include "tools/unity_names/source_tokens.h"

namespace {

using Tokens = std::vector<SourceToken>;

bool Is(const Tokens& tokens, size_t at, const char* text) { return at < tokens.size() && tokens[at].text == text; }

bool IsWord(const Tokens& tokens, size_t at) { return at < tokens.size() && tokens[at].kind == SourceToken::kWord; }

// The index just past the bracket that closes the one at `at` ((, [, { or <), or the end. Angle brackets
// count only themselves; the others count all three kinds.
size_t PastClosing(const Tokens& tokens, size_t at) {
  const std::string open = tokens[at].text;
  if (open == "<") {
    int depth = 0;
    for (size_t k = at; k < tokens.size(); ++k) {
      if (tokens[k].text == "<") ++depth;
      if (tokens[k].text == ">" && --depth == 0) return k + 1;
      // A template's parameter list holds no statement: a ";" or "{" means the "<" was a comparison.
      if (tokens[k].text == ";" || tokens[k].text == "{") return k;
    }
    return tokens.size();
  }
  int depth = 0;
  for (size_t k = at; k < tokens.size(); ++k) {
    const std::string& t = tokens[k].text;
    if (t == "(" || t == "[" || t == "{") ++depth;
    if ((t == ")" || t == "]" || t == "}") && --depth == 0) return k + 1;
  }
  return tokens.size();
}

// Words that may stand before a declaration's type without naming anything.
bool IsSpecifier(const std::string& word) {
  static const std::set<std::string> kSpecifiers = {"static", "inline", "constexpr", "const", "constinit", "extern",
                                                    "thread_local", "volatile", "consteval", "mutable", "typename"};
  return kSpecifiers.count(word) != 0;
}

class NameFinder {
 public:
  explicit NameFinder(const LexedSource& source) : tokens_(source.tokens) {
    for (const Directive& directive : source.directives) {
      if (directive.name != "define") continue;
      size_t k = directive.rest.find_first_not_of(" \t");
      size_t end = k;
      while (end < directive.rest.size() && (std::isalnum(static_cast<unsigned char>(directive.rest[end])) || directive.rest[end] == '_')) ++end;
      if (k != std::string::npos && end > k) Add("#define " + directive.rest.substr(k, end - k), "macro", directive.line);
    }
  }

  std::vector<FileLocalName> Run() {
    for (size_t at = 0; at < tokens_.size();) at = Body(at, "", false) + 1;
    return std::move(names_);
  }

 private:
  void Add(const std::string& key, const char* kind, int line) {
    if (seen_.insert(key).second) names_.push_back({key, kind, line});
  }

  static std::string Qualified(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "::" + name;
  }

  // Reads a namespace's body from `at` to its closing brace (or the end); returns the index of that brace.
  size_t Body(size_t at, const std::string& path, bool anonymous) {
    while (at < tokens_.size() && !Is(tokens_, at, "}")) {
      const std::string& t = tokens_[at].text;
      if (t == ";") {
        ++at;
      } else if (t == "namespace") {
        at = Namespace(at + 1, path, anonymous);
      } else if (t == "inline" && Is(tokens_, at + 1, "namespace")) {
        ++at;
      } else if (t == "extern" && at + 1 < tokens_.size() && tokens_[at + 1].kind == SourceToken::kLiteral) {
        // A linkage block keeps the scope it stands in; a single declaration of it names nothing local.
        if (Is(tokens_, at + 2, "{")) {
          at = Body(at + 3, path, anonymous) + 1;
        } else {
          at = Declaration(at + 2, path, anonymous, true);
        }
      } else if (t == "using") {
        at = Using(at + 1);
      } else if (t == "static_assert" || (t == "template" && !Is(tokens_, at + 1, "<"))) {
        // An assertion, or an explicit instantiation: no name of its own.
        at = SkipStatement(at);
      } else if (t == "[" && Is(tokens_, at + 1, "[")) {
        at = PastClosing(tokens_, at);
      } else if (t == "{") {
        at = PastClosing(tokens_, at);
      } else {
        at = Declaration(at, path, anonymous, false);
      }
    }
    return at;
  }

  size_t SkipStatement(size_t at) {
    while (at < tokens_.size() && !Is(tokens_, at, ";")) {
      if (Is(tokens_, at, "(") || Is(tokens_, at, "{") || Is(tokens_, at, "[")) {
        at = PastClosing(tokens_, at);
      } else {
        ++at;
      }
    }
    return at + 1;
  }

  size_t Namespace(size_t at, const std::string& path, bool anonymous) {
    std::string name;
    while (at < tokens_.size() && (IsWord(tokens_, at) || Is(tokens_, at, "::")) && !Is(tokens_, at, "inline"))
      name += tokens_[at++].text;
    if (Is(tokens_, at, "=")) return SkipStatement(at);  // an alias: see Using
    if (!Is(tokens_, at, "{")) return at;
    const size_t close = name.empty() ? Body(at + 1, path, true) : Body(at + 1, Qualified(path, name), anonymous);
    return close + 1;
  }

  // An alias (of a type or a namespace) names nothing to check: an alias declared again for the same
  // thing is allowed, and one for another thing fails to compile. A using-directive is left alone too.
  size_t Using(size_t at) { return SkipStatement(at); }

  // Reads one declaration or definition from `at`; returns the index past it.
  size_t Declaration(size_t at, const std::string& path, bool anonymous, bool external) {
    bool is_static = false, is_constant = false, is_extern = external, is_inline = false;
    // Leading specifiers, attributes and template heads.
    for (;;) {
      if (Is(tokens_, at, "template") && Is(tokens_, at + 1, "<")) {
        at = PastClosing(tokens_, at + 1);
      } else if (Is(tokens_, at, "[") && Is(tokens_, at + 1, "[")) {
        at = PastClosing(tokens_, at);
      } else if (IsWord(tokens_, at) && IsSpecifier(tokens_[at].text)) {
        const std::string& word = tokens_[at].text;
        is_static |= word == "static";
        is_constant |= word == "const" || word == "constexpr" || word == "constinit";
        is_extern |= word == "extern";
        is_inline |= word == "inline";
        ++at;
      } else {
        break;
      }
    }
    if (at >= tokens_.size()) return at;
    const std::string& first = tokens_[at].text;
    if (first == "typedef") return SkipStatement(at);  // an alias: see Using
    // A variable of namespace scope that is const and neither extern nor inline is the file's own too.
    const bool local = anonymous || is_static || (is_constant && !is_extern && !is_inline);
    if (first == "struct" || first == "class" || first == "union" || first == "enum") return ClassOrEnum(at, path, local);
    return Declarators(at, path, local);
  }

  // Reads a class, union or enum (a definition, a declaration, or the type of a declaration); notes the
  // type it defines, an unscoped enum's enumerators, and the declarators after its body when `local`.
  size_t ClassOrEnum(size_t at, const std::string& path, bool local) {
    const bool is_enum = tokens_[at].text == "enum";
    ++at;
    bool scoped = false;
    if (is_enum && (Is(tokens_, at, "class") || Is(tokens_, at, "struct"))) {
      scoped = true;
      ++at;
    }
    while (Is(tokens_, at, "[") && Is(tokens_, at + 1, "[")) at = PastClosing(tokens_, at);
    std::string name;
    int line = at < tokens_.size() ? tokens_[at].line : 0;
    while (IsWord(tokens_, at) || Is(tokens_, at, "::")) {
      if (tokens_[at].text == "final") break;
      name += tokens_[at++].text;
    }
    // A specialization or a member's out-of-line definition names no new type.
    const bool names_a_type = !name.empty() && name.find("::") == std::string::npos && !Is(tokens_, at, "<");
    if (Is(tokens_, at, "<")) at = PastClosing(tokens_, at);
    // Skip the base clause or the enum's underlying type up to the body or the end.
    size_t k = at;
    while (k < tokens_.size() && !Is(tokens_, k, "{") && !Is(tokens_, k, ";")) {
      // `struct Name* pointer = ...`: an elaborated type in a declaration, not a definition.
      if (Is(tokens_, k, "=") || Is(tokens_, k, "(")) return Declarators(at, path, local);
      ++k;
    }
    if (!Is(tokens_, k, "{")) return k + 1;  // a declaration only
    if (names_a_type) Add(Qualified(path, name), "type", line);
    const size_t close = PastClosing(tokens_, k);
    if (is_enum && !scoped) {
      // An unscoped enum's enumerators are names of the scope around it.
      bool expect_name = true;
      for (size_t e = k + 1; e + 1 < close; ++e) {
        if (expect_name && IsWord(tokens_, e)) {
          Add(Qualified(path, tokens_[e].text), "enumerator", tokens_[e].line);
          expect_name = false;
        } else if (Is(tokens_, e, "(") || Is(tokens_, e, "{") || Is(tokens_, e, "[")) {
          e = PastClosing(tokens_, e) - 1;
        } else if (Is(tokens_, e, ",")) {
          expect_name = true;
        }
      }
    }
    // Declarators may follow the body: struct { ... } table[] = { ... };
    if (Is(tokens_, close, ";")) return close + 1;
    return Declarators(close, path, local);
  }

  // Reads the declarators of a declaration from its type on, noting each name when `local`; returns the
  // index past the declaration (past its `;`, or past a function's body).
  size_t Declarators(size_t at, const std::string& path, bool local) {
    std::string name;
    int line = 0;
    bool qualified = false;
    int angle = 0;
    const auto note = [&] {
      if (local && !name.empty() && !qualified) Add(Qualified(path, name), "function or variable", line);
      name.clear();
      qualified = false;
    };
    size_t words_before = 0;
    while (at < tokens_.size()) {
      const SourceToken& token = tokens_[at];
      const std::string& t = token.text;
      if (t == ";") {
        note();
        return at + 1;
      }
      if (t == "}") return at;  // a declaration cut short by its scope's end
      if (angle > 0) {
        if (t == "<") ++angle;
        if (t == ">") --angle;
        if (t == "(" || t == "[" || t == "{") {
          at = PastClosing(tokens_, at);
          continue;
        }
        ++at;
        continue;
      }
      if (t == "<" && !name.empty()) {
        ++angle;
        ++at;
        continue;
      }
      if (t == "operator") {
        name = "operator";
        line = token.line;
        ++at;
        if (Is(tokens_, at, "(") && Is(tokens_, at + 1, ")")) {
          name += "()";
          at += 2;
        }
        while (at < tokens_.size() && !Is(tokens_, at, "(")) name += tokens_[at++].text;
        ++words_before;
        continue;
      }
      if (token.kind == SourceToken::kWord) {
        if (IsSpecifier(t)) {
          ++at;
          continue;
        }
        qualified = at > 0 && Is(tokens_, at - 1, "::");
        name = t;
        line = token.line;
        ++words_before;
        ++at;
        continue;
      }
      if (t == "(") {
        // A function pointer: void (*name)(int) = ...;
        if ((Is(tokens_, at + 1, "*") || Is(tokens_, at + 1, "&")) && IsWord(tokens_, at + 2)) {
          name = tokens_[at + 2].text;
          line = tokens_[at + 2].line;
          qualified = false;
        } else if (words_before < 2) {
          // A call at namespace scope (a macro such as TEST(Suite, Name) { ... }): no declaration.
          name.clear();
        }
        at = PastClosing(tokens_, at);
        // What may follow a function's parameters before its body or its end.
        while (at < tokens_.size() && (IsWord(tokens_, at) || Is(tokens_, at, "->") || Is(tokens_, at, "::") ||
                                       Is(tokens_, at, "<") || Is(tokens_, at, ">") || Is(tokens_, at, "*") ||
                                       Is(tokens_, at, "&") || Is(tokens_, at, "(") ||
                                       (Is(tokens_, at, "[") && Is(tokens_, at + 1, "[")))) {
          if (Is(tokens_, at, "(") || Is(tokens_, at, "[")) {
            at = PastClosing(tokens_, at);
          } else {
            ++at;
          }
        }
        if (Is(tokens_, at, "{")) {
          note();
          return PastClosing(tokens_, at);
        }
        if (Is(tokens_, at, ":")) {  // a constructor's initializers: not at namespace scope, skipped
          while (at < tokens_.size() && !Is(tokens_, at, "{")) ++at;
          note();
          return PastClosing(tokens_, at);
        }
        continue;
      }
      if (t == "=") {
        // The initializer runs to the next declarator or the end.
        ++at;
        while (at < tokens_.size() && !Is(tokens_, at, ",") && !Is(tokens_, at, ";") && !Is(tokens_, at, "}")) {
          if (Is(tokens_, at, "(") || Is(tokens_, at, "[") || Is(tokens_, at, "{")) {
            at = PastClosing(tokens_, at);
          } else {
            ++at;
          }
        }
        continue;
      }
      if (t == "{" || t == "[") {
        at = PastClosing(tokens_, at);
        continue;
      }
      if (t == ",") {
        note();
        words_before = 2;  // the next declarator shares the type
        ++at;
        continue;
      }
      ++at;
    }
    note();
    return at;
  }

  const std::vector<SourceToken>& tokens_;
  std::vector<FileLocalName> names_;
  std::set<std::string> seen_;
};

}  // namespace

std::vector<FileLocalName> FileLocalNames(const std::string& source) {
  const LexedSource lexed = LexSource(source);
  return NameFinder(lexed).Run();
}
