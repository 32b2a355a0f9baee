#pragma once
// A list box: a column of text entries, sorted or in the order added, each with a number kept for it.

#include <cstdint>

#include "platform/forms/control.h"

// A list box. A selection, by the person or by code, raises Click; SelectionByCode tells the two apart.
class ListBox : public Control {
 public:
  explicit ListBox(const ControlSite& site);

  bool Sorted() const;                      // keeps its entries in alphabetical order
  void SetSorted(bool sorted);              // sorts the entries added from now on (set before adding)
  void AddItem(const std::string& text, int index = -1);  // adds an entry (at `index` when unsorted)
  void RemoveItem(int index);               // removes an entry
  void Clear();                             // removes every entry; nothing is selected
  int ListCount() const;                    // number of entries
  std::string List(int index) const;        // the text of an entry ("" outside the list)
  void SetList(int index, const std::string& text);  // replaces the text of an entry
  int ListIndex() const;                    // the selected entry, -1 for none
  void SetListIndex(int index);             // selects an entry (-1 none); a change raises Click
  std::string Text() const;                 // the text of the selected entry ("" for none)
  int32_t ItemData(int index) const;        // the number kept with an entry
  void SetItemData(int index, int32_t value);  // keeps a number with an entry
  int NewIndex() const;                     // where the last AddItem put its entry
  int TopIndex() const;                     // the entry shown at the top
  void SetTopIndex(int index);              // scrolls so that an entry is at the top
  bool SelectionByCode() const;             // true while a Click raised by code's selection runs
  TextLayout LayoutOfText() const override;  // how a row lays out its text now (as RowTextRoom)
  // The room a row gives its text when the list holds `rows` rows: the list's width less its frame, its
  // scroll bar when the rows overflow, and the row's margins; one row high.
  TextExtent RowTextRoom(int rows) const;

 private:
  bool sorted_ = false;
  int new_index_ = -1;
  bool quiet_ = false;      // the list is being edited: selection changes raise nothing
  bool by_code_ = false;
};
