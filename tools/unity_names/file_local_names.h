#pragma once
// The names a source file defines for itself alone, which the files after it in a unity batch (one
// translation unit of several source files) would see as their own: the functions, variables, constants
// and types its anonymous namespaces hold, its static functions and variables, its constants and the
// types it defines outside any class, and its macros. A name defined so by two files of one batch is one
// name there: a redefinition at best, at worst an overload that silently changes which function a call
// reaches. Aliases are left out: the same alias declared twice is allowed, and two different ones fail to
// compile.

#include <string>
#include <vector>

// One name a file defines for itself.
struct FileLocalName {
  std::string key;    // the name with its named namespaces ("Helper", "Terrain::kClear", "#define MAX")
  std::string kind;   // what it is: "function or variable", "type", "enumerator", "macro"
  int line = 0;       // where it is defined (the first place, for a name defined more than once)
};

// The file-local names that `source` (a .cpp file's text) defines at namespace scope, in the order of
// their first definitions, each once.
std::vector<FileLocalName> FileLocalNames(const std::string& source);
