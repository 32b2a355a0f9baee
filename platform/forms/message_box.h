#pragma once
// Message boxes, input boxes and the file-open dialog: modal questions to the person.

#include <string>

// Button sets, default buttons and icons of MsgBox (added together).
inline constexpr int vbOKOnly = 0;            // an OK button
inline constexpr int vbOKCancel = 1;          // OK and Cancel
inline constexpr int vbAbortRetryIgnore = 2;  // Abort, Retry and Ignore
inline constexpr int vbYesNoCancel = 3;       // Yes, No and Cancel
inline constexpr int vbYesNo = 4;             // Yes and No
inline constexpr int vbRetryCancel = 5;       // Retry and Cancel
inline constexpr int vbCritical = 16;         // a stop icon
inline constexpr int vbQuestion = 32;         // a question icon
inline constexpr int vbExclamation = 48;      // a warning icon
inline constexpr int vbInformation = 64;      // an information icon
inline constexpr int vbDefaultButton1 = 0;    // the first button is the default
inline constexpr int vbDefaultButton2 = 256;  // the second button is the default
inline constexpr int vbDefaultButton3 = 512;  // the third button is the default

// Answers of MsgBox.
inline constexpr int vbOK = 1;      // OK
inline constexpr int vbCancel = 2;  // Cancel (also the close box where there is a Cancel button)
inline constexpr int vbAbort = 3;   // Abort
inline constexpr int vbRetry = 4;   // Retry
inline constexpr int vbIgnore = 5;  // Ignore
inline constexpr int vbYes = 6;     // Yes
inline constexpr int vbNo = 7;      // No

// Shows `prompt` (CR LF or CR breaks lines) with the given buttons and waits for the answer;
// the title is the program's name unless one is given.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");
// Asks for a line of text; returns "" when the person cancels.
std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& default_text = "");
// Asks for a file to open below `folder`; `filter` is "Maps (*.map)|*.map" pairs; "" on Cancel.
std::string ShowOpenFileDialog(const std::string& title, const std::string& folder, const std::string& filter);

// How many lines of text a message box can show with its buttons still on the screen.
int MessageBoxLinesOnScreen();
// How many lines `text` takes in a message box, long lines wrapping as the box wraps them.
int MessageBoxLinesOf(const std::string& text);

// The answer MsgBox gives for its default button (the one Enter picks) with these buttons.
int DefaultMsgBoxAnswer(int buttons);
