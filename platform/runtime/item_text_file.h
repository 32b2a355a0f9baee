#pragma once
// Item-text files: read item by item (commas and line ends between items), written with quotes and commas.

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>

class AtomicSave;

// Reads an item-text file whole and hands out its items and lines in order. A fault (reading past the
// end, text where a number belongs) throws DataFileError naming the file and the item.
class ItemReader {
 public:
  // Opens the file at `path`; a missing or unreadable file throws DataFileError "<path> not found.".
  explicit ItemReader(const std::string& path);
  // A reader over text already in memory, reported under the name `path`.
  ItemReader(const std::string& path, std::string contents);

  // The next item as text: quoted text without its quotes, or unquoted text without surrounding blanks;
  // a blank line gives an empty item.
  std::string ReadText();
  // The next item as a whole number (a fraction is rounded, halves to even); blank lines before it are
  // passed over; an empty item (",,") gives 0.
  int ReadNumber();
  // The next item as a number, fraction kept; empty gives 0.
  double ReadDouble();
  // The rest of the current line as it stands (quotes and commas kept), without its line end.
  std::string ReadLine();
  // True when nothing but blanks and line ends is left (the end-of-file test).
  bool AtEnd() const;
  // The path the reader reports in its messages.
  const std::string& Path() const { return path_; }
  // The line (from 1) on which the item or line read last begins; 0 before the first.
  int LineOfLastItem() const { return item_line_; }
  // The line the next item begins, looked at without reading it: its number and how many items it
  // holds (0 at the end of the file). Blank lines before it are passed over when `number`, as a number
  // item passes them.
  struct LineAhead {
    int line = 0;   // its number, from 1
    int items = 0;  // the items on it
  };
  LineAhead PeekLine(bool number) const;

 private:
  std::string NextItem(bool number);
  [[noreturn]] void ThrowPastEnd() const;
  bool AtLineEnd() const;
  void SkipLineEnd();
  void CountLinesTo(std::size_t end);

  std::string path_;
  std::string contents_;
  std::size_t position_ = 0;
  mutable std::size_t next_content_ = std::string::npos;  // where AtEnd last found more than blanks
  int item_number_ = 0;
  bool after_comma_ = false;
  std::size_t lines_counted_to_ = 0;  // line ends before this position are counted in lines_before_
  int lines_before_ = 0;
  int item_line_ = 0;
};

// One value of a written line: text (quoted when written) or a number (written bare).
class WriteItem {
 public:
  // A text item.
  WriteItem(const std::string& text) : text_(text), quoted_(true) {}
  WriteItem(const char* text) : text_(text), quoted_(true) {}
  // A whole-number item.
  template <std::integral T>
  WriteItem(T number) : text_(std::to_string(static_cast<long long>(number))), quoted_(false) {}
  // A fractional number item.
  WriteItem(double number);
  // The item as it appears in the file.
  std::string Written() const;

 private:
  std::string text_;
  bool quoted_;
};

// Writes an item-text file. A created file is written to a temporary file beside the target and renamed
// over it on Close, so a failure loses nothing; an appended file (created when missing) gets its new
// lines at Close.
class ItemWriter {
 public:
  // How the file is opened: made new (replacing an old one on Close) or added to at its end.
  enum class Mode { Create, Append };
  // Starts writing to `path`; a file that cannot be made throws DataFileError now. What is written
  // reaches the disk at Close.
  explicit ItemWriter(const std::string& path, Mode mode = Mode::Create);
  // Closes the file as Close does; when leaving through an exception the old file is kept untouched.
  ~ItemWriter();
  ItemWriter(const ItemWriter&) = delete;
  ItemWriter& operator=(const ItemWriter&) = delete;

  // Writes items: text quoted, numbers bare, commas between, CR LF after them.
  void Write(std::initializer_list<WriteItem> items);
  // Writes raw text followed by CR LF.
  void WriteLine(const std::string& text);
  // Writes raw text followed by a CR alone.
  void WriteLineWithCr(const std::string& text);
  // Writes raw text with no line end.
  void WriteRaw(const std::string& text);
  // Puts what was written on the disk; a failure throws DataFileError naming the file. Idempotent.
  void Close();
  // The path written to.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  Mode mode_;
  std::unique_ptr<AtomicSave> save_;
  std::string pending_;
  bool closed_ = false;
  int exceptions_at_open_ = 0;
};
