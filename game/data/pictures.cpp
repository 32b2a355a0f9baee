#include "game/data/pictures.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/data/equipment_file.h"
#include "game/data/hex_info_file.h"
#include "game/data/picture_cache.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/unit_record.h"
#include "platform/forms/canvas.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

std::array<Surface, 3> light_tile_dc;
std::array<Surface, 3> dark_tile_dc;
Surface red_tile_dc;
Surface contour_dc;
Surface contour_mask_dc;
Surface hex_mask_dc;
Surface hex_outline_dc;
Surface hex_outline_mask_dc;
Surface fx_dc;
Surface fx_mask_dc;
Surface hexside_mask_dc;
Surface casualties_dc;
Surface explosion_dc;
Surface explosion_mask_dc;
Surface explosion2_dc;
Surface explosion2_mask_dc;
Surface rain_dc;
Surface rain_mask_dc;
Surface snow_dc;
Surface snow_mask_dc;
Surface cloud_dc;
Surface cloud_mask_dc;
Surface buttons_dc;
Surface help_button_dc;
Surface ok_button_dc;
Surface cancel_button_dc;
Surface medals_dc;
Surface size_symbols_dc;
Surface size_symbols_mask_dc;
Surface icons_dc;
Surface icons_mask_dc;
int icons_per_row = 1;
Surface flag_strip_dc;
Surface flag_strip02_dc;
Surface flag_strip03_dc;
Surface counters_dc;

namespace {

bool interface_loaded = false;
// What the equipment icon sheets loaded were read from: the files, their lengths and times.
std::string icons_loaded_stamp;

// A surface holding the picture of a game path; with the file missing it holds no picture.
Surface LoadGamePicture(const std::string& game_path) { return LoadBitmapToMemoryDC(GamePath(game_path)); }

void LoadTileSheets() {
  const char* const light[] = {"l.bmp", "ml.bmp", "wl.bmp"};
  const char* const dark[] = {"d.bmp", "md.bmp", "wd.bmp"};
  for (int g = 0; g < 3; ++g) {
    light_tile_dc[static_cast<size_t>(g)] = LoadGamePicture(std::string("\\bmp\\map") + light[g]);
    dark_tile_dc[static_cast<size_t>(g)] = LoadGamePicture(std::string("\\bmp\\map") + dark[g]);
  }
  red_tile_dc = LoadGamePicture("\\bmp\\mapr.bmp");
  // A missing sheet holds no picture, so what is drawn from it comes out black: it is given a black
  // picture of the normal sheet's size, which draws just that.
  const Surface& normal = light_tile_dc[0];
  auto blacken_if_missing = [&](Surface& sheet) {
    if (sheet.Empty() && !normal.Empty()) sheet.Create(normal.Width(), normal.Height());
  };
  for (Surface& sheet : light_tile_dc) blacken_if_missing(sheet);
  for (Surface& sheet : dark_tile_dc) blacken_if_missing(sheet);
  blacken_if_missing(red_tile_dc);
}

// Why a nation's name cannot name its flag and counter files, or "" when it can.
std::string NationFileNameFault(const std::string& name) {
  if (name.empty()) return "is empty";
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 32) return "holds a control character, which no file name can";
    if (std::string_view("*?\"<>|:").find(c) != std::string_view::npos)
      return std::string("holds \"") + c + "\", which no file name can";
  }
  if (!StaysInsideProgramFolder("\\flags\\" + name)) return "would lead outside the program folder";
  if (name.find_first_of("\\/") != std::string::npos) return "would lead out of the flags folder";
  return "";
}

// The flag picture of a nation, or the blank flag (reported) when the nation has none.
std::string FlagPath(const std::string& nation_name, const std::string& suffix, const std::string& blank) {
  const std::string path = GamePath("\\flags\\" + nation_name + suffix);
  if (FileExists(path)) return path;
  MsgBox(path + " not found.");
  return GamePath("\\flags\\" + blank);
}

// A strip of one flag size. Nations whose names cannot name a file (`unusable`) get the blank flag
// without a further message: their fault was told once for all three sizes.
Surface BuildFlagStrip(int cell_width, int cell_height, const std::string& suffix, const std::string& blank,
                       const std::vector<bool>& unusable) {
  Surface strip(cell_width * (nation_count + 1), cell_height);
  for (int i = 1; i <= nation_count; ++i) {
    const std::string path = unusable[static_cast<size_t>(i)] ? GamePath("\\flags\\" + blank)
                                                               : FlagPath(NationRecord.name(i), suffix, blank);
    BitBlt(strip, cell_width * i, 0, cell_width, cell_height, LoadBitmapToMemoryDC(path), 0, 0, SRCCOPY);
  }
  return strip;
}

