#pragma once
// Whole-file operations of the game folder: tests, copies, listings, and saves that lose nothing.

#include <cstdint>
#include <string>
#include <vector>

// True when a file (not a folder) exists at `path`.
bool FileExists(const std::string& path);
// True when a folder exists at `path`.
bool FolderExists(const std::string& path);
// True when two paths name one existing file, whatever the form of each path.
bool SameFile(const std::string& a, const std::string& b);
// The length of the file in bytes; 0 when it does not exist.
std::int64_t FileLength(const std::string& path);
// When the file was last written, in nanoseconds since 1970; 0 when it does not exist.
std::int64_t FileModifiedTime(const std::string& path);
// A number that changes whenever the file is written, replaced or moved: a mix of its device, its
// file number, its length and the times of its last write and change; 0 when it does not exist.
std::uint64_t FileStamp(const std::string& path);
// Deletes the file; false when there was none or it could not be deleted.
bool DeleteFile(const std::string& path);
// Deletes every file of `folder` whose name matches `pattern` ("*.log"); returns how many went.
int DeleteMatchingFiles(const std::string& folder, const std::string& pattern);
// Copies a file over `to` (through a temporary file, so a failed copy leaves `to` as it was).
void CopyFile(const std::string& from, const std::string& to);
// Renames (moves) a file, replacing `to` when it exists; a failure throws DataFileError.
void RenameFile(const std::string& from, const std::string& to);
// Creates a folder and any missing parents; nothing happens when it exists already.
void CreateFolder(const std::string& path);
// The names of the files of `folder` matching `pattern` (* and ?, any letter case), sorted by name.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern = "*");
// The names of the sub-folders of `folder` matching `pattern`, sorted by name.
std::vector<std::string> ListFolders(const std::string& folder, const std::string& pattern = "*");
// True when `name` matches the pattern of * and ? wildcards, whatever the letter case.
bool NameMatchesPattern(const std::string& name, const std::string& pattern);

// The whole file as bytes; a missing file throws DataFileError "<path> not found.".
std::string ReadWholeFile(const std::string& path);
// Writes the whole file as one save (see SaveFileAtomically).
void WriteWholeFile(const std::string& path, const std::string& bytes);
// Writes `bytes` to a temporary file beside `path`, then renames it over `path`; on failure the old
// file is untouched and DataFileError names the file.
void SaveFileAtomically(const std::string& path, const std::string& bytes);
// As SaveFileAtomically, but without waiting until the disk holds the new bytes: for outputs that a
// command writes many of at once and can write again from a file that is itself saved.
void ReplaceFileAtomically(const std::string& path, const std::string& bytes);
// Writes `bytes` over the file where it lies, creating it when missing, and cuts it to their length;
// not waited onto the disk. Cheaper than a replace, but a crash may leave it torn: only for a small
// file whose damage is found and is harmless. A failure throws DataFileError naming the file.
void RewriteFileInPlace(const std::string& path, const std::string& bytes);
// Adds bytes at the end of a file, creating it when missing; a failure throws DataFileError.
void AppendToFile(const std::string& path, const std::string& bytes);

// A save in progress: write to TemporaryPath(), then Commit() renames it over the target. Dropped
// without a commit, the temporary file is removed and the target is untouched.
class AtomicSave {
 public:
  // Prepares a save of `target`, choosing a temporary name beside it; a folder in the target's place
  // throws DataFileError at once, as the rename at the end could not replace it.
  explicit AtomicSave(const std::string& target);
  // Removes the temporary file when the save was not committed.
  ~AtomicSave();
  AtomicSave(const AtomicSave&) = delete;
  AtomicSave& operator=(const AtomicSave&) = delete;

  // Where the new contents are written.
  const std::string& TemporaryPath() const { return temporary_; }
  // The file the save replaces.
  const std::string& Target() const { return target_; }
  // Writes `bytes` as the temporary file's whole contents, flushed to the disk unless `wait_for_disk` is
  // false, without committing; a failure throws DataFileError naming the target.
  void Write(const std::string& bytes, bool wait_for_disk = true);
  // Renames the temporary file over the target; a failure throws DataFileError naming the target.
  void Commit();
  // Writes `bytes` as the temporary file's whole contents, flushed to the disk unless `wait_for_disk` is
  // false, then commits.
  void WriteAndCommit(const std::string& bytes, bool wait_for_disk = true);

 private:
  std::string target_;
  std::string temporary_;
  bool committed_ = false;
};
