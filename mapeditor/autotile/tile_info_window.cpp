/*
 * Gives the tile information windows their drawing, stepping, side marks and commands, all working
 * on the shared current_tile. A window builds the optional parts it wants with the Create methods
 * before using the methods that rely on them. Buttons and keys meet in RunCommand, which steps the
 * tile and has GetStuff show it, or calls SaveStuff. Edits to the side marks stay in the tags of
 * Image2 until SideMarkBytes collects them.
 */
#include "mapeditor/autotile/tile_info_window.h"

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "platform/draw/blit.h"
#include "platform/draw/colour.h"
#include "platform/draw/surface.h"
#include "platform/forms/constants.h"
#include "platform/runtime/paths.h"

namespace {

constexpr int kMarkSize = 16;

// The picture of a side mark; a missing picture file gives a plain square (light for on, dark for
// off), so the marks can still be read and set.
Surface MarkPicture(bool on) {
  Surface picture;
  if (picture.Load(GamePath(on ? "\\bmp\\c1.bmp" : "\\bmp\\c0.bmp"))) return picture;
  Surface plain(kMarkSize, kMarkSize);
  plain.Clear(on ? RGB(240, 220, 60) : RGB(70, 70, 70));
  return plain;
}

}  // namespace

TileInfoWindow::TileInfoWindow(const std::string& caption, int tile_left, int tile_top, int tile_width,
                               int tile_height) {
  SetCaption(caption);
  SetBorderStyle(vbFixedToolWindow);
  SetKeyPreview(true);
  Picture1 = Add<PictureBox>("Picture1", tile_left, tile_top, tile_width, tile_height);
  Picture1->SetBorderStyle(0);
}

void TileInfoWindow::DrawTile() {
  const Surface& sheet = Form2->Picture2->PictureSurface();
  Surface& target = Picture1->Image();
  target.Clear(0);
  // The remainder gives the tile's column on the sheet and the quotient its row: at 10 tiles a
  // row, tile 23 would be column 3, row 2.
  StretchBlt(target, 0, 0, Picture1->ScaleWidth(), Picture1->ScaleHeight(), sheet,
             ed_hex_width * (current_tile % kSheetTilesPerRow), (current_tile / kSheetTilesPerRow) * ed_hex_height,
             ed_hex_width, ed_hex_height, SRCCOPY);
  Picture1->Refresh();
  // Image1 is handed the picture, so this has to follow the drawing; earlier it would be given the
  // previous tile.
  if (Image1) Image1->SetPicture(Picture1->Image());
}

// Picture1 is hidden but still needed: DrawTile draws into it and takes the stretching size from
// it.
void TileInfoWindow::CreateTileImage() {
  Picture1->SetVisible(false);
  Image1 = Add<::Image>("Image1", Picture1->Left(), Picture1->Top(), Picture1->Width(), Picture1->Height());
  Image1->SetStretch(true);
}

// Stepping saves nothing first, so marks toggled but not saved are not written for the tile being
// left. A number above max_tile also goes to 0.
void TileInfoWindow::nTile() {
  current_tile = current_tile >= max_tile ? static_cast<int16_t>(0) : static_cast<int16_t>(current_tile + 1);
  GetStuff();
}

void TileInfoWindow::pTile() {
  current_tile = current_tile <= 0 ? max_tile : static_cast<int16_t>(current_tile - 1);
  GetStuff();
}

void TileInfoWindow::CreateSideMarks(int tile_left, int tile_top, int tile_width, int tile_height) {
  // Clockwise from the top: beside the middle of each edge of the hex drawn in the rectangle.
  const int middle_x = tile_left + tile_width / 2 - kMarkSize / 2, middle_y = tile_top + tile_height / 2;
  const int left = tile_left - kMarkSize - 4, right = tile_left + tile_width + 4;
  // The side marks are centred a quarter of the height above and below the middle: for a tile at
  // top 0 and 100 high, upper is 50 - 25 - 8 = 17 and lower is 50 + 25 - 8 = 67.
  const int upper = middle_y - tile_height / 4 - kMarkSize / 2, lower = middle_y + tile_height / 4 - kMarkSize / 2;
  const int places[6][2] = {{middle_x, tile_top - kMarkSize - 4}, {right, upper}, {right, lower},
                            {middle_x, tile_top + tile_height + 4}, {left, lower}, {left, upper}};
  for (int i = 0; i < 6; ++i) {
    ::Image* image = Add(Image2, "Image2", i, places[i][0], places[i][1], kMarkSize, kMarkSize);
    image->SetStretch(true);
    image->SetTag("0");
    // The index is captured by value because the loop variable is gone by the time of a click.
    image->Click = [this, i] { ToggleSideMark(i); };
  }
}

void TileInfoWindow::SetSideMark(int i, bool on) { Image2[i]->SetTag(on ? "1" : "0"); }

// Counts just "1" as on, while ShowSideMarks treats every tag but "0" as on; the two agree as long
// as tags hold nothing but "0" or "1".
TileSides TileInfoWindow::SideMarkBytes() const {
  TileSides bytes{};
  for (int i = 0; i < 6; ++i) bytes[i] = Image2[i]->Tag() == "1" ? 1 : 0;
  return bytes;
}

// Both pictures are loaded once here and shared by the six marks, instead of once a mark.
void TileInfoWindow::ShowSideMarks() {
  const Surface off = MarkPicture(false), on = MarkPicture(true);
  for (int i = 0; i < 6; ++i) Image2[i]->SetPicture(Image2[i]->Tag() == "0" ? off : on);
}

void TileInfoWindow::ToggleSideMark(int i) {
  Image2[i]->SetTag(Image2[i]->Tag() == "0" ? "1" : "0");
  Image2[i]->SetPicture(MarkPicture(Image2[i]->Tag() != "0"));
}

// An index outside 0 to 2 does nothing, so the -1 of CommandOfKey would be harmless here.
void TileInfoWindow::RunCommand(int index) {
  switch (index) {
    case 0: pTile(); break;
    case 1: nTile(); break;
    case 2: SaveStuff(); break;
    default: break;
  }
}

int TileInfoWindow::CommandOfKey(int keycode) {
  switch (keycode) {
    case 'B': return 0;
    case 'N': return 1;
    case 'S': return 2;
    default: return -1;
  }
}

void TileInfoWindow::CreateCommandButtons(int left, int top) {
  const char* const captions[] = {"&Back", "&Next", "&Save"};
  for (int i = 0; i < 3; ++i) {
    CommandButton* button = Add(Command1, "Command1", i, left + 76 * i, top, 68, 26);
    button->SetCaption(captions[i]);
    // The command runs before the bold moves, so any change of bold it makes to these buttons is
    // overwritten.
    button->Click = [this, i] {
      RunCommand(i);
      for (int other = 0; other < 3; ++other) Command1[other]->SetFontBold(other == i);
    };
  }
}

// N gives command 1, steps forward and focuses button 1; X gives -1, runs nothing and focuses
// button 0. The three buttons must exist already. Unlike a click, this sets no bold itself.
void TileInfoWindow::CommandButtonKey(int& keycode) {
  const int command = CommandOfKey(keycode);
  if (command >= 0) RunCommand(command);
  Command1[command >= 0 ? command : 0]->SetFocus();
  keycode = 0;
}

void TileInfoWindow::PlainCommandButtons() {
  for (int i = 0; i < 3; ++i) Command1[i]->SetFontBold(false);
}
