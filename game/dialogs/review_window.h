#pragma once
// The review forces window `review`: the units of the side to move (or of one of its nations) as a
// scrolling list of pictures with strength counters and medals, the count and factors of each class,
// filters by nation and class, two sort orders, and the figures of the unit under the pointer. A click
// on a unit shows it and its command chain on the map; "Jump to Unit" makes it the active unit.

#include <cstdint>
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/hover_bold.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/scroll_bar.h"

class ReviewWindow : public Form {
 public:
  ReviewWindow();

  // ---- Controls ----
  ListBox* List1;                // the side's nations, " H" (person) or " AI" after each name
  Label* Label10;                // "Click Me for All Nations": shown only while one nation is listed
  ControlArray<Label> Label1;    // 0..20 the class captions (click: that class only); 21 "Sort by Name", 22 "Sort by Class"
  ControlArray<Label> Label2;    // 0..20 the count of each class; 21 the total, 22 its heading
  Label* Label5;                 // the frame of the unit picture list (nine rows)
  VScrollBar* VScroll1;          // scrolls the list
  Label* Label9;                 // the equipment name of the unit under the pointer
  ControlArray<Label> Label3;    // 0..17 the statistics panel
  ControlArray<Label> Label20;   // 0..17 "Tran Name": a column kept aligned with the panel
  Label* Label17;                // the nation of the unit under the pointer
  Label* Label4;                 // "Jump to Unit": grey, its tip saying why, for a picked unit not on the map
  Label* Label6;                 // "CORE"
  Label* Label7;                 // "AUXILIARY"
  Label* Label8;                 // "Objective Info": the objectives report
  Label* Label11;                // "EXIT"

  // ---- The window's state ----
  std::vector<int16_t> unit_rows;  // the listed units in display order (position 1 is element 0)
  int16_t row_count = 0;           // number of listed units
  int16_t first_row = 1;           // list position shown in the first row: the scroll bar's value
  std::vector<int16_t> nation_rows;  // nation-list row -> nation number
  int16_t picked_unit = 0;         // the unit last picked in the list, 0 none

  // ---- Events ----
  void Form_Load() override;                                // lists the whole side in index order
  void Form_MouseMove(int button, int shift, float x, float y) override;  // every command label normal weight
  void List1_Click();                                       // a nation chosen: it alone is listed
  void Label10_Click();                                     // back to the whole side
  void Label1_Click(int index);                             // a class, or one of the sort orders
  void Label5_MouseMove(int button, int shift, float x, float y);  // the figures of the unit under the pointer
  void Label5_MouseDown(int button, int shift, float x, float y);  // picks the unit and shows it on the map
  void Label4_Click();                                      // Jump to Unit
  void Label8_Click();                                      // the objectives report
  void Label11_Click();                                     // EXIT

  // ---- Procedures ----
  void ListSideNations();         // fills the nation list with the side's nations in name order
  void ListSideUnits();           // the whole side, with the count and factors of each class
  void ListNationUnits();         // current_nation's units of full strength above 1, with counts
  void FilterByClass(int clss);   // only class `clss`, in the current scope
  void SortByClass();             // by class, nation and index, in the current scope
  void SortByName();              // by name, in the current scope
  void SetupScrollBar();          // the scroll bar for row_count units: shown above nine
  void DrawUnitList();            // draws the nine visible rows
  bool SingleNationScope() const;  // one nation listed (Label10 visible)
  // The list position under a point of Label5 (y in pixels from its top).
  int RowAt(float y) const;

 private:
  void SetRows(std::vector<int16_t> units);  // takes a listing, then sets up the scroll bar
  void ShowJumpCommand();                    // "Jump to Unit" green, or grey for a unit it cannot jump to
  void DrawRow(int r, int16_t u);            // one row of the list

  HoverBold hover_bold_;                     // the commands, bold while the pointer is over them
};

// The review window's one instance.
inline FormHandle<ReviewWindow> review;
