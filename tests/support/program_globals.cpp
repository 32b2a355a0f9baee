#include "tests/support/program_globals.h"

#include <cxxabi.h>
#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "tests/support/block_sizes.h"

namespace {

const std::string kGuardPrefix = "guard variable for ";

// The least address taken for a pointer to the heap: smaller words are counts, flags and codes.
constexpr uintptr_t kLeastPointer = 65536;

uintptr_t Word(const unsigned char* bytes) {
  uintptr_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

void SetWord(unsigned char* bytes, uintptr_t word) { std::memcpy(bytes, &word, sizeof word); }

// Adds the writable segments of a loaded object (the program or a library), widened to whole pages, to
// `segments`: its variables, the initialized ones and the zero-filled ones past its file.
int AddWritableSegments(struct dl_phdr_info* info, size_t, void* segments) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  auto& found = *static_cast<std::vector<std::pair<uintptr_t, uintptr_t>>*>(segments);
  for (ElfW(Half) k = 0; k < info->dlpi_phnum; ++k) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[k];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) == 0 || segment.p_memsz == 0) continue;
    const uintptr_t from = info->dlpi_addr + segment.p_vaddr;
    found.emplace_back(from / page * page, (from + segment.p_memsz + page - 1) / page * page);
  }
  return 0;  // on to the next object
}

// The memory a snapshot may read beyond the variables themselves: the heap, as /proc/self/maps lists it
// when the snapshot starts (malloc's main heap and the anonymous writable mappings it takes for its other
// arenas and its large blocks). Files mapped into memory (whose pages past a file's end fault), the
// stack, guard pages and the kernel's pages are never read: a text, list or map holds its contents in
// blocks of the heap. The zero-filled variables of the program and of each library lie in a mapping of
// no name too, past their file's: they are told by the objects' own program headers, not by where a
// mapping begins, for one of malloc's arenas or large blocks begins where a file's mapping ends whenever
// a file (a font, an image shared with the window system) is mapped into the gap just below it.
class HeapMemory {
 public:
  // True when every byte of [from, to) lies in the heap.
  bool Holds(uintptr_t from, uintptr_t to) const {
    if (!read_) Read();
    if (from > to) return false;
    auto after = std::upper_bound(ranges_.begin(), ranges_.end(), from,
                                  [](uintptr_t address, const std::pair<uintptr_t, uintptr_t>& range) { return address < range.first; });
    return after != ranges_.begin() && to <= std::prev(after)->second;
  }

  // The size a block taken with `new` at `p` was asked for, as the note before it tells
  // (tests/support/block_sizes.h), when its note lies at the start of a block malloc gave out whose own
  // size, in the word before it (the size of its chunk, flags in the low bits), agrees: no smaller than
  // the note and the size asked for, and no larger than malloc makes it (it rounds a request up to 16
  // bytes, or to a page for a block of its own mapping, and hands out a free chunk up to 16 bytes larger
  // whole rather than leave too small a rest). 0 for a word that is not such a block.
  size_t AskedSize(uintptr_t p) const {
    const uintptr_t note = p - kBlockNote;
    const size_t room = Room(note);
    if (room < kBlockNote) return 0;
    const uintptr_t asked = Word(reinterpret_cast<const unsigned char*>(note)),
                    seal = Word(reinterpret_cast<const unsigned char*>(note + 8));
    const bool own_mapping = (Word(reinterpret_cast<const unsigned char*>(note - 8)) & kOwnMapping) != 0;
    if (seal != (p ^ kBlockSeal) || asked > room - kBlockNote) return 0;
    return room - kBlockNote - asked < (own_mapping ? 4096 + 32 : 40) ? asked : 0;
  }

 private:
  static constexpr uintptr_t kOwnMapping = 2;  // the flag of a chunk mapped on its own