// The nation's own counter picture: the side-specific one first, else the nation's. "" when it has
// none or a name would lead outside the folder.
std::string NationTilePath(int nation) {
  const int side = NationRecord.side(nation);
  const std::string side_name = side <= SideRecord.name.Upper() ? SideRecord.name(side) : std::string();
  for (const std::string& name : {side_name + "_" + NationRecord.name(nation), NationRecord.name(nation)}) {
    const std::string game_path = "\\nationtiles\\" + name + ".bmp";
    if (!NationFileNameFault(name).empty()) continue;
    if (FileExists(GamePath(game_path))) return GamePath(game_path);
  }
  return {};
}

}  // namespace

Surface LoadBitmapToMemoryDC(const std::string& path) {
  Surface surface;
  // A missing picture is not reported (whatever is drawn from it comes out black); a picture that is
  // there but cannot be read is damaged data, and the player is told which file it is.
  if (!surface.Load(path) && FileExists(path)) MsgBox(surface.LastError());
  return surface;
}

void LoadBackgroundPicture(Canvas& canvas, const std::string& path) {
  if (!canvas.LoadPicture(path) && FileExists(path)) MsgBox(canvas.PictureError());
}

void LoadInterfaceBitmaps() {
  LoadTileSheets();
  buttons_dc = LoadGamePicture("\\graphics\\buttons.bmp");
  cancel_button_dc = LoadGamePicture("\\graphics\\cancel.bmp");
  counters_dc = LoadGamePicture("\\bmp\\factors.bmp");
  LoadEquipmentIcons();
  const std::pair<Surface*, const char*> pictures[] = {
      {&fx_dc, "\\bmp\\fx2.bmp"},
      {&fx_mask_dc, "\\bmp\\fx2m.bmp"},
      {&hexside_mask_dc, "\\bmp\\rrm.bmp"},
      {&hex_mask_dc, "\\bmp\\blackhex.bmp"},
      {&hex_outline_dc, "\\bmp\\hexp.bmp"},
      {&casualties_dc, "\\bmp\\casualties.bmp"},
      {&medals_dc, "\\bmp\\medals.bmp"},
      {&ok_button_dc, "\\graphics\\ok.bmp"},
      {&explosion_dc, "\\bmp\\x101.bmp"},
      {&explosion_mask_dc, "\\bmp\\x101m.bmp"},
      {&explosion2_dc, "\\bmp\\x104.bmp"},
      {&explosion2_mask_dc, "\\bmp\\x104m.bmp"},
      {&rain_dc, "\\bmp\\rain.bmp"},
      {&rain_mask_dc, "\\bmp\\rainm.bmp"},
      {&snow_dc, "\\bmp\\snow.bmp"},
      {&snow_mask_dc, "\\bmp\\snowm.bmp"},
      {&cloud_dc, "\\bmp\\cloud.bmp"},
      {&cloud_mask_dc, "\\bmp\\cloudm.bmp"},
      {&help_button_dc, "\\graphics\\help.bmp"},
      {&contour_dc, "\\bmp\\contours.bmp"},
      {&contour_mask_dc, "\\bmp\\contoursm.bmp"},
      {&size_symbols_dc, "\\icons\\symbols_size.bmp"},
      {&size_symbols_mask_dc, "\\icons\\symbols_sizem.bmp"},
  };
  for (const auto& [surface, game_path] : pictures) *surface = LoadGamePicture(game_path);
  hex_outline_mask_dc = Surface();
  const std::string outline_mask = GamePath("\\bmp\\hexm.bmp");
  if (!hex_outline_mask_dc.LoadMonochrome(outline_mask) && FileExists(outline_mask))
    MsgBox(hex_outline_mask_dc.LastError());
  interface_loaded = true;
}

bool InterfaceBitmapsLoaded() { return interface_loaded; }

void ReloadMapTileBitmaps() { LoadTileSheets(); }

void LoadEquipmentIcons() {
  if (equipment_set.empty()) equipment_set = "default";
  const std::string icons = EquipmentSetPath("\\equipment\\icons.bmp");
  const std::string mask = EquipmentSetPath("\\equipment\\iconsm.bmp");
  // Reopening a game of the set whose sheets are loaded keeps them: the sheets are the largest pictures
  // of a set, and the same files give the same pictures.
  std::string& loaded_stamp = icons_loaded_stamp;
  const std::string stamp = icons + "|" + std::to_string(FileLength(icons)) + "|" + std::to_string(FileModifiedTime(icons)) +
                            "|" + mask + "|" + std::to_string(FileLength(mask)) + "|" + std::to_string(FileModifiedTime(mask));
  if (!icons.empty() && !mask.empty() && stamp == loaded_stamp && icons_dc.Width() > 0 && icons_mask_dc.Width() > 0) {
    icons_per_row = icon_width > 0 ? std::max(1, icons_dc.Width() / icon_width) : 1;
    return;
  }
  loaded_stamp.clear();
  icons_dc = Surface();
  icons_mask_dc = Surface();
  const std::string shown_set = ProgramFolder() + "/" + equipment_set + "/equipment/";
  if (icons.empty() || !FileExists(icons)) MsgBox((icons.empty() ? shown_set + "icons.bmp" : icons) + " not found.");
  else icons_dc = LoadBitmapToMemoryDC(icons);
  if (mask.empty() || !FileExists(mask)) MsgBox((mask.empty() ? shown_set + "iconsm.bmp" : mask) + " not found.");
  else icons_mask_dc = LoadBitmapToMemoryDC(mask);
  if (icons_dc.Width() > 0 && icons_mask_dc.Width() > 0) loaded_stamp = stamp;
  // With no sheet, or a cell wider than the sheet, one icon a row still lets a cell be found.
  icons_per_row = icon_width > 0 ? std::max(1, icons_dc.Width() / icon_width) : 1;
}

