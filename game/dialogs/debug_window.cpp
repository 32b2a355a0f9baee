// STAND-IN: the options, reports and tools bring the debug window with its scenario-editing commands;
// until then it is the two labels the hex read-out writes into.

#include "game/dialogs/debug_window.h"

#include "platform/forms/constants.h"

DebugWindow::DebugWindow() {
  SetCaption("Debug");
  SetBackColor(vbBlack);
  Move(0, 0, 5400, 7200);
  Label3 = Add<Label>("Label3", 8, 8, 340, 260);
  Label12 = Add<Label>("Label12", 8, 276, 340, 180);
  for (Label* label : {Label3, Label12}) {
    label->SetBackStyle(0);
    label->SetForeColor(vbGreen);
    label->SetCaption("");
  }
}