  // The bytes malloc gave the block that starts at `p`, or 0 where no block of the heap starts.
  size_t Room(uintptr_t p) const {
    if (p % 16 != 0 || !Holds(p - 8, p)) return 0;
    const uintptr_t size_word = Word(reinterpret_cast<const unsigned char*>(p - 8));
    const uintptr_t size = size_word & ~uintptr_t{7};
    const bool own_mapping = (size_word & kOwnMapping) != 0;
    if (size < 32 || size % 16 != 0 || size > (1ull << 40) || (own_mapping && (p - 16) % 4096 != 0)) return 0;
    // A block uses the first word of the next chunk too, unless it has a mapping of its own.
    const size_t room = size - (own_mapping ? 16 : 8);
    return Holds(p, p + room) ? room : 0;
  }

  // Reads the mappings, once, when a word first needs them: most snapshots find no text, list or map
  // that holds anything.
  void Read() const {
    read_ = true;
    std::string maps;
    if (FILE* file = std::fopen("/proc/self/maps", "r")) {
      std::array<char, 65536> chunk;
      for (size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), file)) > 0;) maps.append(chunk.data(), n);
      std::fclose(file);
    }
    std::vector<std::pair<uintptr_t, uintptr_t>> variables;
    dl_iterate_phdr(AddWritableSegments, &variables);
    std::sort(variables.begin(), variables.end());
    for (size_t line = 0, next; line < maps.size(); line = next + 1) {
      // "55d0c8a3e000-55d0c8a5f000 rw-p 00000000 00:00 0                          [heap]"
      next = maps.find('\n', line);
      if (next == std::string::npos) next = maps.size();
      char* end = nullptr;
      const uintptr_t from = std::strtoull(maps.c_str() + line, &end, 16);
      if (*end != '-') continue;
      const uintptr_t to = std::strtoull(end + 1, &end, 16);
      const std::string_view access(end, std::min<size_t>(6, maps.c_str() + next - end));
      // The name, after the access, the offset, the device and the file's number.
      size_t at = static_cast<size_t>(end - maps.c_str());
      for (int field = 0; field < 4; ++field) {
        at = maps.find_first_not_of(' ', at);
        at = std::min(maps.find_first_of(" \n", at), next);
      }
      at = std::min(maps.find_first_not_of(' ', at), next);
      const std::string_view path(maps.c_str() + at, next - at);
      if (access != " rw-p " || (!path.empty() && path != "[heap]" && !path.starts_with("[anon:"))) continue;
      // The mapping less the objects' variables in it.
      uintptr_t start = from;
      for (const auto& [variables_from, variables_to] : variables) {
        if (variables_from >= to) break;
        if (variables_to <= start) continue;
        if (variables_from > start) Add(start, variables_from);
        start = std::max(start, variables_to);
      }
      if (start < to) Add(start, to);
    }
  }

  // Takes [from, to) for the heap, joined to the range before where the two touch.
  void Add(uintptr_t from, uintptr_t to) const {
    if (!ranges_.empty() && ranges_.back().second == from)
      ranges_.back().second = to;
    else
      ranges_.emplace_back(from, to);
  }

  mutable bool read_ = false;
  mutable std::vector<std::pair<uintptr_t, uintptr_t>> ranges_;  // from, past the end; in order, touching ones joined
};

// A 64-bit digest of bytes, word by word.
class Digest {
 public:
  void Add(const unsigned char* bytes, size_t size) {
    size_t k = 0;
    for (; k + 8 <= size; k += 8) AddWord(Word(bytes + k));
    if (k < size) {
      uintptr_t tail = 0;
      std::memcpy(&tail, bytes + k, size - k);
      AddWord(tail);
    }
    AddWord(size);
  }
  void AddWord(uint64_t word) {
    state_ ^= word * 0x87c37b91114253d5ull;
    state_ = ((state_ << 31) | (state_ >> 33)) * 0x4cf5ad432745937full;
  }
  uint64_t Value() const {
    uint64_t value = state_;
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdull;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ull;
    return value ^ (value >> 33);
  }

 private:
  uint64_t state_ = 0x243f6a8885a308d3ull;
};

