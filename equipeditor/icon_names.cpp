#include "equipeditor/icon_names.h"

#include <algorithm>

#include "platform/forms/message_box.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"

IconNames icon_names;

std::string IconNameSlot(const std::string& name) {
  return (name + std::string(kIconNameLength, ' ')).substr(0, kIconNameLength);
}

IconNames::IconNames() = default;
IconNames::~IconNames() = default;

bool IconNames::Open(const std::string& path) {
  Close();
  try {
    auto file = std::make_unique<BinaryFile>(path);
    const std::string bytes = file->GetBytes(1, file->Length());
    // A trailing part of a slot is a slot whose end was never written: it reads padded with blanks.
    for (size_t at = 0; at < bytes.size(); at += kIconNameLength) names_.push_back(IconNameSlot(bytes.substr(at, kIconNameLength)));
    file_ = std::move(file);
    path_ = path;
  } catch (const DataFileError& error) {
    names_.clear();
    MsgBox(std::string(error.what()) + "\r(icon names are not shown or stored)");
    return false;
  }
  return true;
}

void IconNames::Close() {
  file_.reset();
  path_.clear();
  names_.clear();
}

bool IconNames::IsOpen() const { return file_ != nullptr; }

std::string IconNames::Name(long long n) const {
  if (n < 0 || n >= static_cast<long long>(names_.size())) return std::string(kIconNameLength, ' ');
  return names_[static_cast<size_t>(n)];
}

void IconNames::Rename(long long n, const std::string& name) {
  if (!file_ || n < 0) return;
  // Slots between the file's last whole slot and n are written too (blank, or a cut-short slot
  // completed with blanks), so the file never holds bytes that are not part of a name.
  std::string bytes;
  const long long first = std::min<long long>(n, file_->Length() / kIconNameLength);
  for (long long k = first; k < n; ++k) bytes += Name(k);
  bytes += IconNameSlot(name);
  try {
    // Positions are wide: slot 1639 and beyond lie past 32767 bytes.
    file_->PutBytes(first * kIconNameLength + 1, bytes);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return;
  }
  if (names_.size() <= static_cast<size_t>(n)) names_.resize(static_cast<size_t>(n) + 1, std::string(kIconNameLength, ' '));
  names_[static_cast<size_t>(n)] = IconNameSlot(name);
}
