/*
 * Does whole-file work over std::filesystem and POSIX descriptors. Queries answer false or 0 on
 * failure, while reads and writes throw DataFileError. Replacing writes, copies included, pass
 * through AtomicSave: its constructor makes a temporary file, Write fills it, Commit renames it
 * over the target, and the destructor removes it if no commit succeeded. RewriteFileInPlace and
 * AppendToFile work on the target itself instead. Both wildcard listings share ListEntries, whose
 * name test is MatchFrom.
 */
#include "platform/runtime/file_system.h"
#include "platform/runtime/text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <system_error>

#include "platform/runtime/data_file_error.h"

namespace fs = std::filesystem;

namespace {

// Reads errno, so it must run before another system call can overwrite the value.
std::string SystemReason() { return std::strerror(errno); }

// Writes all of `bytes` to an open descriptor and, unless told not to, flushes it to the disk; false on
// any failure.
bool WriteAll(int descriptor, const std::string& bytes, bool flush = true) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One write may take only part of the bytes: if 6 of 10 are taken, the next call starts at
    // offset 6 and asks for 4.
    const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      // A signal arrived before anything was written, so the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  // Empty input skips the loop but is still flushed when `flush` is set.
  return !flush || ::fsync(descriptor) == 0;
}

std::vector<std::string> ListEntries(const std::string& folder, const std::string& pattern, bool folders) {
  std::vector<std::string> names;
  std::error_code error;
  // An error from opening or advancing the listing ends the loop, so a missing folder gives an
  // empty list and a failure midway gives the names found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // An entry whose kind cannot be read tests false both ways and is left out of either listing;
    // the error itself is dropped.
    std::error_code kind_error;
    const bool is_folder = it->is_directory(kind_error);
    const bool is_file = it->is_regular_file(kind_error);
    if (folders ? !is_folder : !is_file) continue;
    const std::string name = it->path().filename().string();
    if (NameMatchesPattern(name, pattern)) names.push_back(name);
  }
  // Directory iteration has no promised order, so sorting is what makes the listing repeatable.
  std::sort(names.begin(), names.end(), ComesBeforeIgnoringCase);
  return names;
}

// Walks name and pattern together, recursing only at a star. The whole name must be used up, so
// "*.log" matches "a.b.log" but not "a.log2".
bool MatchFrom(const char* name, const char* pattern) {
  for (; *pattern; ++pattern) {
    if (*pattern == '*') {
      while (pattern[1] == '*') ++pattern;
      // Lets the star take nothing, then one character more each round, until the remaining
      // pattern fits. For "a.b.log" against "*.log" the try at ".b.log" fails and the one at
      // ".log" succeeds. The terminator is tried too, which is how a closing star matches.
      for (const char* rest = name;; ++rest) {
        if (MatchFrom(rest, pattern + 1)) return true;
        if (!*rest) return false;
      }
    }
    if (!*name) return false;
    // The cast to unsigned char is required because tolower is undefined for negative values other
    // than EOF.
    if (*pattern != '?' &&
        std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*name))) {
      return false;
    }
    ++name;
  }
  return !*name;
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// Empty paths are refused up front, and a failed comparison, as when a file is missing, also gives
// false.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, error);
}

std::int64_t FileLength(const std::string& path) {
  std::error_code error;
  const auto length = fs::file_size(path, error);
  return error ? 0 : static_cast<std::int64_t>(length);
}

std::int64_t FileModifiedTime(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return 0;
  // Seconds are scaled before the fraction is added: 2 s and 5 ns give 2000000005.
  return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

std::uint64_t FileStamp(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return 0;
  // Each field mixed in by multiply and rotate (a 64-bit FNV-like step per field), so that no two
  // fields cancel out.
  std::uint64_t stamp = 14695981039346656037ULL;
  for (const auto field : {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                           static_cast<std::uint64_t>(status.st_size),
                           static_cast<std::uint64_t>(status.st_mtim.tv_sec), static_cast<std::uint64_t>(status.st_mtim.tv_nsec),
                           static_cast<std::uint64_t>(status.st_ctim.tv_sec), static_cast<std::uint64_t>(status.st_ctim.tv_nsec)}) {
    stamp = (stamp ^ field) * 1099511628211ULL;
    // Rotates left by 29 bits (29 + 35 = 64), bringing high bits down where the next
    // multiplication can spread them again.
    stamp = (stamp << 29) | (stamp >> 35);
  }
  // 0 is kept for a file whose status cannot be read, so a mix that happens to be 0 becomes 1.
  return stamp == 0 ? 1 : stamp;
}

bool DeleteFile(const std::string& path) {
  if (!FileExists(path)) return false;
  std::error_code error;
  return fs::remove(path, error);
}

int DeleteMatchingFiles(const std::string& folder, const std::string& pattern) {
  int deleted = 0;
  // The list is complete before the first deletion, so removing files cannot disturb the directory
  // walk. Files that could not be deleted are not counted.
  for (const std::string& name : ListFiles(folder, pattern)) {
    if (DeleteFile((fs::path(folder) / name).string())) ++deleted;
  }
  return deleted;
}

// The source is read in full before the save begins, so a missing source throws without touching
// `to`.
void CopyFile(const std::string& from, const std::string& to) { SaveFileAtomically(to, ReadWholeFile(from)); }

void RenameFile(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    throw DataFileError(from, "cannot be renamed to " + to + " (" + SystemReason() + ")");
  }
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // The error counts only if the folder is still absent afterwards; one that another process made
  // meanwhile is accepted.
  if (error && !FolderExists(path)) throw DataFileError(path, "the folder cannot be created (" + error.message() + ")");
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) {
  return ListEntries(folder, pattern, false);
}

