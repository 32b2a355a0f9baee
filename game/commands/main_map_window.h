#pragma once
// The main map window `Form1`: the one window in which a person plays a side. It holds the map picture
// with its two scroll bars, the stack panel under the map, the information labels above and beside it,
// the nation list and the command button bar of 38 picture buttons in two columns. It lays itself out
// for the screen when it loads, draws the map through the map view's back buffers, and when it unloads
// closes the game's files, deletes its scratch files and frees the game tables.
//
// Its set-up, layout and close are here (main_map_window.cpp); the map view's procedures of the window
// (drawing, buffers, scrolling, centring) are defined in game/mapview.

#include <cstdint>

#include "game/commands/button_states.h"
#include "game/commands/stack_panel.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/runtime/vb_table.h"

struct ScrollRange;

// ---- Words of the window shared with the rest of the game ----------------------------------------------

// -1 once the game should go back to the start window at the next button release.
extern int16_t return_to_start;
// -1 while the strategic view window is open.
extern int16_t strategic_view_open;
// -1 shows the "Unit Info" marker on the map picture.
extern int16_t unit_info_shown;
// The unit the unit cycling showed last.
extern int16_t previous_unit;
// The millisecond tick count at the last Form1.StartTimer.
extern int32_t timer_start_ms;
// -1 while kamikaze mode is on (Shift+K), 0 off.
extern int16_t kamikaze_mode;
// -1 once the player chose to quit while the computer moved: its turn stops at its next step, and the
// game is left when the command that started that turn has returned.
extern int16_t quit_requested;
// Size in pixels of a command button's picture.
inline constexpr int kButtonWidth = 36;
inline constexpr int kButtonHeight = 24;

class MainMapWindow : public Form {
 public:
  MainMapWindow();

  // ---- Controls ----
  PictureBox* Picture1;        // the map picture: shows the back buffer in use
  PictureBox* Picture2;        // inside Picture1, sized to its picture: the strategic map picture
  Label* Label9;               // inside Picture1, "Unit Info": the unit-info marker
  HScrollBar* HScroll1;        // under the map: scrolls it by columns
  VScrollBar* VScroll1;        // right of the map: scrolls it by rows
  PictureBox* Picture3;        // under the map: the frame of the stack panel
  PictureBox* Picture4;        // inside Picture3: the strip of unit pictures of the shown hex
  HScrollBar* HScroll2;        // scrolls the stack panel strip
  HScrollBar* HScroll3;        // scrolls the passenger panel
  PictureBox* Picture10;       // hidden: a one-hex scratch picture
  ListBox* List1;              // the nations of the side
  Label* Label1;               // the active unit
  Label* Label2;               // expected losses of an attack
  Label* Label3;               // the hex under the mouse
  Label* Label4;               // the unit under the mouse
  Label* Label6;               // "Passengers": the passenger panel
  Label* Label7;               // "Date": the game date
  Label* Label8;               // "orders": orders and hints of the active unit
  Label* Label10;              // "range/misc": ranges, timings and short notes
  Label* Label11;              // "special 1": an aircraft weapon-load choice
  Label* Label12;              // "special 2": the other weapon-load choice
  Label* Label15;              // "Medals"
  Label* CmbtInfoLabel;        // "Combat Info": combat and fire-mission information
  ControlArray<Label> Label5;  // the command button bar, 0 .. 37, each showing a 36 x 24 picture

  // The minimum of both map scroll bars (0).
  int16_t scroll_min = 0;

  // ---- Set-up, layout and close (main_map_window.cpp) ----

  // Lays the window out for the screen, prepares the back buffers and draws the map.
  void Form_Load() override;
  // Places the lower button groups, the nation list and the passenger bar; redraws buttons and map.
  void Form_Resize() override;
  // A window's width and height in pixels.
  struct WindowSize {
    int width = 0;
    int height = 0;
  };
  // Places and sizes the controls for a screen of w x h pixels (set-up steps 3 to 16), the map picture
  // ending where a map it holds whole does; returns the size the window needs for them, less than the
  // screen's where the map picture leaves room unused.
  WindowSize LayOut(int w, int h);
  // Places the map picture at (left, top), at most width x height, with its two scroll bars along it; a
  // world's picture is narrowed to the view its window of sectors holds at every step.
  void PlaceMapPicture(int left, int top, int width, int height);
  // Puts the nation list right of the date, as wide as it may be without reaching the stack panel.
  void PlaceNationList();
  // Widens the date to its text (a title, side or nation name longer than the design's width), as far
  // as leaves the nation list room for a nation's name, past which it wraps and grows down; then the
  // nation list.
  void FitDateAndNationList();
  // The close box (or the window manager's close, Alt+F4) asks as Escape does whether to quit the game:
  // no keeps it; yes leaves it as Escape's yes does. The window closes only by the game's own code.
  void Form_QueryUnload(int& cancel, int unload_mode) override;
  // Closes every other window of the game (the start window stays), then ends the game's session.
  void Form_Unload(int& cancel) override;
  // ---- Keyboard commands (game/commands/keyboard_commands.cpp) ----

