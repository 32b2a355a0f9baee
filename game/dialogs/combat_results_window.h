#pragma once
// The combat results window `Form21` ("Combat Results Info"): the course and result of the last fire or
// assault as lines of a list, which the fire code writes (a long line on two rows or more). The player drags it anywhere by its face or
// its list; its keys go to the main map; it remembers its place for the run and closes on
// "FINISHED (NEXT)".

#include <cstdint>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/hover_bold.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

class CombatResultsWindow : public Form {
 public:
  CombatResultsWindow();

  ListBox* List1;  // the report lines, one a line, in the order the fire wrote them (yellow on dark green)
  Label* Label1;   // "FINISHED (NEXT)": closes the window; bold while the pointer is over it

  // 0: 1 while dragging; 1, 2: the window's left and top minus the pointer's place, in twips.
  int32_t drag_state[3] = {0, 0, 0};

  // The background picture, the remembered place, and the drag state cleared.
  void Form_Load() override;
  // Remembers where the window was, for the next fight of the run.
  void Form_Unload(int& cancel) override;
  // Every key goes to the main map, as if the map had the focus.
  void Form_KeyDown(int& keycode, int shift) override;
  // Dragging by the window's face.
  void Form_MouseDown(int button, int shift, float x, float y) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_MouseUp(int button, int shift, float x, float y) override;
  // A drag begins: the offsets between the window and the pointer are kept.
  void MxDown();
  // The drag goes on: the window follows the pointer.
  void MxMove();
  // The drag ends.
  void MxUp();
  // "FINISHED (NEXT)": the window closes.
  void Label1_Click();

  // Adds a line of the report to the list. A line break inside it starts a new row; a line wider than
  // the list's rows is broken at its blanks into rows that each read whole, the rows after the first
  // indented; a caption word (ending in ':') leads its row, with the value after it.
  void AddLine(const std::string& line);

 private:
  // Adds one line without breaks inside it as rows that each read whole.
  void AddRows(const std::string& line);
  HoverBold hover_bold_;  // "FINISHED (NEXT)", bold while the pointer is over it
};

// The combat results window's one instance.
inline FormHandle<CombatResultsWindow> Form21;
