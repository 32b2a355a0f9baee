#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/draw/surface.h"
#include "platform/forms/message_box.h"
#include "tests/equipeditor/editor_folder.h"
#include "tests/support/bitmap_file_bytes.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace std::string_literals;

// Three plain records whose fields tell them apart, on foot (move mode 3 uses no fuel, so a save
// gives them none).
const std::vector<PairRecord> kStoreRecords = {
    {"Alpha", {{0, 9}, {1, 0}, {16, 3}, {17, 3}}},
    {"Bravo", {{1, 1}, {16, 3}, {17, 6}, {75, -1}}},
    {"Charlie", {{1, 2}, {16, 3}, {17, 8}, {22, 32767}, {23, -32768}}},
};

// The colour of pixel (x, y) of the pictures below: varied, so that their writers' files grow unevenly
// with their width.
int32_t PatternColour(int x, int y) { return RGB((x * 37) % 256, (y * 91 + x) % 256, (x * x + y) % 256); }

// A picture as `save` writes it at a path for a picture `width` pixels wide and 5 high, of the first
// width from 1 on whose file is whole e-file records long; it loads as the picture it is. "" when none
// up to 600 pixels is.
std::string WholeRecordsPicture(const std::function<bool(int width, const std::string& path)>& save) {
  TemporaryFolder folder;
  for (int width = 1; width <= 600; ++width) {
    const std::string path = folder / ("picture" + std::to_string(width));
    Surface loaded;
    if (!save(width, path) || !loaded.Load(path) || loaded.Width() != width) return "";
    if (const std::string bytes = folder.Read("picture" + std::to_string(width)); bytes.size() % 152 == 0) return bytes;
  }
  return "";
}

// The pattern picture `width` x 5 as the drawing layer writes it through `save`.
std::function<bool(int, const std::string&)> Drawn(std::function<bool(const Surface&, const std::string&)> save) {
  return [save](int width, const std::string& path) {
    Surface picture(width, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < width; ++x) picture.SetPixel(x, y, PatternColour(x, y));
    return save(picture, path);
  };
}

// The pattern picture written as a PNG.
bool SavePatternPng(int width, const std::string& path) {
  Screenshot picture{width, 5, {}};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < width; ++x) picture.pixels.push_back(PatternColour(x, y));
  return picture.SavePng(path);
}

// A bitmap whose pixels start past a gap after its headers that makes it whole e-file records long
// (every bitmap with the common header is 2 bytes past whole words): its offset and size fields say so,
// as a writer that aligns its pixels writes them.
std::string WholeRecordsBitmap() {
  std::string bytes = BmpFileText(24, {}, {{0x0000FF, 0x00FF00, 0xFF0000}, {0x000000, 0xFFFFFF, 0x808080}});
  const size_t gap = (152 - bytes.size() % 152) % 152;
  bytes.insert(54, gap, '\0');
  auto put32 = [&bytes](size_t at, size_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put32(2, bytes.size());
  put32(10, 54 + gap);
  return bytes;
}

}  // namespace

// The record count is the whole 152-byte records the file holds: a trailing part stays in the file
// untouched, and an empty or new file has no record at all. A file that ends inside a record was cut
// short, and the person is told so, with where it ends and what is shown.
TEST(EquipmentStore, OpensFilesOfEveryLength) {
  const struct {
    const char* what;
    std::string efile;
    int last;
    const char* told;  // after the file's path, or nothing
  } cases[] = {
      {"empty", "", -1, nullptr},
      {"one record and a part", EfileBytes({{"A", {{1, 4}}}}) + std::string(148, '\x05'), 0,
       ": the file ends 148 bytes into record 1 (a record is 152 bytes), so it was cut short. Record 0 is shown; a "
       "record added is written over the part of record 1."},
      {"a part of a record", std::string(100, '\x05'), -1,
       ": the file ends 100 bytes into record 0 (a record is 152 bytes), so it was cut short. No record is shown; a "
       "record added is written over the part of record 0."},
      {"three records and a part", EfileBytes(kStoreRecords) + std::string(2, '\0'), 2,
       ": the file ends 2 bytes into record 3 (a record is 152 bytes), so it was cut short. Records 0 to 2 are "
       "shown; a record added is written over the part of record 3."},
      {"three records", EfileBytes(kStoreRecords), 2, nullptr},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    const std::string path = folder.WritePair("equipment/test", c.efile, NamesBytes(kStoreRecords));
    Form1->open_eqp();
    EXPECT_EQ(MessageBoxTexts(), c.told ? std::vector<std::string>{path + c.told} : std::vector<std::string>{})
        << c.what;
    EXPECT_EQ(last_record, c.last) << c.what;
    EXPECT_EQ(Form4->List1->ListCount(), c.last + 1) << c.what;
    EXPECT_EQ(Form1->Caption(), path) << c.what;
    EXPECT_EQ(folder.Read("equipment/test.eqp"), c.efile) << c.what << ": opening changes nothing";
    EXPECT_EQ(folder.Read("equipment/test.txt"), NamesBytes(kStoreRecords)) << c.what;
    EXPECT_TRUE(Form1->Command1->Enabled()) << c.what << ": the record buttons work once a file is open";
  }
}

