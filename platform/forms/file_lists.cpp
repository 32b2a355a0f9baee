/*
 * Fills a drive box, a folder list and a file list from the file system, and passes the person's
 * choices on through Change and Click. The folder and file lists keep their folder in path_ and
 * rebuild their rows from it in Fill, so path_ must be set before Fill runs. The folder list
 * counts and finds sub-folders by reading the disk again, while the file list answers from the
 * rows it last filled. The three lists do not update one another: a handler has to carry the new
 * path across.
 */
#include "platform/forms/file_lists.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStyleOptionComboBox>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"

namespace {
// An empty patterns list filters nothing out, which the folder list relies on. Hidden entries are
// left out, since no caller asks for them in kinds.
QStringList SortedEntries(const QString& folder, QDir::Filters kinds, const QStringList& patterns) {
  QDir dir(folder);
  // No CaseSensitive flag: names match their patterns whatever their letter case.
  QStringList names = dir.entryList(patterns, kinds | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  return names;
}

QString Absolute(const std::string& path) { return QDir::cleanPath(QFileInfo(ToQt(path)).absoluteFilePath()); }
}  // namespace

DriveListBox::DriveListBox(const ControlSite& site) : Control(site) {
  auto* combo = new QComboBox(ContainerWidget(*site.form, site.container));
  for (const QFileInfo& drive : QDir::drives()) combo->addItem(drive.absolutePath());
  Peer().widget = combo;
  BridgeEvents(*this, combo, false);
  // Connected after the drives are added, so the first row becoming current raises nothing. The
  // lambda holds this for as long as the combo lives; Form's destructor deletes the widgets before
  // the controls, and that order must stay.
  QObject::connect(combo, &QComboBox::currentIndexChanged, [this] {
    // Told before the test below, so the text watch hears of a new drive even while events are
    // held back.
    NoteTextMayShow(*this);
    if (EventsReach(Parent()) && Change) Change();
  });
}

std::string DriveListBox::Drive() const { return FromQt(static_cast<QComboBox*>(Peer().widget)->currentText()); }
void DriveListBox::SetDrive(const std::string& drive) {
  auto* combo = static_cast<QComboBox*>(Peer().widget);
  // A drive is found by the start of any path on it.
  const QString wanted = Absolute(drive);
  // With rows C:/ and D:/, the path d:/maps chooses D:/. A path that matches no row leaves the
  // choice as it was.
  for (int i = 0; i < combo->count(); ++i) {
    if (wanted.startsWith(combo->itemText(i), Qt::CaseInsensitive)) combo->setCurrentIndex(i);
  }
}
int DriveListBox::ListCount() const { return static_cast<QComboBox*>(Peer().widget)->count(); }
std::string DriveListBox::List(int index) const {
  return FromQt(static_cast<QComboBox*>(Peer().widget)->itemText(index));
}
TextLayout DriveListBox::LayoutOfText() const {
  const auto* combo = static_cast<const QComboBox*>(Peer().widget);
  QStyleOptionComboBox option;
  option.initFrom(combo);
  // initFrom sets just what all widgets share, so the combo's own traits are copied by hand; the
  // style needs them to work out the field beside the arrow.
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  return {.left = field.left(), .top = field.top(), .width = field.width(), .height = field.height(), .middle = true};
}

DirListBox::DirListBox(const ControlSite& site) : Control(site) {
  auto* list = new QListWidget(ContainerWidget(*site.form, site.container));
  Peer().widget = list;
  BridgeEvents(*this, list, false, list->viewport());
  // Opening an entry (double click, or Enter) opens that folder.
  QObject::connect(list, &QListWidget::itemActivated, [this](QListWidgetItem* item) {
    // SetPath refills the list, which deletes item, so the path is read out of it first.
    if (EventsReach(Parent())) SetPath(FromQt(item->data(Qt::UserRole).toString()));
  });
  SetPath(FromQt(QDir::currentPath()));
}

const std::string& DirListBox::Path() const { return path_; }
void DirListBox::SetPath(const std::string& path) {
  const std::string absolute = FromQt(Absolute(path));
  // A path that is no folder, or is the one already open, changes nothing and raises no Change.
  if (!QFileInfo(ToQt(absolute)).isDir() || absolute == path_) return;
  path_ = absolute;
  Fill();
  if (EventsReach(Parent()) && Change) Change();
}
int DirListBox::ListCount() const {
  // The widget's own count would be too high, as its rows include the folders down from the root:
  // /a/b with 3 sub-folders has 6 rows but a count of 3.
  return static_cast<int>(SortedEntries(ToQt(path_), QDir::Dirs, {}).size());
}
std::string DirListBox::List(int index) const {
  QDir dir(ToQt(path_));
  if (index < 0) {
    // For -1 the loop does not run and the chosen folder is returned; -3 goes up twice. Going
    // above the root gives "".
    for (int up = -1; up > index; --up) {
      if (!dir.cdUp()) return "";
    }
    return FromQt(dir.absolutePath());
  }
  const QStringList names = SortedEntries(ToQt(path_), QDir::Dirs, {});
  return index < names.size() ? FromQt(dir.absoluteFilePath(names[index])) : "";
}
void DirListBox::Refresh() {
  Fill();
  Control::Refresh();
}
TextLayout DirListBox::LayoutOfText() const {
  const auto* list = static_cast<const QListWidget*>(Peer().widget);
  return ListRowLayout(list, list->count());
}

void DirListBox::Fill() {
  auto* list = static_cast<QListWidget*>(Peer().widget);
  list->clear();
  QStringList chain;
  QDir walk(ToQt(path_));
  // Climbs from the chosen folder to the root, where cdUp fails; prepending puts the root first.
  do {
    chain.prepend(walk.absolutePath());
  } while (walk.cdUp());
  int depth = 0;
  for (const QString& folder : chain) {
    // The root has no file name, so its whole path is shown.
    const QString name = depth == 0 ? folder : QFileInfo(folder).fileName();
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name);
    // The row's text is indented and shortened, so the full path is kept beside it for opening the
    // folder.
    item->setData(Qt::UserRole, folder);
    list->addItem(item);
    ++depth;
  }
  // Must run before the sub-folders are added, while the last row is still the chosen folder. For
  // /home/maps that is row 2, indented 4 blanks; its sub-folders follow at 6.
  list->setCurrentRow(list->count() - 1);
  QDir here(ToQt(path_));
  for (const QString& name : SortedEntries(ToQt(path_), QDir::Dirs, {})) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name);
    item->setData(Qt::UserRole, here.absoluteFilePath(name));
    list->addItem(item);
  }
  NoteTextMayShow(*this);
}

