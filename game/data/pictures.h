#pragma once
// The interface and map pictures: every picture the map and the windows draw from, each loaded once
// into its drawing surface, and the composite surfaces built from the nations (flag strips, strength
// counters) and from the equipment set (unit icons).

#include <array>
#include <string>

#include "platform/draw/surface.h"

class Canvas;

// ---- Map tile sheets, 16 hex cells a row; index = ground condition 0 dry, 1 muddy, 2 frozen ----------

// The terrain tiles as seen: mapl.bmp, mapml.bmp, mapwl.bmp.
extern std::array<Surface, 3> light_tile_dc;
// The same tiles darkened (unseen, or outside the movement range): mapd.bmp, mapmd.bmp, mapwd.bmp.
extern std::array<Surface, 3> dark_tile_dc;
// The same tiles reddened (reach of an aircraft that could not return): mapr.bmp.
extern Surface red_tile_dc;
// Contour overlays and their mask, laid out like the tiles.
extern Surface contour_dc;
// Their mask.
extern Surface contour_mask_dc;

// ---- Hex shapes, markers and weather -----------------------------------------------------------------

// The hex-shaped mask, one hex cell at (0, 0).
extern Surface hex_mask_dc;
// A hex outline and its (monochrome) mask.
extern Surface hex_outline_dc;
// Its mask, loaded as a monochrome picture.
extern Surface hex_outline_mask_dc;
// The marker sheet and its mask, one hex cell a column.
extern Surface fx_dc;
// Its mask.
extern Surface fx_mask_dc;
// Railway hexside pieces as a mask: direction d at x = (d - 1) x hex width.
extern Surface hexside_mask_dc;
// Battle-marker pictures: masks in the top row, pictures in the second.
extern Surface casualties_dc;
// Seven explosion frames and their mask, frame i at x = 60 i.
extern Surface explosion_dc;
// Their mask.
extern Surface explosion_mask_dc;
// Frames of the hex explosion animation and their mask.
extern Surface explosion2_dc;
// Their mask.
extern Surface explosion2_mask_dc;
// The rain overlay, one hex cell (the weather overlays each hold one).
extern Surface rain_dc;
// The rain overlay's mask.
extern Surface rain_mask_dc;
// The snow overlay.
extern Surface snow_dc;
// The snow overlay's mask.
extern Surface snow_mask_dc;
// The cloud overlay.
extern Surface cloud_dc;
// The cloud overlay's mask.
extern Surface cloud_mask_dc;

// ---- Interface pictures --------------------------------------------------------------------------------

// Command-button pictures, 36 x 24: x 0 up, 36 pressed, 72 not usable; button b at y = 24 (b - 1).
extern Surface buttons_dc;
// The help button: x 0 up, 36 pressed.
extern Surface help_button_dc;
// The OK button: at rest in rows 0..23, pressed below.
extern Surface ok_button_dc;
// The cancel button: at rest in rows 0..23, pressed below.
extern Surface cancel_button_dc;
// Medal pictures, 8 x 12 cells in one column.
extern Surface medals_dc;
// Unit-size symbols of the stack panel and their mask, icon cells at x 0, 60, 120, 180.
extern Surface size_symbols_dc;
// Their mask, black where a symbol is.
extern Surface size_symbols_mask_dc;

// ---- Equipment-set pictures ----------------------------------------------------------------------------

// Unit icons of the equipment set and their mask: cell n at column n mod icons_per_row, row n \ icons_per_row.
extern Surface icons_dc;
// Their mask, same layout.
extern Surface icons_mask_dc;
// Icons a row of the icon sheet (at least 1, so that a cell can always be found).
extern int icons_per_row;

// ---- Composite surfaces built from the nations ---------------------------------------------------------

// Flag strips: nation i's flag at x = 21 i (21 x 14), 20 i (20 x 13) and 9 i (9 x 9); slot 0 stays empty.
extern Surface flag_strip_dc;
// The medium flags, 20 x 13.
extern Surface flag_strip02_dc;
// The small flags, 9 x 9.
extern Surface flag_strip03_dc;
// Strength counters of 16 x 12, 20 a row: strength s of counter row r at ((s - 1) x 16, 12 r).
extern Surface counters_dc;

// ---- Loaders -------------------------------------------------------------------------------------------

// Loads the tile sheets, markers, weather, interface pictures and the equipment set's icons, once a run.
void LoadInterfaceBitmaps();
// True once the interface pictures have been loaded in this run.
bool InterfaceBitmapsLoaded();
// Loads the seven map tile sheets again, taking burnt-in hex outlines off them.
void ReloadMapTileBitmaps();
// Loads the icon sheet and its mask of the current equipment set and sets icons_per_row.
void LoadEquipmentIcons();
// Builds the three flag strips from the nations of the set; a missing flag is reported and blank.
void LoadNationFlags();
// Builds the counter sheet from the nations in play, sets their counter rows and copies each nation's
// row into its units' equipment word 0.
void LoadNationTiles();
// A new surface holding the picture of `path`; empty when the file is missing (silently) or cannot be
// read as a picture (reported).
Surface LoadBitmapToMemoryDC(const std::string& path);
// Loads `path` as the background picture of a window or picture box: a missing picture leaves it as it
// was without a word, one that cannot be read is reported by name, as every picture of the game is.
void LoadBackgroundPicture(Canvas& canvas, const std::string& path);
// Deletes every drawing surface of the pictures, as the start window's Quit does.
void DeleteInterfaceBitmaps();