// A file that is not an e-file, whatever its name, is refused by its content before anything is read
// from it, written into it or made beside it, and the message names the file and what it is: a picture,
// a text, a foreign equipment file of any unit count (its head counts its units of 50 bytes; three
// units are 152 bytes, the length of one e-file record, and 79 units that of 26), a converted foreign
// text (head 0xBF 0x01, then 80 bytes a unit). A GIF, JPEG or PNG is told by its head, and where its
// length is also whole records by more: real pictures of each kind of that length are refused, while
// e-files whose first bytes hold a picture's head and some of what follows it, but not all, open (a
// PNG's header chunk is 13 bytes long, not one more or less; bitmaps: the test below). What may be an
// e-file opens: nothing, whole records, records and a part of one, whatever its first bytes: a first
// field that counts the units of a foreign file of the same length (its names are no text), or first
// bytes that begin a JPEG head but one.
TEST(EquipmentStore, AFileThatIsNotAnEfileIsRefusedByName) {
  auto units = [](int count, int size) {
    std::string bytes;
    for (int k = 0; k < count; ++k) bytes += Slot("Unit " + std::to_string(k)) + std::string(size - 20, '\x03');
    return bytes;
  };
  auto foreign = [&units](int count) { return Int16Bytes(count) + units(count, 50); };
  // An e-file of `count` plain records (classes, move modes, rates and prices) whose record 0 has
  // `first` in field 0, which the editor never reads.
  auto efile = [](int count, int first) {
    std::vector<PairRecord> records;
    for (int k = 0; k < count; ++k)
      records.push_back({"", {{0, k == 0 ? first : 0}, {1, k % 5}, {16, 3}, {17, 4}, {22, 100 + k}}});
    return EfileBytes(records);
  };
  const std::vector<uint8_t> bmp = BmpBytes(24, {}, {{0x0000FF, 0x00FF00}, {0xFF0000, 0x000000}});
  const std::string picture(bmp.begin(), bmp.end());
  // A record whose first three bytes are these: field 0's two, then the low byte of field 1.
  auto first_bytes = [](int field0, int field1) { return EfileBytes({{"", {{0, field0}, {1, field1}}}}); };
  // A record that begins with these bytes, zeros after them.
  auto record_of = [](std::string head) { return head.append(152 - head.size(), '\0'); };
  auto int32 = [](int value) { return Int16Bytes(value & 0xFFFF) + Int16Bytes(value >> 16); };
  const std::string gif = WholeRecordsPicture(Drawn([](const Surface& picture, const std::string& path) { return picture.SaveGif(path); }));
  const std::string jpeg = WholeRecordsPicture(Drawn([](const Surface& picture, const std::string& path) { return picture.SaveJpg(path); }));
  const std::string png = WholeRecordsPicture(SavePatternPng);
  ASSERT_FALSE(gif.empty() || jpeg.empty() || png.empty()) << "a picture of whole records for each kind";
  // A JPEG's start, then a segment of its metadata (16 bytes with its length) and the start of a scan.
  const std::string jpeg_segments = "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"s;
  const std::string scan = "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00"s;
  // A JPEG's frame header: 8 bits, 1 x 1 pixels, one component.
  const std::string frame = "\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00"s;
  // A GIF's screen of 2 x 2 pixels with no colour table, then an image of 2 x 2 at 0, 0.
  const std::string gif_image = "GIF89a\x02\x00\x02\x00\x00\x00\x00\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00"s;
  const std::string png_signature = "\x89PNG\r\n\x1A\n"s;
  const struct {
    const char* what;
    std::string bytes;
    const char* refusal;  // what the message says of the file; nullptr when it opens
    int last;
  } cases[] = {
      {"a picture", picture, "a picture (BMP), not an equipment file", -1},
      {"a JPEG picture", "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00"s + std::string(140, '\x00'), "a picture (JPEG), not an", -1},
      {"a GIF of whole records", gif, "a picture (GIF), not an equipment file", -1},
      {"a JPEG of whole records", jpeg, "a picture (JPEG), not an equipment file", -1},
      {"a PNG of whole records", png, "a picture (PNG), not an equipment file", -1},
      {"a GIF's head before a part of a record", "GIF87a"s + std::string(150, '\x01'), "a picture (GIF), not an", -1},
      {"a PNG's head before a part of a record", png_signature + std::string(150, '\x01'), "a picture (PNG), not an", -1},
      {"a text", "Move modes\r\n8\r\n0,Tracked,1\r\n", "a text, not an equipment file", -1},
      {"a foreign file of one unit", foreign(1), "a foreign equipment file of 1 unit (", -1},
      {"a foreign file of two units", foreign(2), "a foreign equipment file of 2 units (", -1},
      {"a foreign file of three units", foreign(3), "a foreign equipment file of 3 units (", -1},
      {"a foreign file of eleven units", foreign(11), "a foreign equipment file of 11 units (", -1},
      {"a foreign file of 79 units", foreign(79), "a foreign equipment file of 79 units (", -1},
      {"a foreign file of no unit", std::string(2, '\0'), "a foreign equipment file of 0 units (", -1},
      {"a converted text of two units", "\xBF\x01"s + units(2, 80), "a converted foreign text of 2 units (", -1},
      {"empty", "", nullptr, -1},
      {"two records", EfileBytes(kStoreRecords).substr(0, 304), nullptr, 1},
      {"the converted units without their head", "\x00\x00"s + units(2, 80), nullptr, 0},
      {"the converted head before a part of a unit", "\xBF\x01"s + units(2, 80) + "\x03", nullptr, 0},
      {"three foreign units under another head", "\x04\x00"s + units(3, 50), nullptr, 0},
      {"one record whose field 0 is 3", efile(1, 3), nullptr, 0},
      {"26 records whose first field 0 is 79", efile(26, 79), nullptr, 25},
      {"a record beginning FF D8 05", first_bytes(0xD8FF, 0x05), nullptr, 0},
      {"a record beginning FF 00 FF", first_bytes(0x00FF, 0xFF), nullptr, 0},
      {"a record beginning 00 D8 FF", first_bytes(0xD800, 0xFF), nullptr, 0},
      {"a GIF's head, then an image of a code size no GIF has", record_of(gif_image + "\x0C\x01\x00\x00"), nullptr, 0},
      {"a GIF's head, then an image whose data runs past the end", record_of(gif_image + "\x02\xFF"), nullptr, 0},
      {"a JPEG's segments up to a scan, no frame header among them", record_of(jpeg_segments + scan), nullptr, 0},
      {"a JPEG's segments and frame header, a scan past the end", record_of(jpeg_segments + frame + "\xFF\xDA\x00\xFF"), nullptr, 0},
      {"the PNG signature, then a 13-byte chunk that is no header", record_of(png_signature + int32(0x0D000000) + "IHDX"), nullptr, 0},
      {"the PNG signature, then a header chunk of 12 bytes", record_of(png_signature + int32(0x0C000000) + "IHDR"), nullptr, 0},
      {"the PNG signature, then a header chunk of 14 bytes", record_of(png_signature + int32(0x0E000000) + "IHDR"), nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EditorFolder folder;
    efile_path = folder.Write("equipment/other.eqp", c.bytes);
    const auto before = folder.Snapshot();
    Form1->open_eqp();
    EXPECT_EQ(last_record, c.last);
    EXPECT_EQ(EquipmentPairOpen(), c.refusal == nullptr);
    EXPECT_EQ(Form1->Command1->Enabled(), c.refusal == nullptr);
    if (c.refusal == nullptr) {
      // Opened; one that ends inside a record is only told it was cut short.
      for (const std::string& message : Messages())
        EXPECT_NE(message.find(", so it was cut short."), std::string::npos) << message;
      continue;
    }
    EXPECT_EQ(folder.Snapshot(), before) << "nothing written into it or beside it";
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(efile_path + ": " + c.refusal, 0), 0u) << Messages()[0];
    EXPECT_EQ(Form4->List1->ListCount(), 0);
  }
}