  // Every keyboard command of the game; other windows pass their keys on to it. The key code is 0
  // afterwards. While no side plays only Shift+K works; while the computer moves, a key ends a wait and
  // Escape or Q offer to quit.
  void Form_KeyDown(int& keycode, int shift) override;
  // Leaves the game and the program: the strategic view and this window close, the start window shows,
  // and the program ends.
  void QuitGame();
  // Asks "Do you want to Quit the game ?"; yes quits, or, while the computer plays, the turn loop runs or
  // a route solver works, has the game left once that has returned. True when the answer was yes.
  bool AskToQuit();

  // ---- Button bar commands (game/commands/button_commands.cpp) ----

  // A command button released: a usable button shows its up picture and runs its command; afterwards
  // the bar is refreshed, or the game goes back to the start window after the last turn.
  void label5_MouseUp(int index, int button, int shift, float x, float y);
  // The exit button: the save window in its exit mode, modally.
  void ExitButton();
  // Shows the casualties window modally.
  void ShowCasualties();
  // Goes back to the start window: the strategic view and this window close (the game's tables with it).
  void LeaveForStartWindow();

  // ---- Unit cycling, the layer toggle and the nation list (game/commands/unit_cycling.cpp,
  // game/commands/nation_list.cpp) ----

  // Makes the next (step +1) or previous (-1) unit that passes display_filter the active unit and
  // centres the map on it; tells the player when a nation or the side has none left. current_nation is
  // the same afterwards.
  void NextUnit(int16_t& step);
  // Shows the other stack of every hex: air units when the ground was shown, and back.
  void AirGroundMode();
  // A row of the nation list clicked: that nation acts (in a battle the side's pool of points goes
  // with it) and its first unit still to act is shown.
  void List1_Click();
  // Serves window events until a key pressed while the computer moves ends the wait.
  void Wait();
  // Procedures of the window that do nothing.
  void NextCountry();
  void uLabel2();
  // ---- The button bar (game/commands/button_bar.cpp) ----

  // Recomputes the usable buttons for the active unit and redraws the button pictures.
  void ButtonStatus();
  // The press of button `index`: end turn and exit become usable again, the objectives window closes,
  // and a usable button (help always) shows its pressed picture.
  void Label5_MouseDown(int index, int button, int shift, float x, float y);

  // ---- The stack and passenger panels (game/commands/stack_panel.cpp draws them) ----

  // Redraws the stack panel with every unit of hex (x, y) and the passenger panel of the unit in focus.
  void Show_Stack(int16_t x, int16_t y) { stack_panel_.Show_Stack(x, y); }
  // Draws one stack slot; afterwards `slot` is one higher and `unit` the next unit of its chain.
  void BltPic4(int16_t& unit, int16_t& slot) { stack_panel_.BltPic4(unit, slot); }
  // Shows what unit u carries (a carrier's flight deck for a carrier) in the passenger panel.
  void Show_Passengers(int16_t u) { stack_panel_.Show_Passengers(u); }
  // Shows carrier u's deck load in Label8 and its capacity grid in the passenger panel.
  void Show_FlightDeck(int16_t u) { stack_panel_.Show_FlightDeck(u); }
  // Draws unit w's experience as medals beside the hovered-unit label.
  void bltMedals(int16_t& w) { stack_panel_.bltMedals(w); }
  // The stack panel's strip follows HScroll2.
  void HScroll2_change() { stack_panel_.HScroll2_change(); }
  // The passenger panel follows HScroll3, for the active unit.
  void HScroll3_Change() { stack_panel_.HScroll3_Change(); }
  // The passenger under the mouse, named in the combat information label.
  void Label6_MouseDown(int button, int shift, float x, float y) { stack_panel_.Label6_MouseDown(button, shift, x, y); }
  void Label6_MouseMove(int button, int shift, float x, float y) { stack_panel_.Label6_MouseMove(button, shift, x, y); }

