#pragma once
// Reading a hand-made reference file item by item, with the checks every reference reader needs:
// each value must fit the table it goes into, and a fault names the file and the item.

#include <cstdint>
#include <string>

#include "platform/runtime/item_text_file.h"

// An item reader that counts the items it hands out, so that a fault can say where it lies. A reader
// of a file laid out in lines can also hold each line to the items it is to have, so that a line short
// or long by an item is told by its number instead of being read askew.
class ReferenceReader {
 public:
  // Opens the file at `path`; a missing file throws DataFileError "<path> not found.".
  explicit ReferenceReader(const std::string& path);

  // Reads an item whose text is free and not kept.
  void SkipLabel();
  // Reads an item as text.
  std::string Text();
  // Reads a number item 0..255 (a byte table's element); anything else is a fault of the file.
  uint8_t Byte(const std::string& what);
  // Reads a number item that fits 16 bits.
  int16_t Int16(const std::string& what);
  // Reads a number item within low..high.
  int Number(const std::string& what, int low, int high);
  // Reads a number item with its fraction (a decimal such as a production factor).
  double Real(const std::string& what);
  // Reads an item as its leading number (0 when it holds none), kept within 16 bits.
  int16_t LeadingNumber();
  // True when nothing but blanks and line ends is left.
  bool AtEnd() const { return reader_.AtEnd(); }
  // Number of items read so far.
  int ItemsRead() const { return items_read_; }
  // Checks the line the next reads take before any of it is read: it must hold `items` items, else the
  // file is refused naming the line and `what` ("unit 3's line"). `number` when its first item is a
  // number (blank lines before it are passed over). Once called, every fault also names its line.
  void BeginLine(int items, const std::string& what, bool number = false);
  // The line (from 1) on which the item read last begins.
  int Line() const { return reader_.LineOfLastItem(); }
  // The file's path.
  const std::string& Path() const { return reader_.Path(); }
  // Throws DataFileError naming the file, the item just read (and its line, once lines are checked)
  // and `fault`.
  [[noreturn]] void Fail(const std::string& fault) const;

 private:
  // The next item as a number, a fault of the runtime's naming the item's line once lines are checked.
  double ReadDouble();

  ItemReader reader_;
  int items_read_ = 0;
  bool lines_checked_ = false;
};