// A bitmap is told by what every bitmap holds, at any length and whatever its size field says (writers
// may leave 0 there, and a bitmap padded or cut keeps the length it was written with): an info header of
// a size that writers use, one plane, a bitmap's bit count, and its pixels starting past the headers and
// inside the file, or a start of 0, which writers may leave too. Bitmaps of whole records with each
// header size and a size field that is the length, 0, one more or less, or another value are refused, as
// are bitmaps of each header size and each bit count with their pixels' start given or 0, bitmaps as a
// writer writes them of 1, 8, 24 and 32 bits, the demo's flag picture padded to whole records and bitmaps
// cut short; what misses one of those marks by the least opens, and so do e-files whose field 0 reads
// "BM", whole or cut (only told they were cut short).
TEST(EquipmentStore, ABitmapIsToldByItsHeadersWhateverItsSizeField) {
  auto int16 = [](int64_t value) { return Int16Bytes(static_cast<int>(value & 0xFFFF)); };
  auto int32 = [&int16](int64_t value) { return int16(value) + int16(value >> 16); };
  // A bitmap of 2 x 2 pixels of 24 bits whose info header is `info` bytes long (the old core header of 12
  // keeps its sizes in 16 bits): the file header, the info header, then its pixels, padded with zeros to
  // whole records, or to `length` bytes. Its size field is `size_field` of the length; its planes, bit
  // count and pixel offset (by default right after the headers) may be given otherwise.
  struct Bitmap {
    uint32_t info = 40;
    std::function<int64_t(int64_t)> size_field = [](int64_t length) { return length; };
    int planes = 1, bits = 24;
    std::function<int64_t(int64_t header_end, int64_t length)> pixels = [](int64_t header_end, int64_t) { return header_end; };
    int64_t length = 0;
  };
  auto bitmap = [&int16, &int32](const Bitmap& b) {
    const bool core = b.info == 12;
    std::string info = int32(b.info) + (core ? int16(2) + int16(2) : int32(2) + int32(2)) + int16(b.planes) + int16(b.bits);
    info.resize(b.info, '\0');
    std::string pixels(16, '\x5A');
    const int64_t header_end = 14 + int64_t{b.info};
    int64_t length = b.length > 0 ? b.length : (header_end + 16 + 151) / 152 * 152;
    std::string bytes = "BM" + int32(b.size_field(length)) + int32(0) + int32(b.pixels(header_end, length)) + info + pixels;
    bytes.resize(static_cast<size_t>(length), '\0');
    return bytes;
  };
  std::string flag = FileText(DemoFolder() + "/flags/Alvora.bmp");
  ASSERT_EQ(flag.substr(0, 2), "BM");
  const int64_t flag_length = static_cast<int64_t>(flag.size());
  flag.resize(static_cast<size_t>((flag_length + 151) / 152 * 152), '\0');
  // E-files of plain records whose field 0 in record 0 reads "BM", whole and cut to two records and a byte.
  std::vector<PairRecord> records;
  for (int k = 0; k < 3; ++k) records.push_back({"", {{0, k == 0 ? 0x4D42 : 0}, {1, k}, {16, 3}, {17, 4}, {22, 100 + k}}});
  const std::string efile = EfileBytes(records);

  struct Case {
    std::string what;
    std::string bytes;
    bool refused;
  };
  std::vector<Case> cases;
  const std::pair<const char*, std::function<int64_t(int64_t)>> size_fields[] = {
      {"the length", [](int64_t length) { return length; }},
      {"0", [](int64_t) { return 0; }},
      {"one more than the length", [](int64_t length) { return length + 1; }},
      {"one less than the length", [](int64_t length) { return length - 1; }},
      {"another value", [](int64_t) { return 70000; }},
  };
  for (const uint32_t info : {12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u}) {
    for (const auto& [said, size_field] : size_fields) {
      Bitmap b;
      b.info = info;
      b.size_field = size_field;
      cases.push_back({"a bitmap of whole records, a header of " + std::to_string(info) + " bytes, its size field " + said,
                       bitmap(b), true});
    }
  }
  const std::pair<const char*, std::function<int64_t(int64_t, int64_t)>> starts[] = {
      {"right after its headers", [](int64_t header_end, int64_t) { return header_end; }},
      {"0", [](int64_t, int64_t) { return 0; }},
  };
  for (const uint32_t info : {12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u}) {
    for (const int bits : {1, 4, 8, 16, 24, 32}) {
      for (const auto& [start, pixels] : starts) {
        Bitmap b;
        b.info = info;
        b.bits = bits;
        b.pixels = pixels;
        cases.push_back({"a bitmap of " + std::to_string(bits) + " bits, a header of " + std::to_string(info) +
                             " bytes, the start of its pixels " + start,
                         bitmap(b), true});
      }
    }
  }
  const std::vector<std::vector<int>> pattern = {{0x0000FF, 0x00FF00, 0xFF0000}, {0x000000, 0xFFFFFF, 0x808080}};
  const std::vector<std::vector<int>> indexes = {{0, 1, 1}, {1, 0, 1}};
  for (const auto& [bits, written] : {std::pair{1, BmpFileText(1, {0x000000, 0xFFFFFF}, indexes)},
                                      std::pair{8, BmpFileText(8, {0x000000, 0xFFFFFF}, indexes)},
                                      std::pair{24, BmpFileText(24, {}, pattern)}, std::pair{32, BmpFileText(32, {}, pattern)}}) {
    cases.push_back({"a bitmap of " + std::to_string(bits) + " bits as a writer writes it", written, true});
    std::string no_start = written;
    no_start.replace(10, 4, int32(0));
    cases.push_back({"a bitmap of " + std::to_string(bits) + " bits whose writer left the start of its pixels 0",
                     no_start, true});
  }
  Bitmap b;
  cases.push_back({"a bitmap whose writer aligns its pixels to whole records", WholeRecordsBitmap(), true});
  cases.push_back({"the demo's flag picture padded to whole records", flag, true});
  b.size_field = [](int64_t) { return 0; };
  b.length = 14 + 40 + 16 + 152;
  cases.push_back({"a bitmap longer than a record and not whole records, its size field 0", bitmap(b), true});
  b = Bitmap{};
  b.length = 14 + 40 + 10;
  cases.push_back({"a bitmap cut inside its pixels, its size field the length it had", bitmap(b), true});
  b = Bitmap{};
  b.pixels = [](int64_t, int64_t length) { return length - 1; };
  cases.push_back({"a bitmap whose pixels start at its last byte", bitmap(b), true});
  b = Bitmap{};
  b.info = 41;
  cases.push_back({"a header of 41 bytes", bitmap(b), false});
  for (const int planes : {0, 2}) {
    b = Bitmap{};
    b.planes = planes;
    cases.push_back({std::to_string(planes) + " planes", bitmap(b), false});
  }
  for (const int bits : {0, 23}) {
    b = Bitmap{};
    b.bits = bits;
    cases.push_back({std::to_string(bits) + " bits a pixel", bitmap(b), false});
  }
  b = Bitmap{};
  b.pixels = [](int64_t, int64_t length) { return length; };
  cases.push_back({"pixels that start at the end", bitmap(b), false});
  b = Bitmap{};
  b.pixels = [](int64_t header_end, int64_t) { return header_end - 1; };
  cases.push_back({"pixels that start inside the header", bitmap(b), false});
  b = Bitmap{};
  b.info = 124;
  b.pixels = [](int64_t, int64_t) { return 0; };
  b.length = 14 + 124 - 1;
  cases.push_back({"a header that ends past the file, the start of its pixels 0", bitmap(b), false});
  cases.push_back({"an e-file whose field 0 reads BM", efile, false});
  cases.push_back({"an e-file whose field 0 reads BM, cut to two records and a byte", efile.substr(0, 2 * 152 + 1), false});
  cases.push_back({"one record that begins with BM and no more", EfileBytes({{"", {{0, 0x4D42}}}}), false});

  EditorFolder folder;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    CloseFile(kEfileNumber);
    CloseFile(kNamesFileNumber);
    const std::string name = "equipment/case" + std::to_string(i);
    efile_path = folder.Write(name + ".eqp", c.bytes);
    const size_t shown = Messages().size();
    EXPECT_EQ(OpenEquipmentPair(), !c.refused);
    std::vector<std::string> told = Messages();
    told.erase(told.begin(), told.begin() + static_cast<std::ptrdiff_t>(shown));
    if (!c.refused) {
      for (const std::string& message : told) EXPECT_NE(message.find(", so it was cut short."), std::string::npos) << message;
      EXPECT_EQ(last_record, static_cast<int>(c.bytes.size() / 152) - 1);
      continue;
    }
    EXPECT_TRUE(folder.Read(name + ".eqp") == c.bytes) << "nothing written into it";
    EXPECT_FALSE(folder.Exists(name + ".txt")) << "nor a names file made beside it";
    EXPECT_EQ(told, std::vector<std::string>{efile_path + ": a picture (BMP), not an equipment file of 152-byte records. It "
                                                          "was not opened."});
  }
}

