/*
 * Mirrors one folder tree into another entry by entry, stopping at the first failure and returning
 * it as text.
 */
#include "demo/reference_tables.h"

#include <filesystem>
#include <system_error>

std::string CopyReferenceTables(const std::string& sources, const std::string& target) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(sources) / "reference";
  std::error_code error;
  if (!fs::is_directory(from, error)) return from.string() + " not found.";
  for (const auto& entry : fs::recursive_directory_iterator(from, error)) {
    const fs::path to = fs::path(target) / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(to, error);
    } else {
      // copy_file creates no folders, so the parent must exist before the copy.
      fs::create_directories(to.parent_path(), error);
      fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing, error);
    }
    if (error) return to.string() + ": " + error.message();
  }
  // When the walk cannot be opened the loop has no entries, and the error it left is reported
  // here.
  return error ? from.string() + ": " + error.message() : std::string();
}
