#pragma once
// A combo box: a drop-down list of entries, with a text field unless it is a pure drop-down list.

#include <cstdint>

#include "platform/forms/control.h"

// A combo box; Style 0 lets the person type, Style 2 only pick. A selection raises Click.
class ComboBox : public Control {
 public:
  explicit ComboBox(const ControlSite& site);

  int Style() const;                        // 0 drop-down with a text field, 2 drop-down list
  void SetStyle(int style);                 // chooses whether the person may type
  bool Sorted() const;                      // keeps its entries in alphabetical order
  void SetSorted(bool sorted);              // sorts the entries added from now on
  void AddItem(const std::string& text, int index = -1);  // adds an entry
  void RemoveItem(int index);               // removes an entry
  void Clear();                             // removes every entry and the text
  int ListCount() const;                    // number of entries
  std::string List(int index) const;        // the text of an entry ("" outside the list)
  int ListIndex() const;                    // the selected entry, -1 for none
  void SetListIndex(int index);             // selects an entry; a change raises Click
  std::string Text() const;                 // the text shown
  void SetText(const std::string& text);    // sets the text shown (Style 0)
  int32_t ItemData(int index) const;        // the number kept with an entry
  void SetItemData(int index, int32_t value);  // keeps a number with an entry
  int NewIndex() const;                     // where the last AddItem put its entry
  bool SelectionByCode() const;             // true while a Click raised by code's selection runs

  std::function<void()> Change;             // the person typed in the text field

 private:
  bool sorted_ = false;
  int new_index_ = -1;
  bool quiet_ = false;
  bool by_code_ = false;
};