TEST(EquipmentStore, OpeningAMissingPairCreatesItEmpty) {
  EditorFolder folder;
  std::filesystem::create_directories(folder / "equipment");
  efile_path = folder / "equipment/new.eqp";
  Form1->open_eqp();
  EXPECT_EQ(last_record, -1);
  EXPECT_EQ(efile_names_path, folder / "equipment/new.txt");
  EXPECT_TRUE(folder.Exists("equipment/new.eqp"));
  EXPECT_TRUE(folder.Exists("equipment/new.txt"));
  EXPECT_EQ(Form1->Text1[0]->Text(), std::string(20, '\0')) << "record 0 of an empty file shows as zeros";
  EXPECT_EQ(Form1->Text1[17]->Text(), " 0");
}

// A pair that cannot be opened or created is refused, naming the file that cannot, and leaves the
// folder as it was: where one file of the pair is missing and the other cannot be opened (a folder
// stands in its place), the missing one is not left made, whether no pair was open before or one was
// (which stays open).
TEST(EquipmentStore, APairThatCannotBeOpenedIsNamedAndLeavesNothing) {
  const struct {
    const char* what;
    const char* efile;
    const char* in_the_way;  // a folder made where a file of the pair belongs, or nothing
    const char* named;       // the path the message begins with
  } cases[] = {
      {"in a folder that does not exist", "no such folder/x.eqp", nullptr, "no such folder/x.eqp"},
      {"the names file a folder, the e-file missing", "equipment/x.eqp", "equipment/x.txt", "equipment/x.txt"},
      {"the e-file a folder, the names file missing", "equipment/y.eqp", "equipment/y.eqp", "equipment/y.eqp"},
  };
  // The files below the folder, by their paths.
  auto files = [](const EditorFolder& folder) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
      if (entry.is_regular_file()) paths.insert(std::filesystem::relative(entry.path(), folder.Path()).string());
    return paths;
  };
  for (const auto& c : cases) {
    for (const bool pair_open : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (pair_open ? ", another pair open" : ""));
      EditorFolder folder;
      const std::string kept = pair_open ? folder.OpenInWindow(kStoreRecords) : "";
      std::filesystem::create_directories(folder / "equipment");
      if (c.in_the_way) std::filesystem::create_directories(folder / c.in_the_way);
      const std::set<std::string> before = files(folder);
      const size_t shown = Messages().size();
      efile_path = folder / c.efile;
      EXPECT_FALSE(Form1->open_eqp());
      EXPECT_EQ(files(folder), before) << "no file of the pair left made";
      ASSERT_EQ(Messages().size(), shown + 1);
      EXPECT_EQ(Messages().back().rfind(folder / c.named + ": cannot be opened", 0), 0u) << Messages().back();
      EXPECT_EQ(EquipmentPairOpen(), pair_open);
      EXPECT_EQ(efile_path, kept.empty() ? folder / c.efile : kept);
      EXPECT_EQ(last_record, pair_open ? 2 : -1);
      EXPECT_EQ(Form1->write_record(0), pair_open) << "a write lands only in a pair kept open";
    }
  }
}