void LoadNationFlags() {
  // A name that cannot name a file is told once, saying what is wrong with it, rather than as a
  // missing flag of each size.
  std::vector<bool> unusable(static_cast<size_t>(nation_count) + 1, false);
  const std::string nations_path = EquipmentSetPath("\\nations\\nations.txt");
  for (int i = 1; i <= nation_count; ++i) {
    const std::string fault = NationFileNameFault(NationRecord.name(i));
    if (fault.empty()) continue;
    unusable[static_cast<size_t>(i)] = true;
    MsgBox((nations_path.empty() ? "\\" + EquipmentSetName() + "\\nations\\nations.txt" : nations_path) +
           ": the name of nation " + std::to_string(i) + ", \"" + NationRecord.name(i) + "\", " + fault +
           "; the nation gets the blank flags.");
  }
  flag_strip_dc = BuildFlagStrip(21, 14, ".bmp", "blank.bmp", unusable);
  flag_strip02_dc = BuildFlagStrip(20, 13, "02.bmp", "blank02.bmp", unusable);
  flag_strip03_dc = BuildFlagStrip(9, 9, "03.bmp", "blank03.bmp", unusable);
}

void LoadNationTiles() {
  const int generic_rows = std::max(2, side_count - nation_count);
  std::vector<std::string> own(static_cast<size_t>(nation_count) + 1);
  int own_count = 0;
  for (int i = 1; i <= nation_count; ++i)
    if (NationRecord.side(i) != 0 && !(own[static_cast<size_t>(i)] = NationTilePath(i)).empty()) ++own_count;
  counters_dc = Surface(320, 24 * (generic_rows + own_count + 1));
  const char* const generic[] = {"generic.bmp", "axis_generic.bmp", "allies_generic.bmp"};
  for (int r = 0; r <= std::min(generic_rows, 2); ++r) {
    const std::string path = GamePath(std::string("\\nationtiles\\") + generic[r]);
    WarnIfFileMissing(path);
    const Surface picture = LoadBitmapToMemoryDC(path);
    BitBlt(counters_dc, 0, 24 * r, 320, 24, picture, 0, 0, SRCCOPY);
  }
  int row = generic_rows + 1;
  for (int j = 1; j <= nation_count; ++j) {
    const int side = NationRecord.side(j);
    if (side == 0) continue;
    if (!own[static_cast<size_t>(j)].empty()) {
      NationRecord.tile_id(j) = static_cast<int16_t>(2 * row);
      BitBlt(counters_dc, 0, 24 * row, 320, 24, LoadBitmapToMemoryDC(own[static_cast<size_t>(j)]), 0, 0, SRCCOPY);
      ++row;
    } else {
      NationRecord.tile_id(j) = static_cast<int16_t>(side <= generic_rows ? 2 * side : 0);
    }
  }
  for (int u = 1; u <= unit_count && u <= unit_equipment.Upper(2); ++u) {
    const int nation = unit_table(u, UnitField::nation);
    if (nation >= 0 && nation <= nation_count) unit_equipment(0, u) = NationRecord.tile_id(nation);
  }
}

void DeleteInterfaceBitmaps() {
  for (Surface& sheet : light_tile_dc) sheet = Surface();
  for (Surface& sheet : dark_tile_dc) sheet = Surface();
  for (Surface* surface :
       {&red_tile_dc, &contour_dc, &contour_mask_dc, &hex_mask_dc, &hex_outline_dc, &hex_outline_mask_dc, &fx_dc,
        &fx_mask_dc, &hexside_mask_dc, &casualties_dc, &explosion_dc, &explosion_mask_dc, &explosion2_dc,
        &explosion2_mask_dc, &rain_dc, &rain_mask_dc, &snow_dc, &snow_mask_dc, &cloud_dc, &cloud_mask_dc, &buttons_dc,
        &help_button_dc, &ok_button_dc, &cancel_button_dc, &medals_dc, &size_symbols_dc, &size_symbols_mask_dc,
        &icons_dc, &icons_mask_dc, &flag_strip_dc, &flag_strip02_dc, &flag_strip03_dc, &counters_dc})
    *surface = Surface();
  ClearPictureCache();
  interface_loaded = false;
  icons_loaded_stamp = {};
}