// Writes the bytes of variables as their values, not as where they keep them: a text, list or map that
// holds nothing as a program that has just started holds it (what one keeps once emptied, its room or
// the characters of a longer text it held, is no part of its value), and one that holds something as a
// digest of what it holds (its characters; its elements; its entries in order; each element or entry
// written the same way in turn), followed into the heap, so that a change made inside it is seen and the
// same contents held elsewhere in the heap are the same value. The shapes are those of the standard
// library's containers:
//   a text: a pointer to its characters, its length, then 16 bytes that hold the characters of a short
//     one (the pointer pointing to them) or the room of a longer one;
//   a list: three pointers: its first element, past its last, past its room;
//   a map or set: its comparison (8 bytes), then a header node {colour, root, leftmost, rightmost} and
//     its count; each node {colour, parent, left, right}, then its entry.
// A shape is taken only where its words are proved to be such pointers, an empty text's or list's too: a
// short text's points to its own characters, an empty map's to its own header, and any other points
// into the heap at the start of a block taken with `new` whose note and whose size as malloc gave it
// agree with what the text, list or map says it holds (its room). So a table of numbers that takes one
// of these shapes by chance (a large number, a zero and a number of 15 or more; two equal large numbers)
// counts as its numbers, in a variable's own bytes and in a list's or map's alike.
class ContentsWalk {
 public:
  ContentsWalk() : scratch_(kDeepest + 1) {}

  // Writes the `size` bytes in `copy`, taken from `at`, as the value they hold, and where a short text
  // points into them (to its own characters) as if they lay at `as`.
  void Canonical(unsigned char* copy, uintptr_t at, uintptr_t as, size_t size, int depth) {
    for (size_t o = (8 - at % 8) % 8; o + 24 <= size; o += 8) {
      const uintptr_t w0 = Word(copy + o), w1 = Word(copy + o + 8), w2 = Word(copy + o + 16);
      const uintptr_t own_characters = at + o + 16;
      if (o + 48 <= size && Tree(copy + o, at + o, depth)) {
        o += 40;
      } else if (o + 32 <= size && w0 == own_characters && w1 <= 15) {
        // A short text: only its length and characters count.
        SetWord(copy + o, as + o + 16);
        std::memset(copy + o + 16 + w1, 0, 16 - w1);
        o += 24;
      } else if (o + 32 <= size && w0 >= kLeastPointer && w1 == 0 && w2 >= 15 && w2 < (1ull << 40) &&
                 heap_.AskedSize(w0) == w2 + 1) {
        // An empty text that keeps the room of a longer one it held.
        SetWord(copy + o, as + o + 16);
        std::memset(copy + o + 8, 0, 24);
        o += 24;
      } else if (o + 32 <= size && Text(copy + o, own_characters, as + o + 16)) {
        o += 24;
      } else if (w0 >= kLeastPointer && w0 == w1 && w2 > w1 && w2 - w1 < (1ull << 40) && heap_.AskedSize(w0) == w2 - w1) {
        // An empty list that keeps its room.
        std::memset(copy + o, 0, 24);
        o += 16;
      } else if (List(copy + o, depth)) {
        o += 16;
      }
    }
  }

 private:
  // How far into the heap a value is followed: a list of texts, a list of lists of texts, a map of lists
  // of texts... Deeper ones are compared by their own bytes.
  static constexpr int kDeepest = 4;
  // The most bytes of the heap followed for one snapshot (the snapshot runs after every test): past
  // them, texts, lists and maps are compared by their own bytes.
  static constexpr size_t kMostBytes = size_t{64} << 20;
  // The most entries of a map followed, and its deepest node (a balanced tree of as many entries is far
  // shallower).
  static constexpr uintptr_t kMostEntries = 1u << 24;
  static constexpr size_t kTallest = 96;

  // Takes `size` bytes more from what a snapshot may follow; false when they are more than is left.
  bool Spend(size_t size) {
    if (size > left_) return false;
    left_ -= size;
    return true;
  }

