#pragma once
// The names file of the icon sheet, "icons.str" beside the e-file: 20 blank-padded characters a cell,
// slot n at byte 20 x n, no header. The editor keeps it open (and in memory, for the picker's hover
// caption) from the first sheet load on; renaming writes the slot at once.

#include <memory>
#include <string>
#include <vector>

class BinaryFile;

// Characters of a cell's name.
inline constexpr int kIconNameLength = 20;

class IconNames {
 public:
  IconNames();
  ~IconNames();
  // Opens the names file at `path` (created empty when missing), closing the one open before. A file
  // that cannot be opened is reported by name and leaves none open; false then.
  bool Open(const std::string& path);
  // Closes the names file.
  void Close();
  // True while a names file is open.
  bool IsOpen() const;
  // The path of the open names file ("" when none is).
  const std::string& Path() const { return path_; }
  // The 20-character name of cell n as the file holds it; 20 blanks beyond its end or with none open.
  std::string Name(long long n) const;
  // Writes `name`, blank-filled or cut to 20 characters, as cell n's name; slots between the file's end
  // and n become blank names. Nothing happens with no file open; a write the disk refuses is reported.
  void Rename(long long n, const std::string& name);

 private:
  std::string path_;
  std::unique_ptr<BinaryFile> file_;
  std::vector<std::string> names_;  // slot n, as the file holds it
};

// The icon names file of the open e-file's folder.
extern IconNames icon_names;
// A name blank-filled or cut to the 20 characters of a slot.
std::string IconNameSlot(const std::string& name);
