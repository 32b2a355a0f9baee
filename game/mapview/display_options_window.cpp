/*
 * Builds the window where the player picks which units the strategic map marks, and carries out
 * each pick. The constructor lays out rows of clickable captions and binds each click to a
 * handler. A handler records the choice in the shared display_filter, has the matching units
 * marked, and then copies the result to the strategic view if that is open. Resetting puts the
 * normal filter back and has the main window rebuild the picture instead of marking units.
 */
#include "game/mapview/display_options_window.h"

#include <string>

#include "game/commands/main_map_window.h"
#include "game/data/move_modes.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_map.h"
#include "game/mapview/strategic_marks.h"
#include "game/mapview/strategic_view_window.h"
#include "platform/forms/constants.h"
#include "platform/runtime/twips.h"

namespace {

// Layout in pixels. The columns start at 16, 150 and 290, so a choice 120 wide ends at 136, 270 or
// 410, short of the next column and of the window's 430.
constexpr int kWindowWidth = 430, kWindowHeight = 440;
constexpr int kRowHeight = 19;
constexpr int kChoiceWidth = 120;
constexpr int kKindColumn = 16, kStateColumn = 150, kClassColumn = 290;
constexpr int kFirstRow = 40;

const char* const kKinds[] = {"Air Units", "Naval Units", "Ground Units"};
// The position of a caption is its offset from DisplayFilter::unit_state, so reordering the list
// changes what a click selects.
const char* const kStates[] = {"Not Moved", "Moved",     "Not Fired",      "Fired",  "Out of Supply",
                               "Attacking", "Defending", "Under-Strength", "Damaged"};
// The position here is the unit class itself as well as the offset from DisplayFilter::unit_class:
// "CV" stands at 14, the carrier class that the elimination of units tests for. A new caption must
// keep this order, and the loops that run to 18 must grow with it.
const char* const kClasses[] = {"Infantry",     "Tank",        "Recon",         "Anti-Tank",        "Artillery",
                                "Anti-Aircraft", "Air Defence", "Forts",         "Fighters",         "Tac Bombers",
                                "Level Bombers", "Submarines",  "DD / CL",       "CA / BB",          "CV",
                                "Ground Transport", "Air Transport", "Naval Transport"};

// A heading of the window: not clickable.
Label* StyleHeading(Label* label, const std::string& caption) {
  label->SetCaption(caption);
  label->SetBackStyle(0);
  label->SetForeColor(vbBlack);
  label->SetFontBold(true);
  return label;
}

}  // namespace

StrategicDisplayOptionsWindow::StrategicDisplayOptionsWindow() {
  SetCaption("Strategic Map Display Options");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(vbWhite);
  Move(0, 0, PixelsToTwips(kWindowWidth), PixelsToTwips(kWindowHeight));

  Label2 = StyleHeading(Add<Label>("Label2", kKindColumn, 10, 260, kRowHeight), "Select Units to Display");
  Label9 = StyleHeading(Add<Label>("Label9", kClassColumn, 10, kChoiceWidth, kRowHeight), "Class");
  for (int k = 0; k < 3; ++k) AddChoice(Label4, "Label4", k, kKindColumn, kFirstRow + k * kRowHeight, kKinds[k]);
  // Rows are counted from kFirstRow, and the single choices skip one between them: row 4 is at 40
  // + 4 * 19 = 116, row 6 at 154 and row 8 at 192.
  Label6 = AddChoice("Label6", kKindColumn, kFirstRow + 4 * kRowHeight, "Division");
  Label7 = AddChoice("Label7", kKindColumn, kFirstRow + 6 * kRowHeight, "View ALL Units");
  Label7->SetToolTipText("View Spotted and Un-Spotted Units.");
  Label1 = AddChoice("Label1", kKindColumn, kFirstRow + 8 * kRowHeight, "Reset Default");
  for (int k = 0; k < 9; ++k) AddChoice(Label5, "Label5", k, kStateColumn, kFirstRow + k * kRowHeight, kStates[k]);
  for (int k = 0; k < 18; ++k) AddChoice(Label3, "Label3", k, kClassColumn, kFirstRow + k * kRowHeight, kClasses[k]);
  Label3[12]->SetToolTipText("Destroyers and Light Cruisers");
  Label3[13]->SetToolTipText("Cruisers and Battleships");
  Label3[14]->SetToolTipText("Aircraft Carriers");
  // Row 19 puts this at 40 + 19 * 19 = 401, below the last class, which ends at 382, and inside
  // the height of 440.
  Label8 = StyleHeading(Add<Label>("Label8", kKindColumn, kFirstRow + 19 * kRowHeight, 260, kRowHeight),
                        "Or Cycle with Next Unit Button");

  // k is captured by value, so each caption keeps its own index after the loop has ended.
  for (int k = 0; k < 3; ++k) Label4[k]->Click = [this, k] { Label4_Click(k); };
  for (int k = 0; k < 9; ++k) Label5[k]->Click = [this, k] { Label5_Click(k); };
  for (int k = 0; k < 18; ++k) Label3[k]->Click = [this, k] { Label3_Click(k); };
  Label6->Click = [this] { Label6_Click(); };
  Label7->Click = [this] { Label7_Click(); };
  Label1->Click = [this] { Label1_Click(); };
}