  // ---- Showing a hex and the phase stopwatch (game/commands/show_hex.cpp) ----

  // Draws the blue hex marker straight onto the map picture at hex (x, y); the next copy from a
  // buffer removes it.
  void BlueHex(int16_t x, int16_t y);
  // Starts the phase stopwatch.
  void StartTimer();
  // Shows the milliseconds since StartTimer in Label10.
  void HaltTimer();

  // ---- The hex read-out under the mouse (game/commands/hex_read_out.cpp) ----

  // The pointer moved over the map: the labels describe the hex under it, its unit and, for an enemy in
  // the active unit's reach, the fire estimate and the cross-hair; the first move over the map of a new
  // game starts turn 1.
  void picture1_MouseMove(int button, int shift, float x, float y);
  // Prints a hex's name on the map picture with its top-left corner at (x, y).
  void PrintHexName(const std::string& name, float x, float y);
  // The unit last shown in the hovered-unit label (by the map or the stack panel).
  int16_t hover_unit = 0;

  // ---- Stack panel input (game/commands/stack_panel_input.cpp) ----

  // A click on a slot of the stack panel: fires the active unit at an enemy in reach, chooses a fire
  // mission's battery, mounts the active infantry on a tank (Shift) or makes an own unit active.
  void Picture4_MouseDown(int button, int shift, float x, float y);
  // The pointer over a slot: its unit in the hovered-unit label, the medals, the unit info window and
  // the passenger panel; over an enemy within the active unit's weapon range, the fire estimate.
  void Picture4_MouseMove(int button, int shift, float x, float y);
  // A click on the Combat Info label cancels the active battery's fire mission.
  void CmbtInfoLabel_Click();

  // ---- The turn (game/turns: turn_cycle.cpp, turn_snapshot.cpp, bonus_points.cpp, objective_check.cpp,
  // unit_upkeep.cpp; the nation list in game/commands/nation_list.cpp) ----

  // The end-turn command: asks, runs the standing go-to orders, then ends the turn (or, in play by
  // e-mail, lets the side's computer nations move and saves the e-mail turn). During the deployment it
  // only says to finish the deployment first; a second command while one is asked or runs is dropped.
  void EndButton();
  // The turn loop: ends the side that has moved, passes to the next side (a new game turn after the
  // last), starts it, and goes on through the computer-played sides until a person is to move or the
  // last turn is over. A loop of constant depth; a call from an event served during it does nothing.
  void EndTurn();
  // Starts turn 1 with side 1 when a new game waits for it (turn 0, no deployment pending): on the first
  // move over the map, and as the last deployment is finished. False, doing nothing, otherwise.
  bool StartFirstTurn();
  // The AI options command: the player control window; a side handed to the computer is played and
  // ended at once.
  void AIoptions();
  // Saves the game as "\sav\autosav" + the side to move + ".sav".
  void AutoSaveGame();
  // Writes the turn-start snapshot (hex stacks, control and every unit) into the file pbem_file names.
  void Savestart();
  // Saves the game with the turn-start snapshot appended, under pbem_file, and puts the live game back
  // in the state of the snapshot.
  void SaveEnd();
  // Adds the scenario's bonus points of this turn (its .ppt file) to a nation of the side to move.
  void Check_Bonus_Prestige();
  // Gives each objective that a ground unit stands on to the right nation when a scenario opens.
  void CheckObjectives();
  // The end-of-side upkeep of the side that has moved: every unit of it on the map, then the messages
  // of empty reserves.
  void FinalPhase();
  // Tells the players when the fuel or ammunition reserves of stock n (a side or a nation) are empty.
  void famsg(int16_t n);
  // Refills the active unit from its side's stocks; flag 1 for the button bar's call, 0 otherwise.
  void SupplyUnit(int16_t flag);
  // One regular replacement factor for the active unit, paid from its nation's points.
  void Replacements();
  // One elite replacement factor for the active unit.
  void EReplacements();
  // Fills the nation list with the nations of the side to move, in name order; hidden with one nation.
  void LoadList1();
  // Element i (from 1): the nation shown in row i - 1 of List1.
  VbTable<int16_t> list1_nations;

