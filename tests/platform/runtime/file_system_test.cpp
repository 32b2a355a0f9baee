/*
 * Exercises the file helpers on real files: a test makes its own TemporaryFolder, fills it with
 * small files, calls one helper and looks at the outcome through another, such as ListFiles,
 * ReadWholeFile or FileLength. Listing and name matching come first, then deleting, copying and
 * renaming, then the ways of writing a whole file, and last the stamp that tells one write from
 * the next. Operations that cannot be done are expected to throw DataFileError, while merely
 * asking about something absent gives an empty list, false or 0.
 */
#include "platform/runtime/file_system.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/data_file_error.h"
#include "tests/support/temporary_folder.h"

namespace {

TEST(FileSystem, ListingsMatchPatternsInAnyCaseAndAreSorted) {
  TemporaryFolder folder;
  for (const char* name : {"b.scn", "A.SCN", "c.sav", "a2.scn", "notes", "x.scn.bak"}) folder.Write(name, "");
  folder.Write("dvqx.scn/inside.txt", "");  // a folder, not a file
  // Two names are near misses: dvqx.scn fits the pattern but is a folder, and x.scn.bak holds
  // ".scn" without ending in it, since a pattern has to cover the whole name.
  EXPECT_EQ(ListFiles(folder.Path(), "*.scn"), (std::vector<std::string>{"A.SCN", "a2.scn", "b.scn"}));
  // A question mark takes exactly one character, so a2.scn drops out.
  EXPECT_EQ(ListFiles(folder.Path(), "?.sCn"), (std::vector<std::string>{"A.SCN", "b.scn"}));
  // All six files count, "notes" among them: "*.*" also takes a name without a dot.
  EXPECT_EQ(ListFiles(folder.Path(), "*.*").size(), 6u);
  EXPECT_EQ(ListFolders(folder.Path()), (std::vector<std::string>{"dvqx.scn"}));
  EXPECT_TRUE(ListFiles(folder / "absent", "*").empty());

  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {{"game1.sav", "*.sav", true},
                        {"game1.sav", "game?.SAV", true},
                        {"game12.sav", "game?.sav", false},
                        {"x", "*", true},
                        {"", "*", true},
                        {"abc", "a*c*", true},
                        {"abd", "a*c", false},
                        {"a.b", "*.*", true},
                        {"ab", "*.*", true}};
  for (const Case& c : cases) EXPECT_EQ(NameMatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(FileSystem, DeleteCopyRenameAndCreateFolder) {
  TemporaryFolder folder;
  for (const char* name : {"a.log", "B.LOG", "keep.txt"}) folder.Write(name, "x");
  EXPECT_EQ(DeleteMatchingFiles(folder.Path(), "*.log"), 2);
  EXPECT_EQ(ListFiles(folder.Path()), (std::vector<std::string>{"keep.txt"}));
  // The pattern above already removed this file, and deleting what is absent answers false instead
  // of throwing.
  EXPECT_FALSE(DeleteFile(folder / "a.log"));

  // Neither folder exists yet, so the parent "history" has to be made on the way to "old".
  CreateFolder(folder / "history/old");
  EXPECT_TRUE(FolderExists(folder / "history/old"));
  CreateFolder(folder / "history/old");  // already there: nothing happens

  CopyFile(folder / "keep.txt", folder / "history/copy.txt");
  EXPECT_EQ(folder.Read("history/copy.txt"), "x");
  RenameFile(folder / "history/copy.txt", folder / "moved.txt");
  EXPECT_EQ(FileLength(folder / "moved.txt"), 1);
  // A missing file has length 0, which shows that the rename left nothing under the old name.
  EXPECT_EQ(FileLength(folder / "history/copy.txt"), 0);
  EXPECT_THROW(RenameFile(folder / "gone.txt", folder / "x.txt"), DataFileError);
  EXPECT_THROW(CopyFile(folder / "gone.txt", folder / "x.txt"), DataFileError);
}

TEST(FileSystem, SavesReplaceTheOldFileOnlyWhenComplete) {
  TemporaryFolder folder;
  const std::string path = folder.Write("game.sav", "old");
  SaveFileAtomically(path, "new contents");
  EXPECT_EQ(ReadWholeFile(path), "new contents");
  EXPECT_EQ(ListFiles(folder.Path()), (std::vector<std::string>{"game.sav"}));  // no temporary left

  {
    // The inner block matters: its end destroys the save without a Commit, and the temporary file
    // must go with it while game.sav keeps its contents.
    AtomicSave save(path);
    TemporaryFolder unused;
    std::filesystem::copy_file(folder / "game.sav", save.TemporaryPath(),
                               std::filesystem::copy_options::overwrite_existing);
    // Dropped without Commit, as when the writing fails half-way.
  }
  EXPECT_EQ(ReadWholeFile(path), "new contents");
  EXPECT_EQ(ListFiles(folder.Path()).size(), 1u);

  EXPECT_THROW(SaveFileAtomically(folder / "no/such/folder.sav", "x"), DataFileError);
  // The replacement that does not wait for the disk replaces the same way.
  ReplaceFileAtomically(path, "newer");
  EXPECT_EQ(ReadWholeFile(path), "newer");
  EXPECT_EQ(ListFiles(folder.Path()).size(), 1u);
  EXPECT_THROW(ReplaceFileAtomically(folder / "no/such/folder.eqs", "x"), DataFileError);
  try {
    ReadWholeFile(folder / "absent.sav");
    // Reached only when nothing was thrown; FAIL records the failure and returns from the test.
    FAIL();
  } catch (const DataFileError& error) {
    EXPECT_EQ(std::string(error.what()), folder / "absent.sav" + " not found.");
  }
}

// A small file rewritten where it lies holds the new bytes alone, shorter or longer than the old; its
// stamp changes with any write or replacement and is 0 for a missing file.
TEST(FileSystem, RewritesInPlaceAndStampsEachWrite) {
  TemporaryFolder folder;
  const std::string path = folder / "note.id";
  RewriteFileInPlace(path, "a longer first note\r\n");
  EXPECT_EQ(ReadWholeFile(path), "a longer first note\r\n");
  const std::uint64_t first = FileStamp(path);
  // The 21 bytes of the first note shrink to 7, so an old tail would show if the file were not cut
  // to its new length.
  RewriteFileInPlace(path, "short\r\n");
  EXPECT_EQ(ReadWholeFile(path), "short\r\n");
  const std::uint64_t second = FileStamp(path);
  // The bytes are the same as before, so a stamp made from the contents alone would not change
  // here.
  ReplaceFileAtomically(path, "short\r\n");
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, first);
  EXPECT_NE(FileStamp(path), second);
  EXPECT_EQ(FileStamp(folder / "absent.id"), 0u);
  EXPECT_THROW(RewriteFileInPlace(folder / "no/such/folder.id", "x"), DataFileError);
}

}  // namespace