std::vector<std::string> ListFolders(const std::string& folder, const std::string& pattern) {
  return ListEntries(folder, pattern, true);
}

bool NameMatchesPattern(const std::string& name, const std::string& pattern) {
  // "*.*" means every name, also one without a dot, as the old listings have it.
  if (pattern == "*.*") return true;
  return MatchFrom(name.c_str(), pattern.c_str());
}

std::string ReadWholeFile(const std::string& path) {
  if (!FileExists(path)) throw DataFileError(path + " not found.");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataFileError(path, "cannot be read");
  // Read in large blocks: a saved game or map of a large world is megabytes long.
  std::string bytes;
  // The last, short block marks the stream as failed yet still holds data, hence the gcount test
  // in the loop. A file of 70000 bytes comes as 65536 and then 4464.
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<size_t>(in.gcount()));
  if (in.bad()) throw DataFileError(path, "cannot be read");
  return bytes;
}

void WriteWholeFile(const std::string& path, const std::string& bytes) { SaveFileAtomically(path, bytes); }

void SaveFileAtomically(const std::string& path, const std::string& bytes) { AtomicSave(path).WriteAndCommit(bytes); }

void ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  AtomicSave(path).WriteAndCommit(bytes, false);
}

void RewriteFileInPlace(const std::string& path, const std::string& bytes) {
  // Neither truncated to nothing first nor replaced: either frees the file's block and takes another,
  // which on this file system costs far more than the few bytes written.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) throw DataFileError(path, "cannot be written (" + SystemReason() + ")");
  // The cut comes after the write: 4 bytes over an old 10 replace the first 4, then the length
  // drops to 4. A failed write skips the cut.
  const bool written =
      WriteAll(descriptor, bytes, false) && ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) == 0;
  // Saved before close, which may change errno.
  const std::string reason = SystemReason();
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed) throw DataFileError(path, "cannot be written (" + reason + ")");
}

void AppendToFile(const std::string& path, const std::string& bytes) {
  // O_APPEND places each write at the current end of the file, so no seek is needed. Empty `bytes`
  // still create a missing file.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) throw DataFileError(path, "cannot be written (" + SystemReason() + ")");
  const bool written = WriteAll(descriptor, bytes);
  const std::string reason = SystemReason();
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed) throw DataFileError(path, "cannot be written (" + reason + ")");
}

// If this throws, the destructor does not run, so the folder test stands before the temporary file
// exists.
AtomicSave::AtomicSave(const std::string& target) : target_(target) {
  // A folder in the file's place could not be replaced at the end: say so before anything is written.
  if (FolderExists(target)) throw DataFileError(target, "cannot be written (a folder of that name is in its place)");
  // Staying beside the target keeps both names in one folder, as rename cannot cross file systems.
  // mkstemp replaces the six X's in this string with the name it chose.
  std::string pattern = target + ".tmp-XXXXXX";
  const int descriptor = ::mkstemp(pattern.data());
  if (descriptor < 0) throw DataFileError(target, "cannot be written (" + SystemReason() + ")");
  // The new file gets the usual permissions, not the private ones of a temporary file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor, 0666 & ~mask);
  ::close(descriptor);
  temporary_ = pattern;
}

void AtomicSave::WriteAndCommit(const std::string& bytes, bool wait_for_disk) {
  Write(bytes, wait_for_disk);
  Commit();
}

void AtomicSave::Write(const std::string& bytes, bool wait_for_disk) {
  // O_TRUNC drops what an earlier Write left, so repeated calls replace the contents rather than
  // add to them. There is no O_CREAT: the constructor's file must still be there.
  const int descriptor = ::open(temporary_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (descriptor < 0) throw DataFileError(target_, "cannot be written (" + SystemReason() + ")");
  const bool written = WriteAll(descriptor, bytes, wait_for_disk);
  const std::string reason = SystemReason();
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed) throw DataFileError(target_, "cannot be written (" + reason + ")");
}

AtomicSave::~AtomicSave() {
  if (!committed_) ::unlink(temporary_.c_str());
}

void AtomicSave::Commit() {
  if (committed_) return;
  // The rename swaps the name in one step, so a reader opening the target gets either the old
  // contents or the new.
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throw DataFileError(target_, "cannot be replaced (" + SystemReason() + ")");
  }
  // Set only after the rename succeeds; after a failure the destructor still removes the temporary
  // file, and until then Commit can be tried again.
  committed_ = true;
}
