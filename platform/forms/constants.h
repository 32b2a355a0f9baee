#pragma once
// Named values of the forms layer: key codes, mouse buttons and pointers, colours, window styles.

#include <cstdint>

#include "platform/runtime/twips.h"  // kTwipsPerPixel: pixels are 15 twips

// Key codes as the game's keyboard handlers receive them.
inline constexpr int vbKeyBack = 8;        // Backspace
inline constexpr int vbKeyTab = 9;         // Tab
inline constexpr int vbKeyReturn = 13;     // Enter
inline constexpr int vbKeyShift = 16;      // a Shift key alone
inline constexpr int vbKeyControl = 17;    // a Ctrl key alone
inline constexpr int vbKeyMenu = 18;       // an Alt key alone
inline constexpr int vbKeyEscape = 27;     // Escape
inline constexpr int vbKeySpace = 32;      // the space bar
inline constexpr int vbKeyPageUp = 33;     // Page Up
inline constexpr int vbKeyPageDown = 34;   // Page Down
inline constexpr int vbKeyEnd = 35;        // End
inline constexpr int vbKeyHome = 36;       // Home
inline constexpr int vbKeyLeft = 37;       // left arrow
inline constexpr int vbKeyUp = 38;         // up arrow
inline constexpr int vbKeyRight = 39;      // right arrow
inline constexpr int vbKeyDown = 40;       // down arrow
inline constexpr int vbKeyInsert = 45;     // Insert
inline constexpr int vbKeyDelete = 46;     // Delete
inline constexpr int vbKey0 = 48;          // digit keys run 48..57
inline constexpr int vbKeyA = 65;          // letter keys run 65..90, by their capital letter
inline constexpr int vbKeyNumpad0 = 96;    // keypad digits run 96..105
inline constexpr int vbKeyMultiply = 106;  // keypad *
inline constexpr int vbKeyAdd = 107;       // keypad +
inline constexpr int vbKeySubtract = 109;  // keypad -
inline constexpr int vbKeyDecimal = 110;   // keypad .
inline constexpr int vbKeyDivide = 111;    // keypad /
inline constexpr int vbKeyF1 = 112;        // function keys run 112 (F1) .. 123 (F12)
inline constexpr int vbKeyF2 = 113;        // F2
inline constexpr int vbKeyF3 = 114;        // F3
inline constexpr int vbKeyF5 = 116;        // F5
inline constexpr int vbKeyF10 = 121;       // F10
inline constexpr int vbKeyF12 = 123;       // F12
inline constexpr int vbKeySemicolon = 186; // ; and :
inline constexpr int vbKeyEquals = 187;    // = and +
inline constexpr int vbKeyComma = 188;     // , and <
inline constexpr int vbKeyMinus = 189;     // - and _
inline constexpr int vbKeyPeriod = 190;    // . and >
inline constexpr int vbKeySlash = 191;     // / and ?
inline constexpr int vbKeyGrave = 192;     // ` and ~

// Mouse buttons of MouseDown/MouseMove/MouseUp, and the shift mask given with keys and mouse.
inline constexpr int vbLeftButton = 1;     // the left mouse button
inline constexpr int vbRightButton = 2;    // the right mouse button
inline constexpr int vbMiddleButton = 4;   // the middle mouse button
inline constexpr int vbShiftMask = 1;      // Shift held
inline constexpr int vbCtrlMask = 2;       // Ctrl held
inline constexpr int vbAltMask = 4;        // Alt held

// Mouse pointers of windows and controls.
inline constexpr int vbDefault = 0;        // the pointer of the kind of control
inline constexpr int vbArrow = 1;          // arrow
inline constexpr int vbCrosshair = 2;      // cross
inline constexpr int vbIbeam = 3;          // text cursor
inline constexpr int vbSizeAll = 5;        // four-way arrows
inline constexpr int vbHourglass = 11;     // hourglass (busy)

// Colours as 0x00BBGGRR values, and the system colours the windows use.
inline constexpr int32_t vbBlack = 0x000000;      // black
inline constexpr int32_t vbRed = 0x0000FF;        // red
inline constexpr int32_t vbGreen = 0x00FF00;      // green
inline constexpr int32_t vbYellow = 0x00FFFF;     // yellow
inline constexpr int32_t vbBlue = 0xFF0000;       // blue
inline constexpr int32_t vbMagenta = 0xFF00FF;    // magenta
inline constexpr int32_t vbCyan = 0xFFFF00;       // cyan
inline constexpr int32_t vbWhite = 0xFFFFFF;      // white
inline constexpr int32_t vbButtonFace = static_cast<int32_t>(0x8000000F);   // face of buttons
inline constexpr int32_t vbWindowBackground = static_cast<int32_t>(0x80000005);  // text areas
inline constexpr int32_t vbWindowText = static_cast<int32_t>(0x80000008);   // text in text areas
inline constexpr int32_t vbGrayText = static_cast<int32_t>(0x80000011);     // disabled text
inline constexpr int32_t vbButtonText = static_cast<int32_t>(0x80000012);   // text on buttons

// Border styles of windows.
inline constexpr int vbBSNone = 0;           // no border and no caption bar
inline constexpr int vbFixedSingle = 1;      // fixed size with a caption bar
inline constexpr int vbSizable = 2;          // the person can resize it
inline constexpr int vbFixedDialog = 3;      // fixed size dialog
inline constexpr int vbFixedToolWindow = 4;  // fixed size tool window
inline constexpr int vbSizableToolWindow = 5;  // resizable tool window

// Window states.
inline constexpr int vbNormal = 0;     // neither minimised nor maximised
inline constexpr int vbMinimized = 1;  // minimised
inline constexpr int vbMaximized = 2;  // maximised to the screen

// Ways of showing a window.
inline constexpr int vbModeless = 0;   // Show returns at once
inline constexpr int vbModal = 1;      // Show returns when the window has closed

// Why a window is being unloaded (given to Form_QueryUnload).
inline constexpr int vbFormControlMenu = 0;  // the person closed it with its close box
inline constexpr int vbFormCode = 1;         // the program unloaded it
inline constexpr int vbAppWindows = 2;       // the session is ending
inline constexpr int vbAppTaskManager = 3;   // the system ends the program

// Check box values.
inline constexpr int vbUnchecked = 0;  // not ticked
inline constexpr int vbChecked = 1;    // ticked
inline constexpr int vbGrayed = 2;     // neither

// Text alignment of labels and text boxes.
inline constexpr int vbLeftJustify = 0;   // left
inline constexpr int vbRightJustify = 1;  // right
inline constexpr int vbCenter = 2;        // centred
