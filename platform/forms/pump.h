#pragma once
// Serving window events from inside long work, the pointer's place and the screen's size.

// A place on the screen in pixels.
struct CursorPoint {
  int x = 0;  // pixels from the screen's left edge
  int y = 0;  // pixels from the screen's top edge
};

// Serves the window events waiting now (clicks, keys, repaints), then returns; callable from deep
// inside long loops, where a handler may be entered again.
void DoEvents();
// Puts the pointer's screen position into `point`; false when it cannot be read.
bool GetCursorPos(CursorPoint& point);
// Twips in one pixel across the screen (the screen's size is ScreenWidthTwips in runtime/twips.h).
int TwipsPerPixelX();
// Twips in one pixel down the screen.
int TwipsPerPixelY();
// The pointer shown over every window (vbDefault lets each window and control choose).
void SetScreenMousePointer(int pointer);
// The pointer set for every window.
int ScreenMousePointer();