Label* StrategicDisplayOptionsWindow::AddChoice(ControlArray<Label>& array, const std::string& name, int index, int left,
                                                int top, const std::string& caption) {
  Label* label = Add(array, name, index, left, top, kChoiceWidth, kRowHeight);
  label->SetCaption(caption);
  label->SetBackStyle(0);
  label->SetForeColor(vbBlack);
  // Only choices join the hover group; headings are styled elsewhere and stay bold throughout.
  hover_bold_.Add(label);
  return label;
}

Label* StrategicDisplayOptionsWindow::AddChoice(const std::string& name, int left, int top, const std::string& caption) {
  Label* label = Add<Label>(name, left, top, kChoiceWidth, kRowHeight);
  label->SetCaption(caption);
  label->SetBackStyle(0);
  label->SetForeColor(vbBlack);
  hover_bold_.Add(label);
  return label;
}

// These methods only pass on to the functions that do the marking, so a change in what is marked
// belongs there.
void StrategicDisplayOptionsWindow::Show500() { MarkUnitsInState(); }
void StrategicDisplayOptionsWindow::ShowAirNav(int16_t& flag) { MarkAirOrNavalUnits(flag); }
void StrategicDisplayOptionsWindow::ShowAll() { MarkAllUnits(); }
void StrategicDisplayOptionsWindow::ShowClass(int16_t& Clss) { MarkUnitClass(Clss); }
void StrategicDisplayOptionsWindow::ShowDiv() { MarkDivision(); }
void StrategicDisplayOptionsWindow::ShowGround() { MarkGroundUnits(); }
void StrategicDisplayOptionsWindow::ShowRoads() { ShowPlainPictureWithViewBox(); }
void StrategicDisplayOptionsWindow::ViewBox() { DrawViewBox(); }

void StrategicDisplayOptionsWindow::Form_MouseMove(int, int, float x, float y) {
  // Only the background counts: a move over a caption is that caption's.
  if (ControlAt(x, y)) return;
  hover_bold_.Off();
}

// Does nothing while the strategic view is closed; the filter chosen stays set all the same.
void StrategicDisplayOptionsWindow::ShowMarksOnView() {
  if (strategic_view_open == -1 && Form18.Loaded()) Form18->Blit18();
}

void StrategicDisplayOptionsWindow::Label3_Click(int index) {
  // ShowClass takes a reference to int16_t, so the int index needs a variable of that type.
  int16_t unit_class = static_cast<int16_t>(index);
  ShowClass(unit_class);
  display_filter = static_cast<int16_t>(DisplayFilter::unit_class + index);
  ShowMarksOnView();
}

void StrategicDisplayOptionsWindow::Label4_Click(int index) {
  display_filter = static_cast<int16_t>(DisplayFilter::air_units + index);
  // For index 2 mode is set to naval too, but the ground branch never reads it.
  int16_t mode = index == 0 ? MoveMode::air : MoveMode::naval;
  if (index == 2)
    ShowGround();
  else
    ShowAirNav(mode);
  ShowMarksOnView();
}

void StrategicDisplayOptionsWindow::Label5_Click(int index) {
  // Must come before Show500, which takes no argument: the state clicked can reach the marking
  // only through display_filter.
  display_filter = static_cast<int16_t>(DisplayFilter::unit_state + index);
  Show500();
  ShowMarksOnView();
}

void StrategicDisplayOptionsWindow::Label6_Click() {
  ShowDiv();
  display_filter = DisplayFilter::division;
  ShowMarksOnView();
}

void StrategicDisplayOptionsWindow::Label7_Click() {
  // Every unit is marked on the picture; what the side sees and which units it has spotted stay as
  // they were, so nothing has to be given back when the filter is reset.
  display_filter = DisplayFilter::all_units;
  ShowAll();
  ShowMarksOnView();
}

void StrategicDisplayOptionsWindow::Label1_Click() {
  display_filter = DisplayFilter::normal;
  // The open strategic view goes back to the default marks at once.
  if (strategic_view_open == -1 && Form18.Loaded()) {
    // The picture is rebuilt before it is copied, or the view would show the old marks again. With
    // the view closed only the filter changes.
    Form1->ZoomMap();
    Form18->Blit18();
  }
}