  // A text longer than its own 15 characters, or one that was: its characters count, not where they lie
  // nor the room they have. One of 15 characters or fewer is written as a short text holding them.
  bool Text(unsigned char* text, uintptr_t own_characters, uintptr_t as_own) {
    const uintptr_t characters = Word(text), length = Word(text + 8), room = Word(text + 16);
    if (characters < kLeastPointer || characters == own_characters || length == 0 || length > room || room <= 15 ||
        room >= (1ull << 40) || heap_.AskedSize(characters) != room + 1 || !Spend(length))
      return false;
    const auto* held = reinterpret_cast<const unsigned char*>(characters);
    SetWord(text, as_own);
    if (length <= 15) {
      std::memcpy(text + 16, held, length);
      std::memset(text + 16 + length, 0, 16 - length);
    } else {
      Digest digest;
      digest.Add(held, length);
      SetWord(text + 16, digest.Value());
      SetWord(text + 24, 0);
    }
    return true;
  }

  // A list that holds elements: their bytes count, each written as its value in turn, not where they lie
  // nor the room they have.
  bool List(unsigned char* list, int depth) {
    const uintptr_t first = Word(list), past = Word(list + 8), room = Word(list + 16);
    if (first < kLeastPointer || first >= past || past > room || room - first >= (1ull << 40) || depth >= kDeepest ||
        heap_.AskedSize(first) != room - first || !Spend(past - first))
      return false;
    std::vector<unsigned char>& elements = scratch_[depth];
    elements.assign(reinterpret_cast<const unsigned char*>(first), reinterpret_cast<const unsigned char*>(past));
    Canonical(elements.data(), first, 0, elements.size(), depth + 1);
    Digest digest;
    digest.Add(elements.data(), elements.size());
    SetWord(list, digest.Value());
    SetWord(list + 8, past - first);
    SetWord(list + 16, 0);
    return true;
  }

  // A map or set (48 bytes at `tree`, lying at `at`): its entries in order count, each written as its
  // value in turn; one that holds none is written as zeros. Taken for one only when every node is a
  // block taken with `new` of the same size, whose parent is the node it was reached from (the root's
  // the header), and the count, the leftmost and the rightmost agree with what is found.
  bool Tree(unsigned char* tree, uintptr_t at, int depth) {
    const uintptr_t header = at + 8;
    if ((Word(tree + 8) & 0xffffffffu) != 0) return false;  // the header is red
    const uintptr_t root = Word(tree + 16), leftmost = Word(tree + 24), rightmost = Word(tree + 32),
                    count = Word(tree + 40);
    if (root == 0) {
      if (leftmost != header || rightmost != header || count != 0) return false;
      std::memset(tree, 0, 48);
      return true;
    }
    if (root < kLeastPointer || leftmost < kLeastPointer || rightmost < kLeastPointer || count == 0 ||
        count > kMostEntries || depth >= kDeepest)
      return false;
    const size_t node_size = heap_.AskedSize(root);
    if (node_size <= 32 || node_size > (1u << 20) || Word(reinterpret_cast<const unsigned char*>(root + 8)) != header)
      return false;
    // The node a link of `node` leads to (none for 0), when it is one of this map's.
    const auto child = [&](uintptr_t node, size_t link, uintptr_t& next) {
      next = Word(reinterpret_cast<const unsigned char*>(node + link));
      return next == 0 ||
             (heap_.AskedSize(next) == node_size && Word(reinterpret_cast<const unsigned char*>(next + 8)) == node);
    };
    std::vector<unsigned char>& entry = scratch_[depth];
    Digest digest;
    std::array<uintptr_t, kTallest> path;
    size_t up = 0, found = 0;
    uintptr_t node = root, first = 0, last = 0;
    while (true) {
      while (node != 0) {
        if (up == path.size()) return false;
        path[up++] = node;
        if (!child(node, 16, node)) return false;
      }
      if (up == 0) break;
      node = path[--up];
      if (++found > count || !Spend(node_size - 32)) return false;
      if (first == 0) first = node;
      last = node;
      entry.assign(reinterpret_cast<const unsigned char*>(node + 32), reinterpret_cast<const unsigned char*>(node + node_size));
      Canonical(entry.data(), node + 32, 0, entry.size(), depth + 1);
      digest.Add(entry.data(), entry.size());
      if (!child(node, 24, node)) return false;
    }
    if (found != count || first != leftmost || last != rightmost) return false;
    std::memset(tree, 0, 48);
    SetWord(tree + 16, digest.Value());
    SetWord(tree + 24, count);
    return true;
  }

