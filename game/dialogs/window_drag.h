#pragma once
// Dragging a window by its face: borderless and small windows follow the pointer while the mouse
// button is held on them. The state is the windows' own three words: 0 the drag flag (1 while
// dragging), 1 and 2 the window's left and top minus the pointer's place, in twips.

#include <cstdint>

class Form;

// The button went down on the window: the drag begins from the pointer's place on the screen.
void BeginWindowDrag(Form& window, int32_t (&drag_state)[3]);
// The pointer moved: while dragging, the window keeps its offset from the pointer.
void FollowWindowDrag(Form& window, const int32_t (&drag_state)[3]);
// The button came up: the drag ends.
void EndWindowDrag(int32_t (&drag_state)[3]);