// Records are read by number; what lies beyond the end reads as zeros and NULs. Positions are 64-bit,
// so records far beyond the 16-bit byte range are found where they are.
TEST(EquipmentStore, ReadsRecordsByNumber) {
  EditorFolder folder;
  std::vector<PairRecord> records(301);
  records[0] = kStoreRecords[0];
  records[2] = kStoreRecords[2];
  records[300] = {"Far Away", {{5, 77}, {75, 12}}};
  folder.WritePair("equipment/test", records);
  Form1->open_eqp();
  ASSERT_EQ(last_record, 300);
  const struct {
    int16_t n;
    std::string name;
    int field, value;
  } cases[] = {
      {0, Slot("Alpha"), 0, 9},          {2, Slot("Charlie"), 22, 32767},
      {2, Slot("Charlie"), 23, -32768},  {300, Slot("Far Away"), 5, 77},
      {300, Slot("Far Away"), 75, 12},   {301, std::string(20, '\0'), 17, 0},
      {1000, std::string(20, '\0'), 1, 0},
  };
  for (const auto& c : cases) {
    Form1->Just_Read(c.n);
    EXPECT_EQ(eqp_record_name, c.name) << "record " << c.n;
    EXPECT_EQ(eqp_record.Field(c.field), c.value) << "record " << c.n << " field " << c.field;
  }
}

