#pragma once
// What the controls and windows tell the watch over cut texts (layer-internal; see cut_texts.h). Each
// is one test of a flag while the watch is off.

class Control;
class Form;

// A control's text, size, font or visibility changed: its texts are checked at the next moment a
// person could see them.
void NoteTextMayShow(const Control& control);
// A window's inner area changed size: the texts of every control on it are checked at the next moment
// a person could see them, since some may now stand past its edges.
void NoteWindowResized(const Form& form);
// A window moved, or the windows' stacking changed: where the shown windows stand is checked at the
// next moment a person could see them.
void NoteWindowsMoved();
// A window has just shown: every text of it is checked now.
void NoteWindowShown(const Form& form);
// A person could see the windows now (a repaint, window events served, an input about to come): the
// texts changed since the last check are checked.
void CheckNotedTexts();
// The control is going away: nothing of it is checked any more.
void ForgetNotedControl(const Control& control);
