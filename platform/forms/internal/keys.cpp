/*
 * Translates toolkit keys, modifiers and buttons to the game's codes and masks and back, without
 * keeping any state. Letters, digits and function keys are computed as offsets in consecutive
 * ranges; other keys are looked up in one table that both directions share. The way back loses
 * detail, since several toolkit keys can share one code.
 */
#include "platform/forms/internal/keys.h"

#include <QKeyEvent>

#include "platform/forms/constants.h"

namespace {
// Both lookups take the first match, so the order of the table matters where keys share a code:
// Return and Enter both give vbKeyReturn, and QtKeyOf turns that back into Return.
struct KeyPair {
  Qt::Key key;
  int code;
};
// Keys whose code is not their character; letters, digits and F keys are computed.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},   {Qt::Key_Tab, vbKeyTab},         {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},     {Qt::Key_Shift, vbKeyShift},     {Qt::Key_Control, vbKeyControl},
    {Qt::Key_Alt, vbKeyMenu},         {Qt::Key_Escape, vbKeyEscape},   {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},    {Qt::Key_PageDown, vbKeyPageDown}, {Qt::Key_End, vbKeyEnd},
    {Qt::Key_Home, vbKeyHome},        {Qt::Key_Left, vbKeyLeft},       {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},      {Qt::Key_Down, vbKeyDown},       {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Delete, vbKeyDelete},    {Qt::Key_Semicolon, vbKeySemicolon}, {Qt::Key_Colon, vbKeySemicolon},
    {Qt::Key_Equal, vbKeyEquals},     {Qt::Key_Plus, vbKeyEquals},     {Qt::Key_Comma, vbKeyComma},
    {Qt::Key_Less, vbKeyComma},       {Qt::Key_Minus, vbKeyMinus},     {Qt::Key_Underscore, vbKeyMinus},
    {Qt::Key_Period, vbKeyPeriod},    {Qt::Key_Greater, vbKeyPeriod},  {Qt::Key_Slash, vbKeySlash},
    {Qt::Key_Question, vbKeySlash},   {Qt::Key_QuoteLeft, vbKeyGrave}, {Qt::Key_AsciiTilde, vbKeyGrave},
};
}  // namespace

int KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // The keypad is tried first because its digits and signs have the same Qt keys as the main keys:
  // 7 gives vbKeyNumpad0 + 7 here but vbKey0 + 7 below. Keypad keys not listed here, such as
  // Enter, fall through to the table.
  if (keypad) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return vbKeyNumpad0 + (key - Qt::Key_0);
    if (key == Qt::Key_Asterisk) return vbKeyMultiply;
    if (key == Qt::Key_Plus) return vbKeyAdd;
    if (key == Qt::Key_Minus) return vbKeySubtract;
    if (key == Qt::Key_Period) return vbKeyDecimal;
    if (key == Qt::Key_Slash) return vbKeyDivide;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return vbKeyA + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return vbKey0 + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vbKeyF1 + (key - Qt::Key_F1);
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.key == key) return pair.code;
  }
  // For 0 DispatchKey skips the key-down and key-up handlers but can still raise KeyPress from the
  // event's text.
  return 0;
}

Qt::Key QtKeyOf(int keycode) {
  if (keycode >= vbKeyA && keycode < vbKeyA + 26) return Qt::Key(Qt::Key_A + (keycode - vbKeyA));
  if (keycode >= vbKey0 && keycode < vbKey0 + 10) return Qt::Key(Qt::Key_0 + (keycode - vbKey0));
  // The keypad origin is lost: the result is the plain digit key, which KeyCodeOf reads as a
  // keypad digit only with KeypadModifier set.
  if (keycode >= vbKeyNumpad0 && keycode < vbKeyNumpad0 + 10) {
    return Qt::Key(Qt::Key_0 + (keycode - vbKeyNumpad0));
  }
  if (keycode >= vbKeyF1 && keycode <= vbKeyF12) return Qt::Key(Qt::Key_F1 + (keycode - vbKeyF1));
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.code == keycode) return pair.key;
  }
  return Qt::Key_unknown;
}

std::string TextOfKey(int keycode, int shift) {
  // Ctrl or Alt suppresses the text even with Shift held too.
  if (shift & (vbCtrlMask | vbAltMask)) return "";
  if (keycode >= vbKeyA && keycode < vbKeyA + 26) {
    // vbKeyA + 2 gives c, or C with Shift.
    const char letter = static_cast<char>((shift & vbShiftMask ? 'A' : 'a') + (keycode - vbKeyA));
    return std::string(1, letter);
  }
  if (keycode >= vbKey0 && keycode < vbKey0 + 10) return std::string(1, static_cast<char>('0' + keycode - vbKey0));
  if (keycode >= vbKeyNumpad0 && keycode < vbKeyNumpad0 + 10) {
    return std::string(1, static_cast<char>('0' + keycode - vbKeyNumpad0));
  }
  switch (keycode) {
    case vbKeyBack: return "\b";
    case vbKeyReturn: return "\r";
    case vbKeyEscape: return "\x1b";
    case vbKeySpace: return " ";
    case vbKeySlash: return shift & vbShiftMask ? "?" : "/";
    case vbKeyComma: return shift & vbShiftMask ? "<" : ",";
    case vbKeyPeriod: return shift & vbShiftMask ? ">" : ".";
    case vbKeyMinus: return shift & vbShiftMask ? "_" : "-";
    case vbKeyEquals: return shift & vbShiftMask ? "+" : "=";
    case vbKeySemicolon: return shift & vbShiftMask ? ":" : ";";
    default: return "";
  }
}

int ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= vbShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= vbCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= vbAltMask;
  return shift;
}

// Pressing Shift with a mask of 0 gives 0 | 1 = 1; releasing it with a mask of 1 gives 1 & ~1 = 0.
// For keys other than these three, own stays 0 and the mask passes unchanged.
int ShiftStateAfter(int keycode, bool down, int shift) {
  int own = 0;
  if (keycode == vbKeyShift) own = vbShiftMask;
  if (keycode == vbKeyControl) own = vbCtrlMask;
  if (keycode == vbKeyMenu) own = vbAltMask;
  return down ? shift | own : shift & ~own;
}

Qt::KeyboardModifiers ModifiersOf(int shift) {
  Qt::KeyboardModifiers modifiers;
  if (shift & vbShiftMask) modifiers |= Qt::ShiftModifier;
  if (shift & vbCtrlMask) modifiers |= Qt::ControlModifier;
  if (shift & vbAltMask) modifiers |= Qt::AltModifier;
  return modifiers;
}

// Takes one button or several held at once: left and right give 1 | 2 = 3.
int ButtonMaskOf(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= vbLeftButton;
  if (buttons & Qt::RightButton) mask |= vbRightButton;
  if (buttons & Qt::MiddleButton) mask |= vbMiddleButton;
  return mask;
}

// Expects a single button; a combined mask such as 3, or 0, comes out as the left button.
Qt::MouseButton QtButtonOf(int button) {
  if (button == vbRightButton) return Qt::RightButton;
  if (button == vbMiddleButton) return Qt::MiddleButton;
  return Qt::LeftButton;
}
