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

// The frame round a window as the desktop gives it: measured on the window where the window manager has
// framed it, else the likest known, of a window of its kind (its kind of title bar, resizable or fixed),
// shown, then measured or foretold by the window manager, then of one with its kind of title bar, then
// of any; none for a window without a border, or where no frame is known yet.
// Never waits for the window manager: a window just shown is framed a moment later, and some window
// managers never tell a frame.
WindowFrame FrameOf(const Form& form);
// The frame round a shown window as the window manager reports it has put it there (not as the toolkit
// or the layer reckons it); FrameOf where no window manager reports frames.
WindowFrame FrameReportedOf(const Form& form);
