#include "platform/runtime/item_text_file.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEndChar(char c) { return c == '\r' || c == '\n'; }

}  // namespace

ItemReader::ItemReader(const std::string& path) : ItemReader(path, ReadWholeFile(path)) {}

ItemReader::ItemReader(const std::string& path, std::string contents) : path_(path), contents_(std::move(contents)) {}

bool ItemReader::AtLineEnd() const { return position_ < contents_.size() && IsLineEndChar(contents_[position_]); }

void ItemReader::SkipLineEnd() {
  // CR LF, CR alone, or LF alone (files made on other systems).
  if (position_ < contents_.size() && contents_[position_] == '\r') ++position_;
  if (position_ < contents_.size() && contents_[position_] == '\n') ++position_;
}

bool ItemReader::AtEnd() const {
  if (after_comma_) return false;  // a comma promises one more item, if only an empty one
  // The first character that is more than a blank or a line end is remembered, and looked for again only
  // once the reading has passed it: a long run of blank lines is then crossed once, not once per line,
  // which would make reading it take the square of its length.
  if (next_content_ == std::string::npos || next_content_ < position_) {
    next_content_ = position_;
    // A trailing end-of-file mark of old editors counts as nothing.
    while (next_content_ < contents_.size() &&
           (IsBlank(contents_[next_content_]) || IsLineEndChar(contents_[next_content_]) || contents_[next_content_] == '\x1A'))
      ++next_content_;
  }
  return next_content_ >= contents_.size();
}

void ItemReader::CountLinesTo(std::size_t end) {
  // CR LF, CR alone and LF alone each end one line, as SkipLineEnd takes them.
  for (; lines_counted_to_ < end && lines_counted_to_ < contents_.size(); ++lines_counted_to_) {
    const char c = contents_[lines_counted_to_];
    if (c == '\r' || (c == '\n' && (lines_counted_to_ == 0 || contents_[lines_counted_to_ - 1] != '\r'))) {
      ++lines_before_;
    }
  }
  item_line_ = lines_before_ + 1;
}

ItemReader::LineAhead ItemReader::PeekLine(bool number) const {
  // The scan follows NextItem: blanks before an item, a quoted item up to its closing quote, then
  // everything up to the comma or line end that ends the item.
  std::size_t p = position_;
  for (;;) {
    while (p < contents_.size() && IsBlank(contents_[p])) ++p;
    if (!number || after_comma_ || p >= contents_.size() || !IsLineEndChar(contents_[p])) break;
    if (contents_[p] == '\r') ++p;
    if (p < contents_.size() && contents_[p] == '\n') ++p;
  }
  LineAhead ahead;
  ahead.line = lines_before_ + 1;
  for (std::size_t c = lines_counted_to_; c < p && c < contents_.size(); ++c)
    if (contents_[c] == '\r' || (contents_[c] == '\n' && (c == 0 || contents_[c - 1] != '\r'))) ++ahead.line;
  if (AtEnd()) return ahead;
  for (ahead.items = 1;; ++ahead.items) {
    while (p < contents_.size() && IsBlank(contents_[p])) ++p;
    if (p < contents_.size() && contents_[p] == '"') {
      const std::size_t close = contents_.find('"', p + 1);
      p = close == std::string::npos ? contents_.size() : close + 1;
    }
    while (p < contents_.size() && contents_[p] != ',' && !IsLineEndChar(contents_[p])) ++p;
    if (p >= contents_.size() || contents_[p] != ',') break;
    ++p;
  }
  return ahead;
}

void ItemReader::ThrowPastEnd() const {
  throw DataFileError(path_, "ends before item " + std::to_string(item_number_));
}