FileListBox::FileListBox(const ControlSite& site) : Control(site) {
  auto* list = new QListWidget(ContainerWidget(*site.form, site.container));
  Peer().widget = list;
  BridgeEvents(*this, list, false, list->viewport());
  QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) {
    if (!quiet_ && row >= 0 && EventsReach(Parent()) && Click) Click();
  });
  path_ = FromQt(QDir::currentPath());
  Fill();
}

const std::string& FileListBox::Path() const { return path_; }
void FileListBox::SetPath(const std::string& path) {
  // Unlike the folder list, takes a path that is no folder too, and then lists no files.
  path_ = FromQt(Absolute(path));
  Fill();
}
const std::string& FileListBox::Pattern() const { return pattern_; }
void FileListBox::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  Fill();
}
int FileListBox::ListCount() const { return static_cast<QListWidget*>(Peer().widget)->count(); }
std::string FileListBox::List(int index) const {
  QListWidgetItem* item = static_cast<QListWidget*>(Peer().widget)->item(index);
  return item ? FromQt(item->text()) : "";
}
int FileListBox::ListIndex() const { return static_cast<QListWidget*>(Peer().widget)->currentRow(); }
void FileListBox::SetListIndex(int index) {
  // -1 clears the selection; an index outside the list is ignored. Choosing the row already
  // selected raises no Click.
  if (index >= -1 && index < ListCount()) static_cast<QListWidget*>(Peer().widget)->setCurrentRow(index);
}
std::string FileListBox::FileName() const { return ListIndex() >= 0 ? List(ListIndex()) : ""; }
void FileListBox::Refresh() {
  Fill();
  Control::Refresh();
}
TextLayout FileListBox::LayoutOfText() const {
  const auto* list = static_cast<const QListWidget*>(Peer().widget);
  return ListRowLayout(list, list->count());
}

void FileListBox::Fill() {
  auto* list = static_cast<QListWidget*>(Peer().widget);
  // Keeps row changes made by the refilling from raising Click; it stays set until the selection
  // has been cleared.
  quiet_ = true;
  list->clear();
  // "*.bmp;;*.gif" gives two patterns; an empty pattern gives none and so lists every file.
  // pattern_ keeps the text as it was set.
  QStringList patterns = ToQt(pattern_).split(';', Qt::SkipEmptyParts);
  for (QString& pattern : patterns) {
    if (pattern.trimmed() == "*.*") pattern = "*";  // every file, with or without an extension
  }
  list->addItems(SortedEntries(ToQt(path_), QDir::Files, patterns));
  // A refill drops the selection, even when the same file is listed again.
  list->setCurrentRow(-1);
  quiet_ = false;
  NoteTextMayShow(*this);
}