// The clamp hides nation numbers beyond the loaded nations in the buffer only.
TEST(EquipmentStore, ReadClampsNationsInTheBufferOnly) {
  EditorFolder folder;
  folder.WritePair("equipment/test", {{"Tank", {{44, 7}, {45, 3}}}, {"Car", {{44, 2}, {45, 9}}}});
  Form1->open_eqp();
  EditorFolder::UseNations(4);
  const std::string before = folder.Read("equipment/test.eqp");
  Form1->Just_Read(0);
  EXPECT_EQ(eqp_record.N1, 0);
  EXPECT_EQ(eqp_record.N2, 3);
  Form1->Just_Read(1);
  EXPECT_EQ(eqp_record.N1, 2);
  EXPECT_EQ(eqp_record.N2, 0);
  EXPECT_EQ(folder.Read("equipment/test.eqp"), before);
}

// A record is written in place, or appended as the next number; a number further on would leave a gap
// of records without names, so it is refused with a message naming the file.
TEST(EquipmentStore, WritesInPlaceAndAppendsButLeavesNoGap) {
  EditorFolder folder;
  const std::string path = folder.WritePair("equipment/test", kStoreRecords);
  Form1->open_eqp();
  Form1->Just_Read(0);
  eqp_record.move_rate = 11;
  eqp_record_name = Slot("Alpha Two");
  ASSERT_TRUE(Form1->write_record(1));
  std::string efile = folder.Read("equipment/test.eqp");
  std::string names = folder.Read("equipment/test.txt");
  EXPECT_EQ(efile.size(), 3u * 152);
  EXPECT_EQ(FieldOf(efile, 1, 17), 11);
  EXPECT_EQ(FieldOf(efile, 1, 0), 9) << "the whole buffer is written, field 0 included";
  EXPECT_EQ(SlotOf(names, 1), Slot("Alpha Two"));
  EXPECT_EQ(efile.substr(0, 152), EfileBytes(kStoreRecords).substr(0, 152)) << "other records stay";
  EXPECT_EQ(efile.substr(304), EfileBytes(kStoreRecords).substr(304));

  ASSERT_TRUE(Form1->write_record(3)) << "the record after the last one is an append";
  efile = folder.Read("equipment/test.eqp");
  EXPECT_EQ(efile.size(), 4u * 152);
  EXPECT_EQ(folder.Read("equipment/test.txt").size(), 4u * 20);
  EXPECT_EQ(last_record, 2) << "the caller that appends raises last_record";

  for (int16_t n : {int16_t{4}, int16_t{-1}}) {
    EXPECT_FALSE(Form1->write_record(n)) << n;
  }
  EXPECT_EQ(folder.Read("equipment/test.eqp"), efile);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0], path + ": record 4 cannot be written; the file ends at record 2, so the next record is 3.");
}

