/*
 * Keeps the entries in a QListWidget, each row holding its text and, under Qt::UserRole, its
 * number; no second copy exists here. Click comes from the widget's change of current row, whether
 * a person or SetListIndex caused it. Edits and the arrival of focus hold quiet_ on so that row
 * changes the toolkit makes by itself raise nothing, and by_code_ is on while SetListIndex
 * selects.
 */
#include "platform/forms/list_box.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"
#include "platform/runtime/text.h"

namespace {
QListWidget* Widget(const Control& control) { return static_cast<QListWidget*>(control.Peer().widget); }

// A list whose entry is chosen only by a pick: the toolkit makes the first entry current when the
// list takes the focus, which would read as a choice the person never made.
class PickOnlyList : public QListWidget {
 public:
  PickOnlyList(QWidget* parent, bool& quiet) : QListWidget(parent), quiet_(quiet) {}

 protected:
  void focusInEvent(QFocusEvent* event) override {
    const bool had_current = currentRow() >= 0;
    // Put back afterwards rather than cleared, so that focus arriving in the middle of an edit
    // does not end the edit's silence.
    const bool was_quiet = quiet_;
    quiet_ = true;
    QListWidget::focusInEvent(event);
    // Undoes only a current entry that this focus change brought and that is not selected; a
    // choice made earlier stays.
    if (!had_current && currentRow() >= 0 && !currentItem()->isSelected()) setCurrentRow(-1);
    quiet_ = was_quiet;
  }

 private:
  bool& quiet_;
};
}  // namespace

ListBox::ListBox(const ControlSite& site) : Control(site) {
  auto* list = new PickOnlyList(ContainerWidget(*site.form, site.container), quiet_);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  Peer().widget = list;
  BridgeEvents(*this, list, false, list->viewport());
  // Follows changes of the current row, so choosing the row that is already current raises nothing
  // here, nor does clearing the selection (row -1).
  QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) {
    if (quiet_ || row < 0 || !EventsReach(Parent()) || !Click) return;
    Click();
  });
}

bool ListBox::Sorted() const { return sorted_; }
void ListBox::SetSorted(bool sorted) { sorted_ = sorted; }

void ListBox::AddItem(const std::string& text, int index) {
  QListWidget* list = Widget(*this);
  int at = list->count();
  // A sorted list ignores `index` and puts the entry before the first one it precedes: "Bea" added
  // to "Ann" and "Carl" lands at 1. The scan relies on the entries being in order already, as
  // neither SetSorted nor SetList moves any. Unsorted, an index outside 0 to the count appends.
  if (sorted_) {
    at = 0;
    while (at < list->count() && !ComesBeforeIgnoringCase(text, FromQt(list->item(at)->text()))) ++at;
  } else if (index >= 0 && index <= list->count()) {
    at = index;
  }
  quiet_ = true;
  auto* item = new QListWidgetItem(ToQt(text));
  item->setData(Qt::UserRole, 0);
  list->insertItem(at, item);
  quiet_ = false;
  new_index_ = at;
  NoteTextMayShow(*this);
}

void ListBox::RemoveItem(int index) {
  QListWidget* list = Widget(*this);
  if (index < 0 || index >= list->count()) return;
  quiet_ = true;
  // Read before the row goes, because the toolkit then makes a neighbour current; that is undone
  // below so that nobody seems to have chosen it.
  const bool was_selected = list->currentRow() == index;
  // takeItem hands the item over to the caller, who must delete it.
  delete list->takeItem(index);
  if (was_selected) list->setCurrentRow(-1);
  quiet_ = false;
}

void ListBox::Clear() {
  quiet_ = true;
  Widget(*this)->clear();
  Widget(*this)->setCurrentRow(-1);
  quiet_ = false;
}

int ListBox::ListCount() const { return Widget(*this)->count(); }
std::string ListBox::List(int index) const {
  QListWidgetItem* item = Widget(*this)->item(index);
  return item ? FromQt(item->text()) : "";
}
void ListBox::SetList(int index, const std::string& text) {
  if (QListWidgetItem* item = Widget(*this)->item(index)) item->setText(ToQt(text));
  NoteTextMayShow(*this);
}
int ListBox::ListIndex() const { return Widget(*this)->currentRow(); }
void ListBox::SetListIndex(int index) {
  QListWidget* list = Widget(*this);
  if (index < -1 || index >= list->count()) return;
  // The row change is signalled within setCurrentRow, so Click runs while the flag is still on.
  by_code_ = true;
  list->setCurrentRow(index);
  if (index >= 0) list->scrollToItem(list->item(index));
  by_code_ = false;
}
std::string ListBox::Text() const {
  QListWidgetItem* item = Widget(*this)->currentItem();
  return item ? FromQt(item->text()) : "";
}
int32_t ListBox::ItemData(int index) const {
  QListWidgetItem* item = Widget(*this)->item(index);
  return item ? item->data(Qt::UserRole).toInt() : 0;
}
void ListBox::SetItemData(int index, int32_t value) {
  if (QListWidgetItem* item = Widget(*this)->item(index)) item->setData(Qt::UserRole, value);
}
int ListBox::NewIndex() const { return new_index_; }
int ListBox::TopIndex() const {
  QListWidget* list = Widget(*this);
  // Looks just inside the corner of the view for the row shown there; an empty list has none and
  // answers 0.
  QListWidgetItem* top = list->itemAt(2, 2);
  return top ? list->row(top) : 0;
}
void ListBox::SetTopIndex(int index) {
  QListWidget* list = Widget(*this);
  if (QListWidgetItem* item = list->item(index)) list->scrollToItem(item, QAbstractItemView::PositionAtTop);
}
bool ListBox::SelectionByCode() const { return by_code_; }

TextLayout ListBox::LayoutOfText() const { return ListRowLayout(Widget(*this), ListCount()); }

// `rows` need not be the present count, so a caller can learn the room before adding entries.
TextExtent ListBox::RowTextRoom(int rows) const {
  const TextLayout layout = ListRowLayout(Widget(*this), rows);
  return {layout.width, layout.height};
}

TextLayout ListRowLayout(const QListWidget* list, int rows) {
  const QRect inner = list->contentsRect();
  // An empty list has no row to measure, so the font's height stands in.
  const int row_height = list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
  // The scroll bar shows once the rows overflow; worked out here, since the view shows or hides it
  // only when it next lays its rows out.
  int width = inner.width();
  // With rows 16 high in an inner height of 100, 6 rows (96) fit and 7 (112) bring the scroll bar.
  // An inner width of 120 less a bar of 15 and two margins of 3 then leaves 99 for the text.
  if (list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && rows * row_height > inner.height())
    width -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
  // A row's text keeps a margin on either side, as the view draws it, in the middle of the row.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  return {.left = inner.left() + margin, .top = inner.top(), .width = width - 2 * margin, .height = row_height,
          .middle = true};
}
