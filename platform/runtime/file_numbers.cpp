#include "platform/runtime/file_numbers.h"

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/item_text_file.h"

namespace {

using OpenFile = std::variant<std::unique_ptr<ItemReader>, std::unique_ptr<ItemWriter>, std::unique_ptr<BinaryFile>>;

std::map<int, OpenFile>& OpenFiles() {
  static std::map<int, OpenFile> files;
  return files;
}

// Opening a number that is in use closes the old file first, so nothing is left dangling.
void Install(int number, OpenFile file) {
  CloseFile(number);
  OpenFiles().emplace(number, std::move(file));
}

template <typename File>
File& Find(int number, const char* access) {
  const auto it = OpenFiles().find(number);
  if (it != OpenFiles().end()) {
    if (auto* file = std::get_if<std::unique_ptr<File>>(&it->second)) return **file;
  }
  throw std::logic_error("file number " + std::to_string(number) + " is not open for " + access);
}

}  // namespace

void OpenFileForInput(int number, const std::string& path) { Install(number, std::make_unique<ItemReader>(path)); }

void OpenFileForOutput(int number, const std::string& path) {
  Install(number, std::make_unique<ItemWriter>(path, ItemWriter::Mode::Create));
}

void OpenFileForAppend(int number, const std::string& path) {
  Install(number, std::make_unique<ItemWriter>(path, ItemWriter::Mode::Append));
}

void OpenFileForBinary(int number, const std::string& path) { Install(number, std::make_unique<BinaryFile>(path)); }

ItemReader& InputFileNumber(int number) { return Find<ItemReader>(number, "input"); }

ItemWriter& OutputFileNumber(int number) { return Find<ItemWriter>(number, "output"); }

BinaryFile& BinaryFileNumber(int number) { return Find<BinaryFile>(number, "binary access"); }

bool IsFileNumberOpen(int number) { return OpenFiles().count(number) > 0; }

void CloseFile(int number) {
  const auto it = OpenFiles().find(number);
  if (it == OpenFiles().end()) return;
  OpenFile file = std::move(it->second);
  OpenFiles().erase(it);
  // A written file reaches the disk here; a failure is reported after the number is already free.
  if (auto* writer = std::get_if<std::unique_ptr<ItemWriter>>(&file)) (*writer)->Close();
}

void CloseAllFiles() {
  // Every file is closed even when one of them fails; the first failure is reported afterwards.
  std::exception_ptr first_failure;
  while (!OpenFiles().empty()) {
    try {
      CloseFile(OpenFiles().begin()->first);
    } catch (...) {
      if (!first_failure) first_failure = std::current_exception();
    }
  }
  if (first_failure) std::rethrow_exception(first_failure);
}