// The list fill writes back its two repairs at once, and only where they are meant: an unset origin
// takes the nation that fields the equipment, and a name slot ending in NUL is blank-filled. An origin
// beyond the loaded nations is kept (the nations file loaded may not be the set's own).
TEST(EquipmentStore, ListFillRepairsOriginsAndNames) {
  EditorFolder folder;
  const struct {
    const char* what;
    PairRecord record;
    int origin_after;
    std::string slot_after;
  } cases[] = {
      {"unset origin", {"Rifles", {{44, 3}, {45, 0}}}, 3, Slot("Rifles")},
      {"origin beyond the nations", {"Lancers", {{44, 3}, {45, 12}}}, 12, Slot("Lancers")},
      {"nation beyond the nations", {"Cruiser", {{44, 12}, {45, 0}}}, 0, Slot("Cruiser")},
      {"any nation", {"Truck", {{44, 0}, {45, 0}}}, 0, Slot("Truck")},
      {"name padded with NULs", {"Tiger" + std::string(15, '\0'), {}}, 0, Slot("Tiger")},
      {"name padded with blanks", {"Panther", {}}, 0, Slot("Panther")},
      {"name of NULs only", {std::string(20, '\0'), {}}, 0, std::string(20, '\0')},
      {"NUL, then blanks", {"AB\0"s + std::string(17, ' '), {}}, 0, "AB\0"s + std::string(17, ' ')},
  };
  std::vector<PairRecord> records;
  for (const auto& c : cases) records.push_back(c.record);
  folder.WritePair("equipment/test", records);
  EditorFolder::UseNations(10);
  Form1->open_eqp();
  const std::string efile = folder.Read("equipment/test.eqp");
  const std::string names = folder.Read("equipment/test.txt");
  for (size_t n = 0; n < std::size(cases); ++n) {
    const auto& c = cases[n];
    const int k = static_cast<int>(n);
    EXPECT_EQ(FieldOf(efile, k, 45), c.origin_after) << c.what;
    EXPECT_EQ(FieldOf(efile, k, 44), c.record.fields.count(44) ? c.record.fields.at(44) : 0) << c.what;
    EXPECT_EQ(SlotOf(names, k), c.slot_after) << c.what;
    EXPECT_EQ(Rows(*Form4->List1)[n], c.slot_after) << c.what;
  }
}

// The fill leaves the buffer on the shown record, so a save after it writes that record and no mix.
TEST(EquipmentStore, ListFillKeepsTheShownRecordInTheBuffer) {
  EditorFolder folder;
  folder.WritePair("equipment/test", kStoreRecords);
  Form1->open_eqp();
  current_record = 1;
  Form1->read_unit(1);
  Form1->load_List1();
  EXPECT_EQ(current_record, 1);
  EXPECT_EQ(eqp_record_name, Slot("Bravo"));
  EXPECT_EQ(eqp_record.reserved75, -1);
  Form1->write_unit(1);
  EXPECT_EQ(folder.Read("equipment/test.eqp"), EfileBytes(kStoreRecords)) << "saving the shown record changes nothing";
  EXPECT_EQ(folder.Read("equipment/test.txt"), NamesBytes(kStoreRecords));
}

TEST(EquipmentStore, DeleteMarksTheShownRecordUnderItsNumber) {
  EditorFolder folder;
  folder.WritePair("equipment/test", kStoreRecords);
  Form1->open_eqp();
  Form1->Show();
  current_record = 1;
  Form1->read_unit(1);
  ClickControl(*Form1->Command11);
  const std::string names = folder.Read("equipment/test.txt");
  EXPECT_EQ(SlotOf(names, 1), "Delete" + std::string(14, ' '));
  EXPECT_EQ(SlotOf(names, 2), Slot("Charlie"));
  EXPECT_EQ(folder.Read("equipment/test.eqp"), EfileBytes(kStoreRecords)) << "the record keeps its number and values";
  EXPECT_EQ(Rows(*Form4->List1)[1], "Delete" + std::string(14, ' '));
  EXPECT_EQ(last_record, 2);
}

