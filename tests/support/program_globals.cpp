#include "tests/support/program_globals.h"

#include <cxxabi.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <utility>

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

// Writes, in `copy` (the bytes of a variable lying at `at`), the texts and lists that hold nothing as a
// program that has just started holds them: what a text or list keeps once emptied (its room, the
// characters of a longer text it held) is no part of its value. A text is a pointer to its characters,
// its length, then 16 bytes that hold characters (a short text, the pointer pointing to them) or its
// room; a list is three pointers: its first element, past its last, past its room.
void Canonical(unsigned char* copy, uintptr_t at, size_t size) {
  for (size_t o = (8 - at % 8) % 8; o + 24 <= size; o += 8) {
    const uintptr_t w0 = Word(copy + o), w1 = Word(copy + o + 8), w2 = Word(copy + o + 16);
    const uintptr_t own_characters = at + o + 16;
    if (o + 32 <= size && w0 == own_characters && w1 <= 15) {
      // A short text: only its length and characters count.
      std::memset(copy + o + 16 + w1, 0, 16 - w1);
      o += 24;
    } else if (o + 32 <= size && w0 >= kLeastPointer && w0 != own_characters && w1 == 0 && w2 >= 15 && w2 < (1ull << 40)) {
      // An empty text that keeps the room of a longer one it held.
      SetWord(copy + o, own_characters);
      std::memset(copy + o + 8, 0, 24);
      o += 24;
    } else if (w0 >= kLeastPointer && w0 == w1 && w2 >= w1 && w2 - w1 < (1ull << 40)) {
      // An empty list that keeps its room.
      std::memset(copy + o, 0, 24);
      o += 16;
    }
  }
}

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
  for (size_t k = 0; k < globals.size(); ++k) {
    unsigned char* copy = bytes_.data() + offsets_[k];
    std::memcpy(copy, globals[k].address, globals[k].size);
    Canonical(copy, reinterpret_cast<uintptr_t>(globals[k].address), globals[k].size);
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
