/*
 * Wraps a QComboBox and turns its signals into the Click and Change events of the window's code.
 * Two flags steer those events: `quiet_` silences them while AddItem, RemoveItem or Clear alters
 * the list, and `by_code_` marks a selection made through SetListIndex, so a Click handler can
 * tell it from a person's choice. Entries, text and selection live in the widget itself.
 */
#include "platform/forms/combo_box.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/runtime/text.h"

namespace {
QComboBox* Widget(const Control& control) { return static_cast<QComboBox*>(control.Peer().widget); }

}  // namespace

ComboBox::ComboBox(const ControlSite& site) : Control(site) {
  auto* combo = new QComboBox(ContainerWidget(*site.form, site.container));
  combo->setEditable(true);
  // Enter in the text field must not add the typed text as an entry.
  combo->setInsertPolicy(QComboBox::NoInsert);
  Peer().widget = combo;
  BridgeEvents(*this, combo, false);
  QObject::connect(combo, &QComboBox::currentIndexChanged, [this](int index) {
    // Losing the selection gives index -1 and raises no Click; nor does choosing the selected
    // entry again, as Qt signals only a change.
    if (quiet_ || index < 0 || !EventsReach(Parent()) || !Click) return;
    Click();
  });
  QObject::connect(combo, &QComboBox::editTextChanged, [this] {
    // The signal also comes when code changes the field's text, so SetText can raise Change too.
    if (!quiet_ && EventsReach(Parent()) && Change) Change();
  });
}

int ComboBox::Style() const { return Widget(*this)->isEditable() ? 0 : 2; }
void ComboBox::SetStyle(int style) { Widget(*this)->setEditable(style != 2); }
bool ComboBox::Sorted() const { return sorted_; }
void ComboBox::SetSorted(bool sorted) { sorted_ = sorted; }

void ComboBox::AddItem(const std::string& text, int index) {
  QComboBox* combo = Widget(*this);
  int at = combo->count();
  // A sorted list ignores `index`. The search stops at the first entry the text comes before,
  // which relies on the entries already being in order.
  if (sorted_) {
    at = 0;
    while (at < combo->count() && !ComesBeforeIgnoringCase(text, FromQt(combo->itemText(at)))) ++at;
  } else if (index >= 0 && index <= combo->count()) {
    at = index;
  }
  quiet_ = true;
  // Read before the insert, because Qt selects the first entry put into an empty list and
  // overwrites the typed text.
  const QString shown_text = combo->currentText();
  const int selected = combo->currentIndex();
  combo->insertItem(at, ToQt(text), 0);
  // An entry added to a list with nothing selected leaves it unselected.
  if (selected < 0) {
    // Deselecting empties the text field, so the text is put back afterwards.
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(shown_text);
  }
  quiet_ = false;
  new_index_ = at;
}

void ComboBox::RemoveItem(int index) {
  quiet_ = true;
  Widget(*this)->removeItem(index);
  quiet_ = false;
}

void ComboBox::Clear() {
  quiet_ = true;
  Widget(*this)->clear();
  if (Widget(*this)->isEditable()) Widget(*this)->clearEditText();
  quiet_ = false;
}

int ComboBox::ListCount() const { return Widget(*this)->count(); }
std::string ComboBox::List(int index) const {
  return index >= 0 && index < ListCount() ? FromQt(Widget(*this)->itemText(index)) : "";
}
int ComboBox::ListIndex() const { return Widget(*this)->currentIndex(); }
void ComboBox::SetListIndex(int index) {
  // -1 is let through to clear the selection; other values outside the list change nothing.
  if (index < -1 || index >= ListCount()) return;
  by_code_ = true;
  // Qt emits the signal inside this call, so Click runs while the flag is set.
  Widget(*this)->setCurrentIndex(index);
  by_code_ = false;
}
std::string ComboBox::Text() const { return FromQt(Widget(*this)->currentText()); }
void ComboBox::SetText(const std::string& text) {
  if (Widget(*this)->isEditable()) Widget(*this)->setEditText(ToQt(text));
}
int32_t ComboBox::ItemData(int index) const { return Widget(*this)->itemData(index).toInt(); }
void ComboBox::SetItemData(int index, int32_t value) { Widget(*this)->setItemData(index, value); }
int ComboBox::NewIndex() const { return new_index_; }
bool ComboBox::SelectionByCode() const { return by_code_; }