// The packed copy drops exactly the deletion mark and numbers the rest from 0 in file order; the open
// file is left as it was and the editor goes on with it.
TEST(EquipmentStore, PackDropsOnlyTheDeletionMark) {
  EditorFolder folder;
  const std::vector<PairRecord> records = {
      {"Alpha", {{17, 1}}},
      {"Bravo", {{17, 2}}},
      {"Delete", {{17, 3}}},
      {"Charlie", {{17, 4}}},
      {"Deleted tank", {{17, 5}}},
      {"Delete" + std::string(14, '\0'), {{17, 6}}},
      {"delete", {{17, 7}}},
  };
  folder.WritePair("equipment/test", records);
  Form1->open_eqp();
  current_record = 3;
  Form1->read_unit(3);
  PickMenu(*Form1->mPack);

  const std::string packed = folder.Read("new.eqp");
  const std::string packed_names = folder.Read("new.txt");
  ASSERT_EQ(packed.size(), 5u * 152);
  ASSERT_EQ(packed_names.size(), 5u * 20);
  const std::pair<std::string, int> expected[] = {
      {"Alpha", 1}, {"Bravo", 2}, {"Charlie", 4}, {"Deleted tank", 5}, {"delete", 7}};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(SlotOf(packed_names, n), Slot(expected[n].first)) << n;
    EXPECT_EQ(FieldOf(packed, n, 17), expected[n].second) << n;
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{folder / "new.eqp" + "\r created."});
  EXPECT_EQ(folder.Read("equipment/test.eqp"), EfileBytes(records));
  EXPECT_EQ(last_record, 6);
  EXPECT_EQ(Rows(*Form4->List1).size(), 7u);
  EXPECT_EQ(eqp_record_name, Slot("Charlie")) << "the buffer still holds the shown record";
}

TEST(EquipmentStore, PackOfMarkedRecordsOnlyGivesEmptyFiles) {
  EditorFolder folder;
  folder.WritePair("equipment/test", {{"Delete", {{1, 1}}}, {"Delete", {{1, 2}}}});
  Form1->open_eqp();
  Form1->PackFile();
  EXPECT_TRUE(folder.Exists("new.eqp"));
  EXPECT_EQ(folder.Read("new.eqp"), "");
  EXPECT_EQ(folder.Read("new.txt"), "");
}

// A packed copy from before is replaced only when the person agrees.
TEST(EquipmentStore, PackAsksBeforeReplacingAnEarlierCopy) {
  for (const int answer : {vbNo, vbYes}) {
    EditorFolder folder;
    folder.WritePair("equipment/test", kStoreRecords);
    folder.Write("new.eqp", "old copy");
    folder.Write("new.txt", "old names");
    Form1->open_eqp();
    ScriptMsgBoxAnswers({answer, vbYes});
    Form1->PackFile();
    ASSERT_FALSE(ShownBoxes().empty());
    EXPECT_EQ(ShownBoxes()[0].prompt, folder / "new.eqp" + " exists.\rReplace it with the new packed copy?");
    EXPECT_EQ(ShownBoxes()[0].buttons & 7, vbYesNo);
    if (answer == vbNo) {
      EXPECT_EQ(folder.Read("new.eqp"), "old copy");
      EXPECT_EQ(folder.Read("new.txt"), "old names");
      EXPECT_EQ(ShownBoxes().size(), 1u);
    } else {
      EXPECT_EQ(folder.Read("new.eqp"), EfileBytes(kStoreRecords));
      EXPECT_EQ(folder.Read("new.txt"), NamesBytes(kStoreRecords));
    }
  }
}

TEST(EquipmentStore, NothingIsWrittenBeforeAFileIsOpen) {
  EditorFolder folder;
  Form1->Just_Read(3);
  EXPECT_EQ(eqp_record_name, std::string(20, ' '));
  EXPECT_EQ(eqp_record, EquipmentRecord{});
  EXPECT_FALSE(Form1->write_record(0));
  Form1->PackFile();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"No equipment file is open.", "No equipment file is open."}));
  EXPECT_FALSE(folder.Exists("new.eqp"));
}

// Record numbers are 16-bit: a larger file is worked on up to its record 32766, and told so.
TEST(EquipmentStore, AFileBeyondTheRecordNumbersIsCutAtTheLastNumber) {
  EditorFolder folder;
  folder.WritePair("equipment/big", "", "");
  std::filesystem::resize_file(folder / "equipment/big.eqp", 32768u * 152);
  std::filesystem::resize_file(folder / "equipment/big.txt", 32768u * 20);
  Form1->open_eqp();
  EXPECT_EQ(last_record, 32766);
  ASSERT_FALSE(Messages().empty());
  EXPECT_NE(Messages()[0].find("holds 32768 records"), std::string::npos) << Messages()[0];
  EXPECT_FALSE(Form1->write_record(32767));
}
