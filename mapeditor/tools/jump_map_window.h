#pragma once
// The jump map window "Jump Map (F1)": the whole map at one pixel a hex, in the colours of its terrain.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"

class JumpMapWindow : public Form {
 public:
  JumpMapWindow();

  PictureBox* Picture1;  // the viewport
  PictureBox* Picture2;  // the map picture, one pixel a hex; the map save writes it as the map's .bmp
  HScrollBar* HScroll1;  // horizontal offset of the picture in the viewport
  VScrollBar* VScroll1;  // vertical offset of the picture in the viewport

  // Marks the jump map open.
  void Form_Load() override;
  // Marks the jump map closed.
  void Form_Unload(int& cancel) override;
  // Draws the picture from the current grids, one pixel a hex in its terrain's colour.
  void DrawStrategicMap();
};

// The jump map window's one instance.
inline FormHandle<JumpMapWindow> Form5;

// Clears the drawings on the jump map's picture and outlines on it the part of the map the main view
// shows (one pixel a hex) in view_box_colour.
void DrawJumpMapViewRect();
