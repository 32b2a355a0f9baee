#include "game/commands/main_map_window.h"
#include "game/commands/hex_read_out.h"
#include "game/commands/unit_labels.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/hangar_deck_window.h"
#include "game/commands/orders_menu.h"
#include "game/commands/organization_window.h"
#include "game/commands/unit_info_window.h"
#include "game/computer/ai_phase.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/options_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/combat_results_window.h"
#include "game/dialogs/debug_window.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/objectives_window.h"
#include "game/dialogs/review_window.h"
#include "game/dialogs/unit_editor_window.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/display_options_window.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_map.h"
#include "game/mapview/strategic_view_window.h"
#include "game/movement/human_move.h"
#include "game/movement/route_field.h"
#include "game/turns/turn_cycle.h"
#include "platform/draw/blit.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"

int16_t return_to_start = 0;
int16_t strategic_view_open = 0;
int16_t unit_info_shown = 0;
int16_t previous_unit = 0;
int32_t timer_start_ms = 0;

namespace {

// Heights of the text labels: three lines for the unit and hex read-outs, one for the others.
constexpr int kThreeLineHeight = 48;
constexpr int kLineHeight = 17;
// Width of the unit and hex read-outs along the top, and the least room between two of them.
constexpr int kInfoWidth = 240;
constexpr int kInfoGap = 4;
// Thickness of the scroll bars.
constexpr int kScrollBarThickness = 17;
// Width of the information labels of the lower panel.
constexpr int kDateWidth = 150;
// The date label holds the turn banner: the title, the date, the side and the turn, a line each.
constexpr int kDateHeight = 4 * kLineHeight;
// The nation list beside the date, and the room it keeps from the stack panel.
constexpr int kNationListWidth = 140;
constexpr int kNationListGap = 4;
// The least room the date leaves the nation list: a nation's name and the list's frame.
constexpr int kNationListLeast = 90;
constexpr int kOrdersWidth = 260;
// The least size of the window: the game is laid out for screens of 800 x 600 pixels and more.
constexpr int kLeastWindowWidth = 800, kLeastWindowHeight = 600;

// The files the game closes when its map window closes.
constexpr int kTurnSnapshotFileNumber = 14;
constexpr int kWorldFileNumber = 17;
constexpr int kComputerPlanFileNumber = 18;

// The design tool tips of four buttons, which dvtlabel.txt overwrites.
struct DesignToolTip {
  int button;
  const char* text;
};
constexpr DesignToolTip kDesignToolTips[] = {
    {33, "Detach"}, {34, "Combine"}, {35, "Reverse Move"}, {36, "Assemble SW"}};

// A label of the window's text: white on the black window, transparent.
Label* StyleText(Label* label, const std::string& caption, int32_t colour = vbWhite) {
  label->SetCaption(caption);
  label->SetForeColor(colour);
  label->SetBackStyle(0);
  return label;
}

// The width a label needs to show the widest of `captions` in bold, as a chosen one shows.
int WidestInBold(Label& label, std::initializer_list<const char*> captions) {
  const bool bold = label.FontBold();
  label.SetFontBold(true);
  int widest = 0;
  for (const char* caption : captions) widest = std::max(widest, label.MeasureText(caption).width);
  label.SetFontBold(bold);
  return widest + label.Width() - label.TextRoom().width;
}

// A scratch file of a game that the closing window deletes: a side's loss log ("<side> .log") or the
// temporary history log. Other .log files of the folder are not the game's.
bool IsGameScratchLog(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "temp.log") return true;
  const std::string suffix = " .log";
  if (lower.size() <= suffix.size() || lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  return std::all_of(lower.begin(), lower.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

MainMapWindow::MainMapWindow() {
  SetCaption(" ");
  SetBackColor(vbBlack);
  SetBorderStyle(vbBSNone);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  // The game's own window: it takes the start window's place, and the start window goes as it opens.
  SetStandsAlone(true);
  SetWindowState(vbMaximized);
  SetAutoRedraw(true);

  // The positions are set when the window loads, from the screen's size.
  Picture1 = Add<PictureBox>("Picture1", 0, 0, 100, 100);
  Picture1->SetBorderStyle(0);
  Picture1->SetBackColor(vbBlack);
  Picture1->SetAutoRedraw(true);
  Picture2 = Add<PictureBox>("Picture2", 0, 0, 1, 1, Picture1);
  Picture2->SetAutoSize(true);
  Picture2->SetBorderStyle(0);
  Picture2->SetVisible(false);
  Label9 = StyleText(Add<Label>("Label9", 4, 4, 80, kLineHeight, Picture1), "Unit Info");
  // It repeats the unit info window's lines beside it on the map: it takes the size of all of them. Its
  // white letters stand on a black backing of their own, not on the terrain, so that they read over light
  // plains as over dark woods.
  Label9->SetAutoSize(true);
  Label9->SetBackStyle(1);
  Label9->SetBackColor(vbBlack);
  HScroll1 = Add<HScrollBar>("HScroll1", 0, 0, 100, kScrollBarThickness);
  VScroll1 = Add<VScrollBar>("VScroll1", 0, 0, kScrollBarThickness, 100);
  Picture3 = Add<PictureBox>("Picture3", 0, 0, 100, 100);
  Picture3->SetBackColor(vbBlack);
  Picture4 = Add<PictureBox>("Picture4", 0, 0, 100, 100, Picture3);
  Picture4->SetBackColor(RGB(0, 0, 128));
  Picture4->SetForeColor(vbYellow);
  Picture4->SetAutoSize(true);
  Picture4->SetBorderStyle(0);
  HScroll2 = Add<HScrollBar>("HScroll2", 0, 0, 100, kScrollBarThickness);
  HScroll3 = Add<HScrollBar>("HScroll3", 0, 0, 100, kScrollBarThickness);
  Picture10 = Add<PictureBox>("Picture10", 0, 0, 60, 50);
  Picture10->SetVisible(false);
  List1 = Add<ListBox>("List1", 0, 0, kNationListWidth, 80);
  List1->SetBackColor(vbBlack);
  List1->SetForeColor(vbGreen);

  Label1 = StyleText(Add<Label>("Label1", 48, 10, kInfoWidth, kThreeLineHeight), "");
  Label2 = StyleText(Add<Label>("Label2", 0, 10, kInfoWidth, kThreeLineHeight), "");
  Label3 = StyleText(Add<Label>("Label3", 0, 10, kInfoWidth, kThreeLineHeight), "");
  Label4 = StyleText(Add<Label>("Label4", 0, 10, kInfoWidth, kThreeLineHeight), "");
  Label6 = StyleText(Add<Label>("Label6", 0, 0, 120, 50), "Passengers");
  Label7 = StyleText(Add<Label>("Label7", 0, 0, kDateWidth, kDateHeight), "Date");
  Label8 = StyleText(Add<Label>("Label8", 0, 0, kOrdersWidth, 2 * kLineHeight), "orders");
  Label10 = StyleText(Add<Label>("Label10", 0, 0, 400, kLineHeight), "range/misc");
  Label11 = StyleText(Add<Label>("Label11", 0, 0, 60, kLineHeight), "special 1");
  Label12 = StyleText(Add<Label>("Label12", 0, 0, 60, kLineHeight), "special 2");
  Label11->SetAlignment(vbRightJustify);
  Label12->SetAlignment(vbRightJustify);
  Label12->SetToolTipText("Range=1: One Shot Only.");
  Label15 = StyleText(Add<Label>("Label15", 0, 0, 80, kLineHeight), "Medals", vbRed);
  CmbtInfoLabel = StyleText(Add<Label>("CmbtInfoLabel", 0, 0, kOrdersWidth, kLineHeight), "Combat Info", vbYellow);
  // Its text is a line for the weapons, the gun, the state and each passenger: it keeps its width and
  // grows down to hold them all.
  CmbtInfoLabel->SetWordWrap(true);
  CmbtInfoLabel->SetAutoSize(true);
  for (int k = 0; k < kCommandButtonCount; ++k) {
    Label* button = Add<Label>(Label5, "Label5", k, 12, 0, kButtonWidth, kButtonHeight);
    button->SetBackStyle(0);
    button->SetBorderStyle(1);
    button->MouseDown = [this, k](int b, int shift, float x, float y) { Label5_MouseDown(k, b, shift, x, y); };
  }
  for (const DesignToolTip& tip : kDesignToolTips) Label5[tip.button]->SetToolTipText(tip.text);

  HScroll1->Change = [this] { HScroll1_Change(); };
  VScroll1->Change = [this] { VScroll1_Change(); };
  HScroll1->StepAtEnd = [this](int) { StepPastBarEnd(true); };
  VScroll1->StepAtEnd = [this](int) { StepPastBarEnd(false); };
  Picture1->MouseMove = [this](int button, int shift, float x, float y) { picture1_MouseMove(button, shift, x, y); };

  stack_panel_ = StackPanel({this, Picture3, Picture4, HScroll2, Label6, HScroll3, Label8, Label4, Label15, CmbtInfoLabel});
  HScroll2->Change = [this] { HScroll2_change(); };
  HScroll3->Change = [this] { HScroll3_Change(); };
  Label6->MouseDown = [this](int button, int shift, float x, float y) { Label6_MouseDown(button, shift, x, y); };
  Label6->MouseMove = [this](int button, int shift, float x, float y) { Label6_MouseMove(button, shift, x, y); };
  Label6->Click = [this] { Label6_Click(); };
  Label11->Click = [this] { Label11_Click(); };
  Label12->Click = [this] { Label12_Click(); };
  List1->Click = [this] { List1_Click(); };
  WireMoveCommands();
}

void MainMapWindow::Form_Load() {
  scroll_min = 0;
  stack_slot_units.Redim(0);
  return_to_start = 0;
  quit_requested = 0;
  strategic_view_open = 0;
  // The strategic view keeps the size it was given within a game; a new game's picture has its own.
  strategic_view_width = strategic_view_height = 0;
  edge_scroll_margin = 10;
  if (hex_scale == 0) hex_scale = 1;
  unit_checked.Redim(std::max<int>(unit_count, 0));
  // A new game has no hex under the pointer yet and no fire estimate to show again, nor the to-hit
  // numbers of the last game's last fire: the computer reads those when an estimate of its own stops
  // short, and a game must play the same whatever game was played before it.
  hover_x = hover_y = 0;
  last_fire_firer = last_fire_target = 0;
  tohit_vehicle = tohit_infantry = tohit_area = 0;
  // A new game reads the equipment names of its own set afresh for the unit labels.
  ForgetEquipmentNames();
  SetKeyPreview(true);

  const int w = static_cast<int>(IntegerDivide(ScreenWidthTwips(), TwipsPerPixelX()));
  const int h = static_cast<int>(IntegerDivide(ScreenHeightTwips(), TwipsPerPixelY()));
  const WindowSize content = LayOut(w, h);
  if (content.width < w || content.height < h) {
    // A map the screen holds whole one way or both, with room to spare: the window stands no larger than
    // what it shows, its labels spread over its own width. Maximised, it left the spare room black
    // beside and below the map.
    LayOut(content.width, content.height);
    SetWindowState(vbNormal);
    const ScreenRect area = FreeScreenAreaPixels();
    Move(PixelsToTwips(area.left), PixelsToTwips(area.top), PixelsToTwips(content.width), PixelsToTwips(content.height));
  }

  // The view follows the map picture's inner size; a map shown whole one way starts there from its
  // first column or row.
  SetViewSize(Picture1->ScaleWidth(), Picture1->ScaleHeight());
  view_left = FirstShownPlace(HorizontalScrollRange(scroll_min));
  view_top = FirstShownPlace(VerticalScrollRange(scroll_min));
  if (!BackBuffersExist()) {
    LoadMapGraphics();
  } else {
    // A later map window of the run keeps the buffers: they are sized anew, cleared and redrawn.
    LoadStrategicMap();
    Picture1->Cls();
    SizeBackBuffers();
    RedrawBuffers();
  }

  SetScrollRange(*HScroll1, HorizontalScrollRange(scroll_min), view_left);
  SetScrollRange(*VScroll1, VerticalScrollRange(scroll_min), view_top);

  ResetButtonStates();
  for (int k = 1; k < kCommandButtonCount; ++k) Label5[k]->SetCaption("");
  LoadButtonToolTips();

  // The help button's picture; the other 37 are drawn by ButtonStatus when the window is shown.
  Label5[0]->SetCaption("");
  DrawButtonPicture(0, help_button_dc, 0, 0);

  if (world_sectors > 1) world_wraps = -1;
}

void MainMapWindow::PlaceMapPicture(int left, int top, int width, int height) {
  if (world_sectors > 1 && column_step > 0 && row_step > 0) {
    // A world's view shows no more columns and rows than its window of three sectors holds at every
    // step: the bar must span more than a sector, so that the window can move a sector along under the
    // view at either end. A wider view (a wide screen, narrow sectors) ran past the window's edges into
    // columns where no hex is loaded; it is narrowed instead, the picture ending where the view does.
    const int border_x = Picture1->Width() - Picture1->ScaleWidth(), border_y = Picture1->Height() - Picture1->ScaleHeight();
    const int most_columns = std::max(1, 2 * sector_width - 2 - scroll_min);
    width = std::min(width, (most_columns + 1) * column_step + border_x);
    if (WindowMovesAlong(false)) {
      const int most_rows = std::max(1, 2 * sector_height - 1 - scroll_min);
      height = std::min(height, (most_rows + 1) * row_step + border_y);
    }
  }
  Picture1->Move(left, top, width, height);
  HScroll1->Move(Picture1->Left(), Picture1->Top() + Picture1->Height(), Picture1->Width(), HScroll1->Height());
  VScroll1->Move(Picture1->Left() + Picture1->Width(), Picture1->Top(), VScroll1->Width(), Picture1->Height());
}

MainMapWindow::WindowSize MainMapWindow::LayOut(int w, int h) {
  // Information labels along the top, a quarter of the screen apart.
  const int step = ClampToInt16(IntegerDivide(w - 25, 4));
  Label* const info[] = {Label1, Label2, Label3, Label4};
  if (step - kInfoGap >= kInfoWidth) {
    for (int k = 0; k < 4; ++k) info[k]->Move(48 + k * step, 10, kInfoWidth, kThreeLineHeight);
  } else {
    // A screen too narrow for four labels of the design's width: in its quarters a unit's first line
    // (its number, name and strength) wrapped, its end on a fourth line against the map's top edge. The
    // row from the first label to the window's edge is shared by what each label holds instead (the two
    // unit labels the most, the hex read-out less, the expected losses least), and a line that still
    // wraps (a hex's place in a world) has a fourth line, clear of the map.
    constexpr int kShares[] = {27, 17, 26, 30};
    const int row = std::max(0, w - 48 - 4 * kInfoGap);
    const int height = Label1->MeasureText("X\rX\rX\rX").height + kInfoGap;
    int left = 48;
    for (int k = 0; k < 4; ++k) {
      // The last ends a gap short of the screen's edge: the medal boxes at its right end stand whole.
      const int width = k < 3 ? row * kShares[k] / 100 : w - kInfoGap - left;
      info[k]->Move(left, 10, std::max(1, width), std::max(kThreeLineHeight, height));
      left += width + kInfoGap;
    }
  }
  Label1->SetCaption(std::string("Active Unit Name (xx)\rAmmo:xxx Fuel:xxx Ent:x\rUnit type"));
  Label2->SetCaption("Expected Losses:\rAttk: xx Dfnd: xx");
  Label3->SetCaption("XXX,YYY Terrain Maze:xxx");
  Label4->SetCaption("InActive Unit Name (xx)\rAmmo:xxx Fuel:xxx Ent:x\rUnit type");
  Label9->SetVisible(unit_info_shown != 0);

  // The map picture fills the screen between the two button columns, above the stack panel.
  const int left = Label5[0]->Width() + 12;
  const int top = Label1->Top() + Label1->Height();
  const int around_x = 2 * left + VScroll1->Width();
  const int around_y = HScroll1->Height() + hex_height + stack_slot_height + HScroll2->Height() + Label1->Top() +
                       Label1->Height() + Label10->Height() + 20;
  const int width = w - around_x, height = h - around_y;
  // A map the screen holds whole along a way, which no world's window moves along, is shown whole from
  // its first column or row, the picture ending where the map does (beyond it, it stood black); but no
  // smaller than on the smallest screen, whose panels under it need its width.
  int shown_width = width, shown_height = height;
  if (column_step > 0 && row_step > 0) {
    const int border_x = Picture1->Width() - Picture1->ScaleWidth(), border_y = Picture1->Height() - Picture1->ScaleHeight();
    if (!WindowMovesAlong(true))
      shown_width = std::min(width, std::max(MapPixelWidth() + border_x, kLeastWindowWidth - around_x));
    if (!WindowMovesAlong(false))
      shown_height = std::min(height, std::max(MapPixelHeight() + border_y, kLeastWindowHeight - around_y));
  }
  PlaceMapPicture(left, top, std::max(shown_width, 1), std::max(shown_height, 1));
  // What the window needs: the screen less the room the map picture leaves unused.
  const WindowSize needed{w - std::max(0, width - Picture1->Width()), h - std::max(0, height - Picture1->Height())};

  // The stack panel: as many whole slots as fill about a fifth of the map's width, centred under it.
  const int slot_width = std::max<int>(stack_slot_width, 1);
  const int slots = static_cast<int>(DivideRounded(DivideRounded(Picture1->Width(), 5), slot_width));
  const int panel_width = std::max(slots * slot_width, 1);
  Picture3->Move(static_cast<int>(DivideRounded(Picture1->Width() - panel_width, 2)) + Picture1->Left(),
                 HScroll1->Top() + HScroll1->Height(), panel_width, stack_slot_height + hex_height);
  HScroll2->Move(Picture3->Left(), Picture3->Top() + Picture3->Height(), Picture3->Width(), HScroll2->Height());
  Picture4->Move(0, 0, Picture4->Width(), Picture3->Height());
  Label6->Move(Picture3->Left() + Picture3->Width() + 10, Picture3->Top(), 2 * stack_slot_width, stack_slot_height);
  Picture10->Move(Picture10->Left(), Picture10->Top(), hex_width, hex_height);

  // The button bar: two columns beside the map, each with a lower group after one button's gap.
  const int button_height = Label5[0]->Height();
  auto below = [&](int button, int upper) {
    Label5[button]->Move(Label5[upper]->Left(), Label5[upper]->Top() + button_height, kButtonWidth, button_height);
  };
  Label5[0]->Move(12, Picture1->Top(), kButtonWidth, button_height);
  for (int k = 1; k <= 13; ++k) below(k, k - 1);
  below(32, 13);
  below(31, 32);
  Label5[26]->Move(Label5[31]->Left(), Label5[31]->Top() + 2 * button_height, kButtonWidth, button_height);
  for (int k = 27; k <= 30; ++k) below(k, k - 1);
  Label5[14]->Move(Picture1->Left() + Picture1->Width() + VScroll1->Width(), Picture1->Top(), kButtonWidth,
                   button_height);
  for (int k = 15; k <= 25; ++k) below(k, k - 1);
  Label5[33]->Move(Label5[25]->Left(), Label5[25]->Top() + 2 * button_height, kButtonWidth, button_height);
  for (int k = 34; k <= 37; ++k) below(k, k - 1);

  // The labels of the lower panel, a gap right of the map's left edge: there the left button column
  // ends, and on a short screen its lower group stands beside them.
  Label7->Move(Picture1->Left() + kInfoGap, Picture3->Top(), Label7->Width(), Label7->Height());
  Label15->Move(Label7->Left(), Label7->Top() + Label7->Height(), Label15->Width(), Label15->Height());
  Label10->Move(HScroll2->Left(), HScroll2->Top() + HScroll2->Height(), Label10->Width(), Label10->Height());
  // The weapon-load choices stand in the right button column under the map's scroll bar, or under the
  // column where it reaches lower (a short screen leaves less map beside it). The column is narrower
  // than "Torpedoes" in bold, so they reach left of it and end at the window's edge.
  const int special_width = WidestInBold(*Label11, {"special 1", "special 2", "Bombs", "Torpedoes"});
  const int special_left = std::min(Label5[14]->Left(), w - special_width);
  const int column_bottom = Label5[37]->Top() + Label5[37]->Height();
  const int special_top = std::max(HScroll1->Top() + HScroll1->Height(), column_bottom);
  Label11->Move(special_left, special_top, special_width, Label11->Height());
  Label12->Move(special_left, Label11->Top() + Label11->Height(), special_width, Label12->Height());
  // The orders, and the combat information under them (which grows down to hold its lines), end before
  // the weapon-load choices and the button column.
  const int orders_left = Label6->Left() + Label6->Width();
  const int orders_right = std::min(special_left, Label5[14]->Left()) - kInfoGap;
  const int orders_width = std::max(1, std::min(kOrdersWidth, orders_right - orders_left));
  Label8->Move(orders_left, Label6->Top(), orders_width, Label8->Height());
  CmbtInfoLabel->Move(Label8->Left(), Label8->Top() + Label8->Height() + 5, orders_width, CmbtInfoLabel->Height());

  // The windows the game opens stand between the two button columns, below the rows of unit names, and
  // keep off the buttons and the map's scroll arrows.
  int names_bottom = 0;
  for (const Label* label : info) names_bottom = std::max(names_bottom, label->Top() + label->Height());
  const int room_left = Label5[0]->Left() + Label5[0]->Width();
  std::vector<const Control*> commands = {HScroll1, VScroll1};
  for (int k = 0; k < kCommandButtonCount; ++k) commands.push_back(Label5[k]);
  SetRoomForWindows(room_left, names_bottom, Label5[14]->Left() - room_left, h - names_bottom, std::move(commands));
  return needed;
}

void MainMapWindow::SetScrollRange(ScrollBar& bar, const ScrollRange& range, int value) {
  // The range is set with the handlers held, so that setting it draws nothing twice; the value is then
  // set as the caller wants it, through the change handler.
  const int16_t held = scroll_hold;
  scroll_hold = -1;
  bar.SetMin(range.min);
  bar.SetMax(range.max);
  bar.SetSmallChange(1);
  bar.SetLargeChange(1);
  scroll_hold = held;
  bar.SetValue(std::clamp(value, range.min, range.max));
  // A bar with nothing to scroll is not shown: its thumb covered its track, and its arrows moved nothing.
  bar.SetVisible(range.max > range.min);
}

void MainMapWindow::LoadButtonToolTips() {
  const std::string path = GamePath("\\dvtlabel.txt");
  WarnIfFileMissing(path);
  if (!FileExists(path)) return;
  try {
    ItemReader reader(path);
    // A shorter file stops at its end: the buttons after it keep the tips they have, as without a file.
    for (int k = 1; k < kCommandButtonCount && !reader.AtEnd(); ++k) Label5[k]->SetToolTipText(reader.ReadText());
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
  }
}

void MainMapWindow::DrawButtonPicture(int button, const Surface& sheet, int sx, int sy) {
  const Label& label = *Label5[button];
  BitBlt(Image(), label.Left(), label.Top(), kButtonWidth, kButtonHeight, sheet, sx, sy, SRCCOPY);
}

void MainMapWindow::Form_Resize() {
  // Maximised, or at the size of what it shows (a map the screen holds whole).
  if (WindowState() != vbMinimized) {
    const int button_height = Label5[13]->Height();
    Label5[26]->Move(Label5[31]->Left(), Label5[31]->Top() + 2 * button_height, kButtonWidth, button_height);
    for (int k = 27; k <= 30; ++k)
      Label5[k]->Move(Label5[26]->Left(), Label5[k - 1]->Top() + button_height, kButtonWidth, button_height);
    Label5[25]->Move(Label5[24]->Left(), Label5[24]->Top() + Label5[25]->Height(), kButtonWidth, button_height);
    Label5[33]->Move(Label5[25]->Left(), Label5[25]->Top() + 2 * Label5[33]->Height(), kButtonWidth, button_height);
    for (int k = 34; k <= 37; ++k)
      Label5[k]->Move(Label5[14]->Left(), Label5[k - 1]->Top() + button_height, kButtonWidth, button_height);
    PlaceNationList();
    HScroll3->Move(Label6->Left(), Label6->Top() + Label6->Height(), Label6->Width(), HScroll3->Height());
    HScroll3->SetMin(1);
  }
  ButtonStatus();
  BlitPic1();
}

void MainMapWindow::PlaceNationList() {
  // The nation list stands between the date and the stack panel, narrower where the panel, centred
  // under a narrow map, starts before the list's full width ends. The date widens for a long title (a
  // campaign's, an e-mail game's) and takes the list with it.
  const int list_left = Label7->Left() + Label7->Width() + kNationListGap;
  const int room = Picture3->Left() - kNationListGap - list_left;
  List1->Move(list_left, Label7->Top(), std::clamp(room, 1, kNationListWidth), List1->Height());
}

void MainMapWindow::FitDateAndNationList() {
  const TextExtent room = Label7->TextRoom();
  const int frame_x = Label7->Width() - room.width, frame_y = Label7->Height() - room.height;
  const int widest = std::max(kDateWidth, Picture3->Left() - 2 * kNationListGap - kNationListLeast - Label7->Left());
  const int width = std::min(widest, std::max(Label7->Width(), Label7->MeasureText(Label7->Caption()).width + frame_x));
  const int height = std::max(Label7->Height(), Label7->MeasureText(Label7->Caption(), width - frame_x).height + frame_y);
  // The medals caption, while it stands under the date, stays under it.
  const bool medals_under = Label15->Left() == Label7->Left() && Label15->Top() == Label7->Top() + Label7->Height();
  Label7->Move(Label7->Left(), Label7->Top(), width, height);
  if (medals_under) Label15->SetTop(Label7->Top() + Label7->Height());
  PlaceNationList();
}

void MainMapWindow::Form_QueryUnload(int& cancel, int unload_mode) {
  if (unload_mode == vbFormCode) return;
  // A person's close is a quit, asked first; the window then closes by the quit's own code, or, while the
  // computer or the turn loop works on the tables, once that work has returned.
  cancel = 1;
  AskToQuit();
}

void MainMapWindow::Form_Unload(int&) {
  // Every other window of the game goes with it, whichever opened it. The deployment window first: its
  // closing ends the deployment on the game tables, which are freed below. The start window stays: it is
  // where the player goes from here (hidden, while a failed opening returns to it).
  Form6.Unload();
  for (Form* window : LoadedForms()) {
    // A window's closing may close others: only those still open are closed.
    const std::vector<Form*> open = LoadedForms();
    if (window != this && std::find(open.begin(), open.end(), window) != open.end() &&
        dynamic_cast<StartWindow*>(window) == nullptr)
      window->Unload();
  }
  ForgetStrategicPicture();
  DeleteFile(GamePath("\\map1.bmp"));
  CloseFile(kHexNameIndexFileNumber);
  CloseFile(kHexNameFileNumber);
  if (pbem_mode == -1) CloseFile(kTurnSnapshotFileNumber);
  if (world_sectors > 1) CloseFile(kWorldFileNumber);
  CloseFile(kBombDamageFileNumber);
  DeleteFile(GamePath("\\bomb.dat"));
  CloseFile(kUnitNameFileNumber);
  DeleteFile(GamePath("\\unitnames.dat"));
  for (const std::string& name : ListFiles(ProgramFolder(), "*.log"))
    if (IsGameScratchLog(name)) DeleteFile(GamePath("\\" + name));
  CloseFile(kComputerPlanFileNumber);
  FreeGameArrays();
  world_sector_max_row = world_sector_max_col = sector_col = sector_row = 0;
  world_wraps = 0;
  unit_count = cur_unit = 0;
  world_sectors = 0;
  previous_unit = 0;
  turn = 0;
  current_side = 0;
  // A computer's turn that a fault ended leaves the map under its control no longer, and the undo of this
  // game's last move takes back nothing in the next.
  computer_busy = 0;
  last_move = MoveUndoRecord{};
  // The next game's map opens plain: a saved game opened next starts with no unit picked up, and would
  // otherwise show the reach this game last lit.
  show_range_buffer = 0;
  // A game played by e-mail ends with its window: the next game is played on this computer unless its own
  // opening (an e-mail turn, or " Play by Email ") makes it an e-mail game.
  pbem_mode = 0;
  pbem_file.clear();
}

void MainMapWindow::StepScrollBar(ScrollBar& bar, int step) {
  if ((step < 0 && bar.Value() > bar.Min()) || (step > 0 && bar.Value() < bar.Max())) bar.SetValue(bar.Value() + step);
  else StepPastBarEnd(&bar == HScroll1);
}
