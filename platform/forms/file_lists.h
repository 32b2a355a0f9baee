#pragma once
// Drive, folder and file lists: the parts of a window where the person browses for a file.

#include <string>

#include "platform/forms/control.h"

// The drives of the machine (the file system roots), one of them chosen.
class DriveListBox : public Control {
 public:
  explicit DriveListBox(const ControlSite& site);

  std::string Drive() const;               // the chosen drive (its root folder)
  void SetDrive(const std::string& drive);  // chooses a drive; a change raises Change
  int ListCount() const;                   // number of drives
  std::string List(int index) const;       // a drive by index
  TextLayout LayoutOfText() const override;  // the room of the chosen drive's name, in the box's middle

  std::function<void()> Change;            // another drive was chosen
};

// A folder list: the chosen folder's path down from the root, then its sub-folders.
class DirListBox : public Control {
 public:
  explicit DirListBox(const ControlSite& site);

  const std::string& Path() const;         // the chosen folder
  void SetPath(const std::string& path);   // opens a folder; a change raises Change
  int ListCount() const;                   // number of sub-folders of the chosen folder
  // A sub-folder's full path by index from 0; -1 is the chosen folder, -2 its parent, and so on.
  std::string List(int index) const;
  void Refresh() override;                 // reads the folder again
  TextLayout LayoutOfText() const override;  // how a row lays out its text, as a list box's

  std::function<void()> Change;            // another folder was opened

 private:
  void Fill();
  std::string path_;
};

// A file list: the files of a folder whose names match the pattern, in alphabetical order.
class FileListBox : public Control {
 public:
  explicit FileListBox(const ControlSite& site);

  const std::string& Path() const;          // the folder listed
  void SetPath(const std::string& path);    // lists another folder
  const std::string& Pattern() const;       // patterns such as "*.map" or "*.bmp;*.gif" (any letter case)
  void SetPattern(const std::string& pattern);  // lists the files matching other patterns
  int ListCount() const;                    // number of files listed
  std::string List(int index) const;        // a file name by index ("" outside the list)
  int ListIndex() const;                    // the selected file, -1 for none
  void SetListIndex(int index);             // selects a file; a change raises Click
  std::string FileName() const;             // the selected file's name ("" for none)
  void Refresh() override;                  // reads the folder again
  TextLayout LayoutOfText() const override;  // how a row lays out its text, as a list box's

 private:
  void Fill();
  std::string path_;
  std::string pattern_ = "*.*";
  bool quiet_ = false;
};
