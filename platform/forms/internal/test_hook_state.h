#pragma once
// What the dialogs and menus of the layer take from the test hooks (layer-internal).

#include <functional>
#include <string>

#include "platform/forms/test_hooks.h"

class Menu;
class PictureBox;

// The next scripted message-box answer; false when the script is used up.
bool TakeMsgBoxAnswer(int& answer);
// The next scripted input-box answer; false when the script is used up.
bool TakeInputBoxAnswer(std::string& answer);
// The next scripted file-dialog answer; false when the script is used up.
bool TakeFileDialogAnswer(std::string& answer);
// Adds a shown box to the record that tests read.
void RecordShownBox(const ShownBox& box);
// The test's look at message boxes shown on a desktop (OnMessageBoxShown), or null.
const std::function<void(const MessageBoxOnScreen&)>& MessageBoxLook();
// The next scripted pointer position on the screen; false when the script is used up.
bool TakeCursorPosition(int& x, int& y);
// Tells the test watching picture repaints that `picture` has just repainted at once.
void NotePictureRefreshed(PictureBox& picture);
// The item a test picks from a popup menu, or null to dismiss it.
Menu* ChoosePopupItem(Menu& menu);
