#pragma once
// The frame and title bar the desktop puts round a window, as the window manager gives them.

class Form;

// What the frame adds round a window's inner area on each side, in pixels.
struct WindowFrame {
  int left = 0;    // the border left of the inner area
  int top = 0;     // the title bar and border above it
  int right = 0;   // the border right of it
  int bottom = 0;  // the border below it
};

// The frame round a window as the desktop gives it: measured on the window when it is shown (waiting a
// moment for a window manager that has not framed it yet), else on a shown window with the same kind
// of title bar, else the last one measured; none for a window without a border.
WindowFrame FrameOf(const Form& form);
