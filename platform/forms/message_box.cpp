#include "platform/forms/message_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/owner_places.h"
#include "platform/forms/internal/stacking.h"
#include "platform/forms/internal/test_hook_state.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/window_manager.h"

namespace {
struct ButtonChoice {
  QMessageBox::StandardButton button;
  int answer;
};

std::vector<ButtonChoice> ButtonsOf(int buttons) {
  switch (buttons & 7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
      return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
      return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
  }
}

size_t DefaultIndex(int buttons, size_t count) {
  const size_t wanted = buttons & vbDefaultButton3 ? 2 : buttons & vbDefaultButton2 ? 1 : 0;
  return wanted < count ? wanted : 0;
}

QMessageBox::Icon IconOf(int buttons) {
  switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

const std::string& TitleOr(const std::string& title) { return title.empty() ? ProgramTitle() : title; }

// The screen's free area; a screen the toolkit cannot name counts as the smallest usual one.
QRect ScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

QFontMetrics MessageFontMetrics() { return QFontMetrics(QApplication::font("QMessageBox")); }

// The most rounds a look at a box waits for the window manager to frame it.
constexpr int kLookRounds = 20;

// What a title bar gives besides its title: the window's icon, its boxes and the margins between them.
constexpr int kTitleBarBoxesWidth = 120;

// A message box as wide as its title bar needs to show its title whole (the title in bold, as title bars
// draw it, and the bar's icon and boxes), placed where the window the person acts in places the windows
// it opens.
class TitledMessageBox : public QMessageBox {
 public:
  TitledMessageBox(const std::string& title, const std::string& prompt, int buttons)
      : QMessageBox(IconOf(buttons), ToQt(title), ToQt(prompt, true)) {
    const std::vector<ButtonChoice> choices = ButtonsOf(buttons);
    for (const ButtonChoice& choice : choices) pushed_.push_back(addButton(choice.button));
    setDefaultButton(pushed_[DefaultIndex(buttons, choices.size())]);
    // The close box and Escape answer Cancel where there is one, else the only button.
    for (size_t i = 0; i < choices.size(); ++i) {
      if (choices[i].answer == vbCancel || choices.size() == 1) setEscapeButton(pushed_[i]);
    }
    QFont bold = font();
    bold.setBold(true);
    title_width_ = std::min(QFontMetrics(bold).horizontalAdvance(windowTitle()) + kTitleBarBoxesWidth, ScreenArea().width());
  }
  // The answer of the button that closed it.
  int Answer(int buttons) const {
    const std::vector<ButtonChoice> choices = ButtonsOf(buttons);
    for (size_t i = 0; i < choices.size(); ++i) {
      if (clickedButton() == pushed_[i]) return choices[i].answer;
    }
    return choices.size() == 1 ? vbOK : vbCancel;
  }

 protected:
  void showEvent(QShowEvent* event) override {
    // The box sizes itself to its layout as it shows: a row as wide as the title needs widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()); grid && !title_room_) {
      title_room_ = new QSpacerItem(title_width_, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
      grid->addItem(title_room_, grid->rowCount(), 0, 1, grid->columnCount());
    }
    QMessageBox::showEvent(event);
    if (const Form* owner = WindowPersonActsIn()) PlaceBoxOpenedBy(*owner, *this);
  }

 private:
  std::vector<QPushButton*> pushed_;
  int title_width_ = 0;
  QSpacerItem* title_room_ = nullptr;  // the layout's, once added
};

// On a desktop under the tests' look: the box shows, placed, framed and active as a person sees it, for
// the test to see, then goes.
void ShowForALook(const std::string& title, const std::string& prompt, int buttons) {
  TitledMessageBox box(title, prompt, buttons);
  box.show();
  box.activateWindow();
  // The toolkit learns the frame a moment after the window manager has put it round the box.
  const auto framed = [&box] {
    const QRect frame = box.frameGeometry();
    return frame.contains(box.geometry()) && frame.height() > box.height();
  };
  for (int round = 0; round < kLookRounds && (round == 0 || !framed()); ++round) WaitForWindowManagerNow();
  const QRect frame = box.frameGeometry();
  MessageBoxLook()({frame.left(), frame.top(), frame.width(), frame.height(), title});
  box.hide();
}
}  // namespace

int MessageBoxLinesOnScreen() {
  // The title bar, the margins and the button row take about this much of the height.
  constexpr int kFrameHeight = 160;
  const int line = std::max(1, MessageFontMetrics().lineSpacing());
  return std::max(5, (ScreenArea().height() - kFrameHeight) / line);
}

int MessageBoxLinesOf(const std::string& text) {
  // A message box wraps its text at about half the screen's width, and at most 500 pixels; words
  // wrap a little before the edge, so a line is counted a tenth shorter.
  const double wrap = 0.9 * std::min(ScreenArea().width() / 2, 500);
  const QFontMetrics metrics = MessageFontMetrics();
  int lines = 0;
  for (const QString& paragraph : ToQt(text, true).split(QLatin1Char('\n')))
    lines += std::max(1, static_cast<int>(std::ceil(metrics.horizontalAdvance(paragraph) / wrap)));
  return lines;
}

int DefaultMsgBoxAnswer(int buttons) {
  const std::vector<ButtonChoice> choices = ButtonsOf(buttons);
  return choices[DefaultIndex(buttons, choices.size())].answer;
}

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  const std::string& shown_title = TitleOr(title);
  if (Headless()) {
    int answer = 0;
    if (!TakeMsgBoxAnswer(answer)) answer = DefaultMsgBoxAnswer(buttons);
    RecordShownBox({ShownBox::kMessage, prompt, shown_title, buttons, answer, ""});
    if (MessageBoxLook() && WindowManagerRuns()) ShowForALook(shown_title, prompt, buttons);
    return answer;
  }
  TitledMessageBox box(shown_title, prompt, buttons);
  NestedLoopGuard guard;
  box.exec();
  return box.Answer(buttons);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& default_text) {
  const std::string& shown_title = TitleOr(title);
  if (Headless()) {
    std::string answer;
    if (!TakeInputBoxAnswer(answer)) answer = default_text;
    RecordShownBox({ShownBox::kInput, prompt, shown_title, vbOKCancel, 0, answer});
    return answer;
  }
  QInputDialog dialog;
  dialog.setWindowTitle(ToQt(shown_title));
  dialog.setLabelText(ToQt(prompt, true));
  dialog.setTextValue(ToQt(default_text));
  NestedLoopGuard guard;
  if (dialog.exec() != QDialog::Accepted) return "";
  return FromQt(dialog.textValue());
}

std::string ShowOpenFileDialog(const std::string& title, const std::string& folder, const std::string& filter) {
  const std::string& shown_title = TitleOr(title);
  if (Headless()) {
    std::string answer;
    TakeFileDialogAnswer(answer);  // no script left: Cancel
    RecordShownBox({ShownBox::kFileDialog, folder, shown_title, 0, 0, answer});
    return answer;
  }
  // "Maps (*.map)|*.map|Pictures (*.bmp)|*.bmp" becomes the toolkit's "Maps (*.map);;Pictures (*.bmp)".
  QStringList parts = ToQt(filter).split('|');
  QStringList names;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    names << (parts[i].contains('(') ? parts[i] : parts[i] + " (" + parts[i + 1].replace(';', ' ') + ")");
  }
  NestedLoopGuard guard;
  const QString chosen = QFileDialog::getOpenFileName(nullptr, ToQt(shown_title), ToQt(folder), names.join(";;"));
  return FromQt(chosen);
}
