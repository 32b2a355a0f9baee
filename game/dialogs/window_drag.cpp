/*
 * Stores the window's offset from the pointer when a drag begins and adds it to each later pointer
 * position, so the window keeps its place under the pointer.
 */
#include "game/dialogs/window_drag.h"

#include "platform/forms/form.h"
#include "platform/forms/pump.h"

void BeginWindowDrag(Form& window, int32_t (&drag_state)[3]) {
  CursorPoint pointer;
  GetCursorPos(pointer);
  drag_state[0] = 1;
  // Pointer pixels become twips first: at 15 twips a pixel, left 3000 and pointer 100 store 1500.
  drag_state[1] = window.Left() - pointer.x * TwipsPerPixelX();
  drag_state[2] = window.Top() - pointer.y * TwipsPerPixelY();
}

void FollowWindowDrag(Form& window, const int32_t (&drag_state)[3]) {
  if (drag_state[0] != 1) return;
  CursorPoint pointer;
  GetCursorPos(pointer);
  window.SetLeft(pointer.x * TwipsPerPixelX() + drag_state[1]);
  window.SetTop(pointer.y * TwipsPerPixelY() + drag_state[2]);
}

void EndWindowDrag(int32_t (&drag_state)[3]) { drag_state[0] = 0; }