  // ---- The map view (game/mapview) ----

  // Prepares the view for a newly loaded map on the first map window of a run: both back buffers,
  // the visible hexes, the strategic picture and the map scroll bars.
  void LoadMapGraphics();
  // Redraws every visible hex into the buffer shown, then copies it to the map picture.
  void RedrawBuffers();
  // Copies the visible part of the buffer shown into the map picture.
  void BlitPic1();
  // Draws hex (x, y): the tile into the normal (z 0) or movement-range (z 1) buffer, the other layers
  // into draw_dc, which the caller sets first.
  void Print_hex(int16_t x, int16_t y, int16_t z);
  // Draws hex (x, y) of the movement-range view into the movement-range buffer.
  void Print_Hex2(int16_t x, int16_t y);
  // Shift the buffer shown by one column or row after view_left or view_top moved by one, and draw
  // the column or row that comes into view.
  void ScrollLeft();
  void ScrollRight();
  void ScrollUp();
  void ScrollDown();
  // The map scroll bars moved: the view follows by one step or a full redraw.
  void HScroll1_Change();
  void VScroll1_Change();
  // The pointer over the window near a screen edge scrolls the map until it leaves the edge.
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // Scrolls the view so that hex (x, y) lies near the centre; draws nothing (callers redraw).
  void Center_Hex(int16_t x, int16_t y);
  // ---- The strategic map picture (game/mapview/strategic_map.cpp) ----

  // Puts the plain strategic picture into Picture2 and sets its pixels per column and row.
  void LoadStrategicMap();
  // Draws every objective's flag on the strategic picture.
  void BlitObjs();
  // The plain strategic picture with one flag overlay (`FlagOverlay`; a nation number shows that
  // nation's home objectives and seen units).
  void ZoomFlags(int16_t test);
  // The plain strategic picture with the unit marks of display_filter (where a bought unit may go while
  // one waits); a filter above 0 closes the display options window.
  void ZoomMap();
  // While the outlines are on, draws them over the visible hexes of both buffers; then shows the map.
  void ShowHexOutlines();
  // Burns the hex outlines into the terrain tile sheets, or reloads the sheets to take them off.
  void ToggleHexOutlines();
  // An explosion over hex (x, y): its sound, then seven frames on the map picture, each over the hex
  // as it was.
  void Explosion(int16_t x, int16_t y);
  // Flashes the cross-hair on hex (x, y) of the map picture; it stays until the next copy from a buffer.
  void CrossHair(int16_t x, int16_t y);
  // Draws the cloud, rain or snow of hex (x, y) into draw_dc, shifted by a random pixel or two.
  void PrintPrec(int16_t x, int16_t y);
  // Lays the weather of the visible hexes over the buffer shown and shows it.
  void RainView();

  // ---- The human move (game/movement/human_move.cpp) ----

  // The fuel the undo gives back: the active unit's at its pick-up and at the start of its move.
  int16_t undo_fuel = 0;
  // Makes the first unit of the clicked hex's layer (click_x, click_y, cur_layer_air) the active unit
  // and picks it up; the unit active until now becomes the one the undo concerns.
  void Picking_Unit_Up();
  // Activates cur_unit: its nation, labels and stack, the hexes it can reach lit in the range view,
  // the undo values, and the orders, combining and weapon-load choices it offers.
  void PickUpStuff();
  // Walks cur_unit toward (click_x, click_y) hex by hex, then marks it moved and redraws.
  void Putting_Unit_Down();
  // Shows the active unit's range again over the range view (the flag is not read).
  void hilite_hexes(int16_t flag);
  // Puts the unit of the last move back on its start hex with its values from before the move.
  void UndoMove();
  // Asks for the hex the active unit should face; the next map click turns it.
  void Set_Facing();
  // Lights the neighbours of the active unit's hex toward which it has no link yet.
  void H_Adj();

  // ---- Mounting and embarking (game/movement/embarking.cpp) ----