  HeapMemory heap_;
  size_t left_ = kMostBytes;
  std::vector<std::vector<unsigned char>> scratch_;  // a buffer for each depth
};

// The load address of the program itself (0 for a program not built position-independent).
int ProgramLoadBias(struct dl_phdr_info* info, size_t, void* bias) {
  *static_cast<ElfW(Addr)*>(bias) = info->dlpi_addr;
  return 1;  // the first object listed is the program
}

std::string Demangled(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

// True for a variable that belongs to the test framework, the standard library or the C runtime and
// not to the program: theirs change as the tests run, and no test of ours sets them.
bool OutsideTheProgram(const std::string& name) {
  for (const char* prefix : {"testing::", "std::", "__gnu_cxx::", "__cxxabiv1::", "typeinfo",
                             "vtable for ", "VTT for ", "_", "completed."})
    if (name.starts_with(prefix)) return true;
  return false;
}

// True for a translation unit of our own sources (a file or a unity batch of them); the framework's,
// the runtime's start-up files and anything else linked in are someone else's.
bool OwnUnit(const std::string& unit) {
  return unit.ends_with(".cpp") || unit.ends_with("_cxx.cxx");
}

template <typename T>
bool ReadAt(std::ifstream& file, std::streamoff offset, T* out, size_t count) {
  file.seekg(offset);
  file.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(sizeof(T) * count));
  return static_cast<bool>(file);
}

}  // namespace

std::set<std::string> OwnSymbolsOfTheTests() {
  std::set<std::string> symbols;
  std::error_code error;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
  std::ifstream list(program + ".own_symbols");
  std::string line;
  while (std::getline(list, line)) {
    // "…/unity_0_cxx.cxx.o:0000000000000010 b _ZN12_GLOBAL__N_16eventsE"
    const size_t space = line.find(' ');
    const size_t colon = line.rfind(':', space);
    if (space == std::string::npos || colon == std::string::npos || space + 3 > line.size()) continue;
    const char type = line[space + 1];
    const std::string name = line.substr(space + 3);
    if (std::string("bdBDuV").find(type) == std::string::npos) continue;
    std::string unit = line.substr(0, colon);
    unit = unit.substr(unit.find_last_of('/') + 1);
    if (unit.ends_with(".o")) unit.resize(unit.size() - 2);
    symbols.insert(type == 'b' || type == 'd' ? unit + "|" + name : name);
  }
  return symbols;
}

