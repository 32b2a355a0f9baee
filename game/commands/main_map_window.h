#pragma once
// The main map window: the map of the running game, its panels and its button bar.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

class MainMapWindow : public Form {
 public:
  MainMapWindow();

  // Closing the map ends the game: its large tables are freed and its counters go back to 0.
  void Form_Unload(int& cancel) override;

  // Ends the side's turn and starts the next side, and a new turn after the last side.
  void EndTurn();
  // Gives each objective occupied by a side's ground units to that side.
  void CheckObjectives();
  // Redraws the map into the back buffers.
  void RedrawBuffers();
  // Copies the back buffer to the map picture.
  void BlitPic1();
};

// The main map window's one instance.
inline FormHandle<MainMapWindow> Form1;