  // The mount command: `unit` sets down what it carries, or mounts a vehicle of its hex (mounting.h).
  void MountDismount(int16_t unit);
  // The mount command of the keys and the button bar on the active unit: it mounts a vehicle of its hex
  // or sets down what it carries; a unit that mounted hands the move to its vehicle, which becomes the
  // active unit with the rider aboard. The stack panel then shows the unit's hex.
  void MountActiveUnit();
  // The embark command for the active unit: marks where it may embark, land or drop (in `maze`, tagged
  // as no route) and leaves the choice to the next map click.
  void EmbarkDisembark();

  // ---- Map clicks and the move's buttons (game/commands/map_clicks.cpp) ----

  // A mouse button pressed on the map picture: a pending command mode takes it first; otherwise the
  // right button deselects and the left one selects, picks up, puts down or fires.
  void Picture1_MouseDown(int button, int shift, float x, float y);
  // A double click on the map picture: the active unit goes to the bottom of its hex's ground stack (an
  // aircraft to the top of its air stack).
  void Picture1_DblClick();
  // A left click at hex (col, row) while a bought unit waits: places it there when the hex is lit in
  // the placement field, and shows the map again; any other hex does nothing.
  void PlaceBoughtUnit(int16_t col, int16_t row);

  // ---- Map clicks in pending command modes (game/commands/pending_modes.cpp) ----

  // The modes tried as soon as the clicked hex (col, row) is known: a commander's assignment with Shift,
  // and for the left button a fire mission's battery (413), a facing (77) or a mission's target hex
  // (414). True when one of them took the click.
  bool TakeClickInGroupA(int button, int shift, int16_t col, int16_t row);
  // The modes tried after the right button's clearing: home objectives, an attack order's target, a
  // supply city or depot, an engineer's railroad hexside, a rail destination, an embark choice and the
  // deployment. True when one of them took the click (every click during deployment).
  bool TakeClickInGroupB(int button, int16_t col, int16_t row);
  // `battery` takes the fire mission: its orders menu, its reach lit, and the prompt for the target hex;
  // with `show_its_hex` its hex is shown first.
  void ChooseBattery(int16_t battery, bool show_its_hex);
  // A deployment click on (col, row): lifts a core unit off a hex of the deployment area, or puts the
  // unit held down there; the deployment window comes back.
  void DeploymentClick(int16_t col, int16_t row);
  // Under the supply rules 2 and 3 a city or port becomes a primary objective; under 4 a controlled hex
  // gets a supply depot of current_nation.
  void PlaceSupplySource(int16_t col, int16_t row);
  // The engineers (cur_unit) lay a railroad link across the hexside toward (col, row); they have moved
  // and fired, and are no longer active.
  void LayRailroadHexside(int16_t col, int16_t row);
  // Moves cur_unit to (col, row) by rail, keeping its values for the undo; the nation has one rail move
  // less.
  void RailMoveActiveUnit(int16_t col, int16_t row);

  // ---- Unit labels and the unit info window (game/commands/unit_labels.cpp) ----

  // Shows the unit info window with unit u's full description, and copies the text into Label9.
  void ShowUnitInfoWindow(int16_t& u);
  // Fills the hovered-unit label with unit u's short description, red when u is in trouble, and draws
  // its medals; an open unit info window then describes u as well.
  void uLabel4(int16_t& u);
  // Describes the unit of the hovered-unit label (and of the open unit info window) anew, as it now is
  // after a fire, a move or a change of its load.
  void RefreshUnitDescriptions();
  // The unit the hovered-unit label describes (uLabel4's last unit).
  int16_t described_unit = 0;
  // Fills the active-unit label for `unit` (callers pass cur_unit).
  void ShowActiveUnitLabel(int16_t& unit);
  // Fills the "Combat Info" label for the active unit.
  void uCmbtInfoLabel();
  // "special 1": bombs for the active aircraft (a torpedo mission becomes 0).
  void Label11_Click();
  // "special 2": torpedoes for the active aircraft (mission 5); the orders menu closes.
  void Label12_Click();

  // ---- The hangar deck (game/commands/hangar_deck_window.cpp) ----

  // A click on the passenger panel while the active unit is an aircraft carrier opens its hangar deck.
  void Label6_Click();

  // ---- Placing, naming and upgrading units (game/purchase) ----