std::string ItemReader::NextItem(bool number) {
  ++item_number_;
  if (AtEnd()) ThrowPastEnd();
  // A number passes over blank lines; a text item on a blank line is empty, so names stay in step with
  // the lines that hold them. After a comma, an item at the line end is empty either way.
  for (;;) {
    while (position_ < contents_.size() && IsBlank(contents_[position_])) ++position_;
    if (!number || after_comma_ || !AtLineEnd()) break;
    SkipLineEnd();
  }
  after_comma_ = false;
  CountLinesTo(position_);

  std::string item;
  if (position_ < contents_.size() && contents_[position_] == '"') {
    const std::size_t close = contents_.find('"', position_ + 1);
    const std::size_t stop = close == std::string::npos ? contents_.size() : close;
    item = contents_.substr(position_ + 1, stop - position_ - 1);
    position_ = close == std::string::npos ? stop : close + 1;
    // Whatever stands between the closing quote and the delimiter is not part of the item.
    while (position_ < contents_.size() && contents_[position_] != ',' && !IsLineEndChar(contents_[position_])) {
      ++position_;
    }
  } else {
    const std::size_t start = position_;
    while (position_ < contents_.size() && contents_[position_] != ',' && !IsLineEndChar(contents_[position_])) {
      ++position_;
    }
    item = contents_.substr(start, position_ - start);
    while (!item.empty() && (IsBlank(item.back()) || item.back() == '\x1A')) item.pop_back();
  }
  if (position_ < contents_.size() && contents_[position_] == ',') {
    ++position_;
    after_comma_ = true;
  } else {
    SkipLineEnd();
  }
  return item;
}

std::string ItemReader::ReadText() { return NextItem(false); }

double ItemReader::ReadDouble() {
  std::string item = NextItem(true);
  // Blanks around a quoted number are cut in one step each: a long run of them stays linear to read.
  const std::size_t first = item.find_first_not_of(" \t");
  std::string number = first == std::string::npos ? std::string() : item.substr(first);
  while (!number.empty() && IsBlank(number.back())) number.pop_back();
  if (number.empty()) return 0.0;
  if (!IsNumberText(number)) {
    throw DataFileError(path_, "item " + std::to_string(item_number_) + " is \"" + item + "\" where a number belongs");
  }
  const double value = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(value)) {
    throw DataFileError(path_, "item " + std::to_string(item_number_) + " is \"" + item + "\", a number out of range");
  }
  return value;
}

int ItemReader::ReadNumber() {
  const double value = ReadDouble();
  const long long whole = RoundHalfEven(value);
  if (whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min()) {
    throw DataFileError(
        path_, "item " + std::to_string(item_number_) + " is " + PlainNumber(value) + ", a number out of range");
  }
  return static_cast<int>(whole);
}

std::string ItemReader::ReadLine() {
  ++item_number_;
  after_comma_ = false;
  if (position_ >= contents_.size()) ThrowPastEnd();
  CountLinesTo(position_);
  const std::size_t start = position_;
  while (position_ < contents_.size() && !IsLineEndChar(contents_[position_])) ++position_;
  std::string line = contents_.substr(start, position_ - start);
  SkipLineEnd();
  return line;
}

WriteItem::WriteItem(double number) : text_(PlainNumber(number)), quoted_(false) {}

std::string WriteItem::Written() const { return quoted_ ? "\"" + text_ + "\"" : text_; }

ItemWriter::ItemWriter(const std::string& path, Mode mode)
    : path_(path), mode_(mode), exceptions_at_open_(std::uncaught_exceptions()) {
  if (mode_ == Mode::Create) {
    save_ = std::make_unique<AtomicSave>(path_);
  } else {
    AppendToFile(path_, "");
  }
}

ItemWriter::~ItemWriter() {
  // Leaving through an exception drops the temporary file with the save, so the old file stays.
  if (closed_ || std::uncaught_exceptions() > exceptions_at_open_) return;
  try {
    Close();
  } catch (const std::exception&) {
    // A destructor cannot report; the old file is untouched because the save never replaced it.
  }
}

void ItemWriter::Write(std::initializer_list<WriteItem> items) {
  bool first = true;
  for (const WriteItem& item : items) {
    if (!first) pending_ += ',';
    pending_ += item.Written();
    first = false;
  }
  pending_ += "\r\n";
}

void ItemWriter::WriteLine(const std::string& text) { pending_ += text + "\r\n"; }

void ItemWriter::WriteLineWithCr(const std::string& text) { pending_ += text + "\r"; }

void ItemWriter::WriteRaw(const std::string& text) { pending_ += text; }

void ItemWriter::Close() {
  if (closed_) return;
  closed_ = true;
  if (mode_ == Mode::Create) {
    save_->WriteAndCommit(pending_);
  } else {
    AppendToFile(path_, pending_);
  }
  pending_.clear();
}
