#pragma once
// Key codes, shift masks and mouse buttons of the game from toolkit events, and back (layer-internal).

#include <Qt>

#include <string>

class QKeyEvent;

// The game's key code of a key event (0 when the key has none).
int KeyCodeOf(const QKeyEvent& event);
// The toolkit key of a game key code, for input sent by tests.
Qt::Key QtKeyOf(int keycode);
// The character typed with a game key code when no shift is held ("" for keys that type nothing).
std::string TextOfKey(int keycode, int shift);
// The shift mask (1 Shift, 2 Ctrl, 4 Alt) of toolkit modifiers.
int ShiftMaskOf(Qt::KeyboardModifiers modifiers);
// The shift mask a key event of `keycode` reports: a Shift, Ctrl or Alt key's own event tells the state
// it leaves (held once pressed, gone once released), whatever the toolkit's modifiers say of it.
int ShiftStateAfter(int keycode, bool down, int shift);
// The toolkit modifiers of a shift mask.
Qt::KeyboardModifiers ModifiersOf(int shift);
// The game's button value (1 left, 2 right, 4 middle) of toolkit buttons.
int ButtonMaskOf(Qt::MouseButtons buttons);
// The toolkit button of a game button value.
Qt::MouseButton QtButtonOf(int button);