  // Places a new unit made from the `new_unit` template on hex (x, y), with the transport bought with
  // it, charges its price to current_nation and makes it cur_unit (PlaceNewUnit,
  // game/purchase/new_unit_placement.cpp).
  void PutNewUnitDown(int16_t x, int16_t y);
  // Marks in `maze` the hexes where the template may be placed and, for a side played by a person,
  // shows them lit in the range view.
  void NewUnitPlacementHexes();
  // Shows the Name Unit window modally for cur_unit.
  void RenameUnit();
  // Merges the like units of the active unit's hex into it (CombineLikeUnits, unit_detach.h).
  void Combine();
  // Splits n factors off unit u into a new unit; n = 0 asks for the number (Detach, unit_detach.h).
  void Detach(int16_t n, int16_t u);
  // Asks whether to disband the active unit, and disbands it on OK.
  void DisbandUnit();
  // Opens the purchase window modally for the nation of the side to move.
  void PurchaseNewUnit();
  // Shows the upgrade window modally for cur_unit.
  void UpgradeUnit();

  // ---- Sight the move uses ----
  // Marks in the sight grid's `layer` what `unit` sees from its hex, and spots what it reveals.
  void UnitRecon(int16_t layer, int16_t unit);

 private:
  // The loop of EndTurn, while it is marked as running (game/turns/turn_cycle.cpp).
  void RunTurnLoop();
  // The key table, while a side plays and the computer does not move.
  void RunKeyCommand(int keycode, int shift);
  // The key S: the supply view of the active depot or production unit, or the saved supply grid.
  void SupplyDisplay();
  // Shift+C: merges the battalion found at pick-up into the active one, when the player agrees.
  void BrigadeMerge();
  // The key U: the unit cycling and the strategic map show the next class of units.
  void ClassFilterKey();
  // The command of button `index` (which is usable).
  void RunButtonCommand(int index);
  // The defend order of the active unit, passed down two levels from a single-man leader.
  void DefendOrder();
  // The fire-mission call: the batteries in reach lit, and the question which one to contact.
  void FireMissionCall();
  // Wires the map picture's and the stack panel's mouse events, the Combat Info label and the move's
  // command buttons.
  void WireMoveCommands();
  // The left click's selection rules on (col, row) and the operation of the code they give.
  void RunSelectionRules(int16_t col, int16_t row);
  // The right click's deselect: the pending modes cleared, the weather and turn shown, the undo words
  // set, no active unit, and a bought unit that waits taken back.
  void DeselectOnRightClick();
  // Sets a map scroll bar's range and value without drawing.
  void SetScrollRange(ScrollBar& bar, const ScrollRange& range, int value);
  // Reads the tool tips of the buttons 1 .. 37 from dvtlabel.txt.
  void LoadButtonToolTips();
  // Draws a button's picture on the window surface at the button's place.
  void DrawButtonPicture(int button, const Surface& sheet, int sx, int sy);
  // The view follows a map scroll bar's new value: a one-step scroll, a full redraw, or (held) nothing.
  void FollowScrollBar(bool horizontal);
  // Moves a scroll bar one step toward its minimum (-1) or maximum (+1), within its range; a step
  // against the end the bar stands at goes on as StepPastBarEnd.
  void StepScrollBar(ScrollBar& bar, int step);
  // The sectors the loaded window of a sectored world map moves along (a sign for the way, 0 for none)
  // with a map scroll bar where it now stands: at an end it moves on under the view.
  int WorldWindowShift(bool horizontal) const;
  // Wraps the loaded window of a sectored world map when a map scroll bar reaches an end.
  void WrapWorldWindow(bool horizontal);
  // A person's step past the end a map scroll bar already stands at (a centring may leave it there):
  // on a sectored world map the window moves on as when the bar reaches that end; elsewhere nothing.
  void StepPastBarEnd(bool horizontal);
  // Loads the world window a scroll asked for, gives the horizontal or vertical bar `value` (kept within
  // its range) and draws the whole map from the new window; when the window cannot load, the old one stays
  // and the view is drawn where the bar stands.
  void ShowScrolledWorldWindow(bool horizontal, int value);
  // The four edge zones: the arrow key the pointer at screen position (x, y) sends, or 0.
  int EdgeScrollKey(int x, int y) const;
  // Prints unit u's full description on the unit info window and copies it into Label9.
  void DescribeInInfoWindow(int16_t u);

  // The stack and passenger panels, drawing on this window's controls.
  StackPanel stack_panel_;
};

// The main map window's one instance.
inline FormHandle<MainMapWindow> Form1;