std::vector<ProgramGlobal> ListProgramGlobals(const std::set<std::string>& left_out, std::string& problem) {
  std::vector<ProgramGlobal> globals;
  std::ifstream file("/proc/self/exe", std::ios::binary);
  ElfW(Ehdr) header{};
  if (!file || !ReadAt(file, 0, &header, 1) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
    problem = "the program's own file cannot be read as ELF";
    return globals;
  }
  std::vector<ElfW(Shdr)> sections(header.e_shnum);
  if (sections.empty() || !ReadAt(file, static_cast<std::streamoff>(header.e_shoff), sections.data(), sections.size())) {
    problem = "the program's sections cannot be read";
    return globals;
  }
  const ElfW(Shdr)& names_section = sections.at(header.e_shstrndx);
  std::string section_names(names_section.sh_size, '\0');
  ReadAt(file, static_cast<std::streamoff>(names_section.sh_offset), section_names.data(), section_names.size());
  // The sections that hold writable variables: initialized ones and zero-filled ones.
  std::vector<bool> writable(sections.size(), false);
  const ElfW(Shdr)* symbols = nullptr;
  for (size_t s = 0; s < sections.size(); ++s) {
    const std::string name = section_names.c_str() + sections[s].sh_name;
    writable[s] = name == ".data" || name == ".bss";
    if (sections[s].sh_type == SHT_SYMTAB) symbols = &sections[s];
  }
  if (!symbols) {
    problem = "the program has no symbol table (stripped?)";
    return globals;
  }
  std::vector<ElfW(Sym)> entries(symbols->sh_size / sizeof(ElfW(Sym)));
  const ElfW(Shdr)& strings_section = sections.at(symbols->sh_link);
  std::string strings(strings_section.sh_size, '\0');
  if (!ReadAt(file, static_cast<std::streamoff>(symbols->sh_offset), entries.data(), entries.size()) ||
      !ReadAt(file, static_cast<std::streamoff>(strings_section.sh_offset), strings.data(), strings.size())) {
    problem = "the program's symbol table cannot be read";
    return globals;
  }
  ElfW(Addr) bias = 0;
  dl_iterate_phdr(ProgramLoadBias, &bias);

  // Local symbols follow the file symbol of the unit that defined them; global ones come last, after
  // every local one, and name no unit.
  std::string unit;
  for (const ElfW(Sym)& entry : entries) {
    const int type = ELF64_ST_TYPE(entry.st_info);
    const bool local = ELF64_ST_BIND(entry.st_info) == STB_LOCAL;
    if (type == STT_FILE) {
      unit = strings.c_str() + entry.st_name;
      continue;
    }
    if (type != STT_OBJECT || entry.st_size == 0 || entry.st_shndx >= sections.size() || !writable[entry.st_shndx])
      continue;
    if (local && !OwnUnit(unit)) continue;
    const char* mangled = strings.c_str() + entry.st_name;
    if (left_out.count(local ? unit + "|" + mangled : std::string(mangled)) != 0) continue;
    std::string name = Demangled(mangled);
    if (OutsideTheProgram(name)) continue;
    globals.push_back({std::move(name), local ? unit : std::string(),
                       reinterpret_cast<const unsigned char*>(entry.st_value + bias), entry.st_size});
  }
  // The guard of each function static (built at the first call of its function).
  std::map<std::pair<std::string, std::string>, const unsigned char*> guards;
  for (const ProgramGlobal& global : globals)
    if (global.name.rfind(kGuardPrefix, 0) == 0) guards[{global.unit, global.name.substr(kGuardPrefix.size())}] = global.address;
  std::erase_if(globals, [](const ProgramGlobal& global) { return global.name.rfind(kGuardPrefix, 0) == 0; });
  for (ProgramGlobal& global : globals) {
    const auto guard = guards.find({global.unit, global.name});
    if (guard != guards.end()) global.guard = guard->second;
  }
  std::sort(globals.begin(), globals.end(),
            [](const ProgramGlobal& a, const ProgramGlobal& b) { return a.address < b.address; });
  globals.erase(std::unique(globals.begin(), globals.end(),
                            [](const ProgramGlobal& a, const ProgramGlobal& b) { return a.address == b.address; }),
                globals.end());
  return globals;
}

GlobalsSnapshot::GlobalsSnapshot(const std::vector<ProgramGlobal>& globals) {
  size_t total = 0;
  for (const ProgramGlobal& global : globals) {
    offsets_.push_back(total);
    sizes_.push_back(global.size);
    total += global.size;
  }
  bytes_.resize(total);
  ContentsWalk walk;
  for (size_t k = 0; k < globals.size(); ++k) {
    unsigned char* copy = bytes_.data() + offsets_[k];
    std::memcpy(copy, globals[k].address, globals[k].size);
    const auto at = reinterpret_cast<uintptr_t>(globals[k].address);
    walk.Canonical(copy, at, at, globals[k].size, 0);
  }
}

void GlobalsSnapshot::CopyFrom(const GlobalsSnapshot& other, size_t k) {
  std::memcpy(bytes_.data() + offsets_[k], other.Bytes(k), sizes_[k]);
}

std::vector<size_t> GlobalsSnapshot::Differing(const GlobalsSnapshot& other) const {
  std::vector<size_t> differing;
  for (size_t k = 0; k < offsets_.size() && k < other.offsets_.size(); ++k)
    if (std::memcmp(Bytes(k), other.Bytes(k), sizes_[k]) != 0) differing.push_back(k);
  return differing;
}
