#include "platform/forms/message_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/test_hook_state.h"
#include "platform/forms/internal/text_codec.h"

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
    return answer;
  }
  const std::vector<ButtonChoice> choices = ButtonsOf(buttons);
  QMessageBox box(IconOf(buttons), ToQt(shown_title), ToQt(prompt, true));
  std::vector<QPushButton*> pushed;
  for (const ButtonChoice& choice : choices) pushed.push_back(box.addButton(choice.button));
  box.setDefaultButton(pushed[DefaultIndex(buttons, choices.size())]);
  // The close box and Escape answer Cancel where there is one, else the only button.
  for (size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].answer == vbCancel || choices.size() == 1) box.setEscapeButton(pushed[i]);
  }
  NestedLoopGuard guard;
  box.exec();
  for (size_t i = 0; i < choices.size(); ++i) {
    if (box.clickedButton() == pushed[i]) return choices[i].answer;
  }
  return choices.size() == 1 ? vbOK : vbCancel;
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
