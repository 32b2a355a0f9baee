#include "mapeditor/tools/bitmap_utility_window.h"

#include <cmath>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/tools/bitmap_to_map.h"
#include "mapeditor/tools/bitmap_utility_state.h"
#include "mapeditor/tools/colour_operations.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/new_colour_window.h"
#include "mapeditor/tools/picture_tools.h"
#include "mapeditor/tools/pixel_buffer.h"
#include "mapeditor/tools/seasonal_sheets.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

int16_t BitmapUtilityWindow::Extremis = 0;

namespace {

constexpr int kScrollBarThickness = 17;

// A pointer position made a whole pixel.
int WholePixel(float value) { return static_cast<int>(RoundHalfEven(value)); }

// The scratch picture the tools write: "picture2.bmp" or "temp.bmp" in the program folder.
std::string ProgramFile(const std::string& name) { return GamePath("\\" + name); }

}  // namespace

void HexUnderPicturePoint(float x, float y, int divisor, int& hex_x, int& hex_y) {
  hex_x = static_cast<int>(IntegerDivide(RoundHalfEven(x), divisor));
  if (hex_x % 2 == 0) {
    hex_y = static_cast<int>(IntegerDivide(RoundHalfEven(y - static_cast<float>(divisor / 2)), divisor));
  } else {
    hex_y = static_cast<int>(IntegerDivide(RoundHalfEven(y), divisor));
  }
}

BitmapUtilityWindow::BitmapUtilityWindow() {
  SetCaption("Bitmap Utility");
  SetBorderStyle(vbSizable);
  SetWidth(312 * 15);
  SetHeight(219 * 15);

  Picture1 = Add<PictureBox>("Picture1", 0, 0, 200, 150);
  Picture1->SetBorderStyle(0);
  Picture1->SetBackColor(vbBlack);
  Picture2 = Add<PictureBox>("Picture2", 0, 0, 100, 100, Picture1);
  Picture2->SetBorderStyle(0);
  Picture2->SetAutoSize(true);
  Picture2->MouseDown = [this](int button, int shift, float x, float y) { Picture2_MouseDown(button, shift, x, y); };
  Picture2->MouseMove = [this](int button, int shift, float x, float y) { Picture2_MouseMove(button, shift, x, y); };
  Picture3 = Add<PictureBox>("Picture3", 0, 0, 100, 100, Picture1);
  Picture3->SetBorderStyle(0);
  Picture3->SetVisible(false);
  VScroll1 = Add<VScrollBar>("VScroll1", 200, 0, kScrollBarThickness, 150);
  VScroll1->Change = [this] { VScroll1_Change(); };
  HScroll1 = Add<HScrollBar>("HScroll1", 0, 150, 200, kScrollBarThickness);
  HScroll1->Change = [this] { HScroll1_Change(); };

  Frame1 = Add<Frame>("Frame1", 8, 8, 170, 60, Picture1);
  Frame1->SetCaption("Color Reduction Value");
  Text1 = Add<TextBox>("Text1", 10, 24, 80, 22, Frame1);
  // Framed, as high as the box beside it: its frame and margins leave a whole line for the caption.
  Label1 = Add<Label>("Label1", 100, 24, 50, 22, Frame1);
  Label1->SetCaption("Done");
  Label1->SetBorderStyle(1);
  Label1->Click = [this] { Label1_Click(); };

  auto item = [this](const std::string& name, const std::string& caption, Menu* parent, void (BitmapUtilityWindow::*handler)()) {
    Menu* menu = AddMenu(name, caption, parent);
    menu->Click = [this, handler] { (this->*handler)(); };
    return menu;
  };
  mnuFile = AddMenu("mnuFile", "File");
  LoadBitmap = item("LoadBitmap", "Load Bitmap", mnuFile, &BitmapUtilityWindow::LoadBitmap_Click);
  FileExit = item("FileExit", "Exit", mnuFile, &BitmapUtilityWindow::FileExit_Click);
  mnuUtilities = AddMenu("mnuUtilities", "Utilities");
  Bmp2Map = item("Bmp2Map", "Convert Bitmap to Map", mnuUtilities, &BitmapUtilityWindow::Bmp2Map_Click);
  CreateSeasonalMaps = item("CreateSeasonalMaps", "Create Seasonal Versions", mnuUtilities,
                            &BitmapUtilityWindow::CreateSeasonalMaps_Click);
  CreateMask = item("CreateMask", "Create Sprite Mask", mnuUtilities, &BitmapUtilityWindow::CreateMask_Click);
  menuRC = item("menuRC", "Reduce Colours", mnuUtilities, &BitmapUtilityWindow::menuRC_Click);
  Replace_Colour = item("Replace_Colour", "Replace Colour", mnuUtilities, &BitmapUtilityWindow::Replace_Colour_Click);
  mExtremis = item("mExtremis", "Extreme Contrast", mnuUtilities, &BitmapUtilityWindow::mExtremis_Click);
  Shrink_Image = item("Shrink_Image", "Shrink Image", mnuUtilities, &BitmapUtilityWindow::Shrink_Image_Click);
  mnuColours = AddMenu("mnuColours", "Colours");
  red = item("red", "red", mnuColours, &BitmapUtilityWindow::red_Click);
  green = item("green", "green", mnuColours, &BitmapUtilityWindow::green_Click);
  blue = item("blue", "blue", mnuColours, &BitmapUtilityWindow::blue_Click);
  mnuOptions = AddMenu("mnuOptions", "Options");
  mMapEditMode = item("mMapEditMode", "Map Edit Mode (OFF)", mnuOptions, &BitmapUtilityWindow::mMapEditMode_Click);
  ChangeCRV = item("ChangeCRV", "Change Colour Reduction Value", mnuOptions, &BitmapUtilityWindow::ChangeCRV_Click);
  SaveSectors = item("SaveSectors", "Save as Sectors", mnuOptions, &BitmapUtilityWindow::SaveSectors_Click);
}

// ---- Layout and scrolling ----

void BitmapUtilityWindow::Form_Load() {
  SetKeyPreview(true);
  Picture1->Move(0, 0, Picture1->Width(), Picture1->Height());
  // Until a picture is loaded, the picture is a blank one of the map's size, hidden.
  Picture2->SetAutoRedraw(true);
  Picture2->Move(0, 0, std::max(1, static_cast<int>(ed_map_max_x)), std::max(1, static_cast<int>(ed_map_max_y)));
  Picture2->SetVisible(false);
  Picture3->SetVisible(false);
  Form_Resize();
  Frame1->SetVisible(false);
}

void BitmapUtilityWindow::Form_Resize() {
  if (WindowState() == vbMinimized) return;
  Picture1->SetWidth(std::max(1, ScaleWidth() - VScroll1->Width()));
  Picture1->SetHeight(std::max(1, ScaleHeight() - HScroll1->Height()));
  VScroll1->Move(Picture1->Left() + Picture1->Width(), Picture1->Top(), VScroll1->Width(), Picture1->Height());
  HScroll1->Move(Picture1->Left(), Picture1->Top() + Picture1->Height(), Picture1->Width(), HScroll1->Height());
  SetScrollRanges();
}

// The scroll maxima are how far the picture reaches past the viewport; a picture smaller than the
// viewport gives a negative maximum, and the bar then moves it right or down by up to the difference.
void BitmapUtilityWindow::SetScrollRanges() {
  VScroll1->SetMin(0);
  VScroll1->SetMax(ClampToInt16(Picture2->Height() - Picture1->Height()));
  VScroll1->SetLargeChange(10);
  HScroll1->SetMin(0);
  HScroll1->SetMax(ClampToInt16(Picture2->Width() - Picture1->Width()));
  HScroll1->SetLargeChange(20);
}

void BitmapUtilityWindow::Form_Activate() { Frame1->SetVisible(false); }

void BitmapUtilityWindow::Form_KeyDown(int& keycode, int shift) {
  // B and N step the selected hex's tile in the main window; no other key means anything here.
  if (keycode == 66 || keycode == 78) Form1->Form_KeyDown(keycode, shift);
}

void BitmapUtilityWindow::HScroll1_Change() { Picture2->SetLeft(-HScroll1->Value()); }

void BitmapUtilityWindow::VScroll1_Change() { Picture2->SetTop(-VScroll1->Value()); }

// ---- The picture and its pixel buffer ----

void BitmapUtilityWindow::LoadBitmap_Click() {
  file_dialog_ext = ".bmp";
  file_dialog_mode = 4;
  ::Unload(LoadSave);  // a dialog still open for another purpose starts again
  LoadSave->Show(vbModal);
  if (bitmap_path.empty()) return;
  SetCaption(bitmap_path);
  if (!Picture2->LoadPicture(chosen_file_path)) {
    MsgBox(chosen_file_path + " could not be read as a picture.", vbOKOnly + vbExclamation);
    return;
  }
  Picture2->SetVisible(true);
  picture_shown_path_ = chosen_file_path;
  Picture2->Move(0, 0, Picture2->Width(), Picture2->Height());
  SetScrollRanges();
  LoadImageData();
}

void BitmapUtilityWindow::FileExit_Click() {
  bitmap_convert_on = 0;
  Unload();
}

void BitmapUtilityWindow::LoadImageData() { ReadSurfacePixels(Picture2->Image(), pixel_bits); }

void BitmapUtilityWindow::ByteMe(int32_t& v) { ClampToByte(v); }

void BitmapUtilityWindow::SavePicture2() { WriteBackAndSave(ProgramFile("picture2.bmp"), false); }

// Every tool that changes the picture shown writes the buffer back once, when its pass is done
// (not after every column, which made a pass grow with the square of the width).
void BitmapUtilityWindow::WriteBackAndSave(const std::string& path, bool report) {
  WriteSurfacePixels(pixel_bits, Picture2->Image());
  Picture2->FixImage();
  const bool saved = SaveImage(*Picture2, path);
  if (saved && report) MsgBox("Saved " + path, vbOKOnly);
  Picture2->Refresh();
}

// Saves through a temporary file renamed over the old one, so a failed write loses nothing; the
// failure is told with the file's name.
bool BitmapUtilityWindow::SaveImage(PictureBox& box, const std::string& path) {
  if (box.SavePicture(path)) return true;
  const std::string& why = box.Image().LastError();
  MsgBox(why.empty() ? path + " could not be written." : AsSentence(why), vbOKOnly + vbExclamation);
  return false;
}

// The hidden work surface takes a copy of the picture shown, at its size.
Surface& BitmapUtilityWindow::CopyShownPictureToScratch() {
  const Surface& shown = Picture2->Image();
  Picture3->PictureSurface() = shown;
  Picture3->Move(0, 0, shown.Width(), shown.Height());
  Picture3->Cls();
  return Picture3->Image();
}

bool BitmapUtilityWindow::RefuseWithoutPicture(const std::string& command) {
  if (!picture_shown_path_.empty()) return false;
  MsgBox(command + ": load a picture first (File, Load Bitmap).", vbOKOnly + vbExclamation);
  return true;
}

// ---- The click on the picture and the read-out ----

void BitmapUtilityWindow::Picture2_MouseDown(int button, int, float x, float y) {
  if (bitmap_map_edit_on == 1 && !MapEditClick(button, x, y)) return;
  if (Extremis == 1) {
    ExtremeContrastPass();
    return;
  }
  if (replace_colour_on == -1) {
    ReplaceColourClick(x, y);
    return;
  }
  if (bitmap_convert_on == -1) ConversionClick(x, y);
  Form1->RedrawBuffers();
}

// The picture taken as the open map at `divisor` pixels a hex: the left button applies the main
// window's tool to the hex under the pointer, any other centres the main map on it. A hex off the map is
// refused in the main window's progress line. False when the click ends here (no divisor).
bool BitmapUtilityWindow::MapEditClick(int button, float x, float y) {
  TextBox& divisor_box = *Form1->Text3[2];
  const int divisor = ClampToInt16(RoundHalfEven(Val(divisor_box.Text())));
  if (divisor == 0) {
    MsgBox("Set Divisor", vbOKOnly);
    divisor_box.SetFocus();
    return false;
  }
  int hex_x = 0, hex_y = 0;
  HexUnderPicturePoint(x, y, divisor, hex_x, hex_y);
  if (!HexOnMap(hex_x, hex_y)) {
    Form1->Label3->SetCaption("Hex " + PlainNumber(hex_x) + "," + PlainNumber(hex_y) + " is off the map");
    return true;
  }
  auto_tile_on = -1;
  Form1->Command2->SetCaption("Auto-Tile On");
  sel_x = static_cast<int16_t>(hex_x);
  sel_y = static_cast<int16_t>(hex_y);
  if (button == vbLeftButton) {
    Form1->SetHex(sel_x, sel_y);
  } else {
    CentreMainMapOnHex(sel_x, sel_y);
  }
  return true;
}

// The recolour runs to its end inside the click, without serving other events: nothing can change the
// picture or the map under it. Its progress shows a column at a time.
void BitmapUtilityWindow::ConversionClick(float x, float y) {
  const int px = WholePixel(x), py = WholePixel(y);
  if (!pixel_bits.HasColourChannels() || !pixel_bits.Contains(px, py)) return;
  if (!ConversionFitsMap(pixel_bits, pixel_converted)) {
    MsgBox("The open map is not the map converted from this picture (" + PlainNumber(pixel_bits.width) + " by " +
               PlainNumber(pixel_bits.height) + " pixels): choose Convert Bitmap to Map again to paint its colours.",
           vbOKOnly + vbExclamation);
    return;
  }
  Label& progress = *Form1->Label3;
  const std::string last_row = "," + PlainNumber(pixel_bits.height - 1);
  const int painted = RecolourClick(pixel_bits, pixel_converted, px, py, [&](int column) {
    progress.SetCaption(PlainNumber(column) + last_row);
    progress.Refresh();
  });
  if (painted > 0) map_edited = true;
  WriteSurfacePixels(pixel_bits, Picture2->Image());
  Picture2->FixImage();
  Picture2->Refresh();
  Form5->DrawStrategicMap();
  Form5->Show();
}

void BitmapUtilityWindow::Picture2_MouseMove(int button, int shift, float x, float y) {
  (void)button;
  (void)shift;
  int divisor = ClampToInt16(RoundHalfEven(Val(Form1->Text3.Exists(2) ? Form1->Text3[2]->Text() : "")));
  if (divisor == 0) divisor = 1;
  int hex_x = 0, hex_y = 0;
  HexUnderPicturePoint(x, y, divisor, hex_x, hex_y);
  std::string caption = bitmap_path + "(" + Str(static_cast<double>(x)) + "," + Str(static_cast<double>(y)) +
                        ")(" + Str(hex_x) + "," + Str(hex_y) + ")";
  const int px = WholePixel(x), py = WholePixel(y);
  if (pixel_bits.HasColourChannels() && pixel_bits.Contains(px, py))
    caption += Str(pixel_bits(kRedChannel, px, py)) + Str(pixel_bits(kGreenChannel, px, py)) +
               Str(pixel_bits(kBlueChannel, px, py));
  if (pixel_converted.Contains(px, py)) caption += Str(pixel_converted(px, py));
  SetCaption(caption);
}

// ---- Seasonal sheets ----

// The six sheets are named from the picture shown (not from whatever file was last chosen in the
// editor's dialog), and existing sheets are replaced only when the person says so.
void BitmapUtilityWindow::CreateSeasonalMaps_Click() {
  if (RefuseWithoutPicture("Create Seasonal Versions")) return;
  const std::vector<std::string> outputs = SeasonalOutputPaths(picture_shown_path_);
  if (outputs.empty()) {
    MsgBox(picture_shown_path_ + ": the seasonal versions cannot be named from this file name.",
           vbOKOnly + vbExclamation);
    return;
  }
  std::string existing;
  for (const std::string& path : outputs)
    if (FileExists(path)) existing += path + "\r\n";
  if (!existing.empty() &&
      MsgBox("These files exist already:\r\n" + existing + "Replace them?",
             vbYesNo + vbQuestion + vbDefaultButton2) != vbYes)
    return;

  SetMousePointer(vbHourglass);
  Form1->Picture1->SetMousePointer(vbHourglass);
  const ShadeTables tables = MakeShadeTables([this](int32_t& v) { ByteMe(v); });
  Surface& scratch = CopyShownPictureToScratch();
  size_t index = 0;
  // The picture shown is read once; each variant that starts afresh starts from a copy of it.
  const PixelBuffer light = ReadSurfacePixels(Picture2->Image());
  DeriveSeasonalVariants(
      [&light](PixelBuffer& pixels) { pixels = light; }, tables, pixel_bits,
      [&](const SeasonalVariant&, const PixelBuffer& variant) {
        const std::string& path = outputs[index++];
        SetCaption("Creating " + path);
        WriteSurfacePixels(variant, scratch);
        return SaveImage(*Picture3, path);
      });
  SetMousePointer(vbArrow);
  Form1->Picture1->SetMousePointer(vbArrow);
  SetCaption("Bitmap Utilities");
}

// ---- Picture tools ----

void BitmapUtilityWindow::CreateMask_Click() {
  if (RefuseWithoutPicture("Create Sprite Mask")) return;
  if (chosen_file_path.size() < 4) {
    MsgBox(chosen_file_path + ": the mask cannot be named from this file name.", vbOKOnly + vbExclamation);
    return;
  }
  SetMousePointer(vbHourglass);
  const std::string mask_path = chosen_file_path.substr(0, chosen_file_path.size() - 4) + "m.bmp";
  SetCaption("Creating " + mask_path);
  Surface& scratch = CopyShownPictureToScratch();
  ReadSurfacePixels(scratch, pixel_bits);
  MakeSpriteMaskRule(pixel_bits);
  WriteSurfacePixels(pixel_bits, scratch);
  SaveImage(*Picture3, mask_path);
  SetMousePointer(vbArrow);
}

// Pieces of more than a hundred across or down get numbers wide enough for all of them; the
// folder is made when it is missing.
void BitmapUtilityWindow::SaveSectors_Click() {
  const std::string folder = GamePath("\\newsectors");
  std::string failure;
  try {
    CreateFolder(folder);
    failure = SaveSectorPieces(Picture2->Image(), folder);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) MsgBox(AsSentence(failure), vbOKOnly + vbExclamation);
}

void BitmapUtilityWindow::Shrink_Image_Click() { ReduceImage(); }

void BitmapUtilityWindow::ReduceImage() {
  EffectiveColourDivisor(colour_divisor);
  LoadImageData();
  const PixelBuffer shrunk = ShrinkToHalfRule(pixel_bits);
  WriteSurfacePixels(shrunk, Picture2->Image());
  Picture2->FixImage();
  Picture2->Refresh();
  SaveImage(*Picture2, ProgramFile("picture2.bmp"));
}

void BitmapUtilityWindow::Replace_Colour_Click() {
  replace_colour_on = -1;
  LoadImageData();
  Form15->Show(vbModal);
}

// Replacing needs a new colour: before one has been typed in "New Colour Values" the click is refused.
void BitmapUtilityWindow::ReplaceColourClick(float x, float y) {
  replace_colour_on = 0;
  if (new_colour.size() < 3) {
    MsgBox("No new colour has been chosen: choose Replace Colour and type the new colour's values.",
           vbOKOnly + vbExclamation);
    return;
  }
  const int px = WholePixel(x), py = WholePixel(y);
  if (!pixel_bits.HasColourChannels() || !pixel_bits.Contains(px, py)) return;
  ReplaceColourRule(pixel_bits, pixel_bits.ColourAt(px, py), RGB(new_colour[0], new_colour[1], new_colour[2]));
  SetCaption(PlainNumber(pixel_bits.width - 1));
  WriteBackAndSave(ProgramFile("picture2.bmp"), true);
}

// ---- Colour operations ----

void BitmapUtilityWindow::red_Click() { KeepStrongestChannel(); }
void BitmapUtilityWindow::green_Click() { KeepStrongestChannel(); }
void BitmapUtilityWindow::blue_Click() { KeepStrongestChannel(); }

void BitmapUtilityWindow::KeepStrongestChannel() {
  EffectiveColourDivisor(colour_divisor);
  ReadSurfacePixels(CopyShownPictureToScratch(), pixel_bits);
  KeepStrongestChannelRule(pixel_bits);
  WriteBackAndSave(ProgramFile("temp.bmp"), false);
}

void BitmapUtilityWindow::menuRC_Click() {
  int32_t width = 0, height = 0;
  ReduceColours(width, height);
}

void BitmapUtilityWindow::ReduceColours(int32_t& width, int32_t& height) {
  const int divisor = EffectiveColourDivisor(colour_divisor);
  LoadImageData();
  ReduceColoursRule(pixel_bits, divisor);
  width = pixel_bits.width;
  height = pixel_bits.height;
  WriteBackAndSave(ProgramFile("picture2.bmp"), false);
}

void BitmapUtilityWindow::mExtremis_Click() { Extremis = Extremis == 0 ? 1 : 0; }

void BitmapUtilityWindow::ExtremeContrastPass() {
  Extremis = 0;
  LoadImageData();
  ExtremeContrastRule(pixel_bits);
  SetCaption(PlainNumber(pixel_bits.width - 1));
  WriteBackAndSave(ProgramFile("picture2.bmp"), true);
}

void BitmapUtilityWindow::ChangeCRV_Click() {
  Frame1->SetVisible(true);
  Text1->SetText(Str(colour_divisor));
}

// A value beyond the 16-bit range sticks at its end.
void BitmapUtilityWindow::Label1_Click() {
  colour_divisor = ClampToInt16(RoundHalfEven(Val(Text1->Text())));
  Frame1->SetVisible(false);
}

// ---- The bitmap-to-map conversion ----

// The map is named like the picture shown and lies beside it; a map saved there already keeps its
// files (the new map takes a free name). Unsaved edits of the open map are asked about as Exit does.
void BitmapUtilityWindow::Bmp2Map_Click() {
  if (RefuseWithoutPicture("Convert Bitmap to Map")) return;
  if (const std::string fault = MapSizeFault(Picture2->Width(), Picture2->Height()); !fault.empty()) {
    MsgBox(picture_shown_path_ + ": " + fault + " The picture was not converted.", vbOKOnly + vbExclamation);
    return;
  }
  if (!Form1->UnsavedEditsMayGo()) return;
  bitmap_convert_on = -1;
  int32_t width = 0, height = 0;
  ReduceColours(width, height);
  ed_map_max_x = ClampToInt16(width);
  ed_map_max_y = ClampToInt16(height);
  map_path = WithoutLastCharacters(picture_shown_path_, 3) + "map";
  map_file_name = map_path.substr(map_path.find_last_of("/\\") + 1);
  CreateNewMap();
  pixel_converted.ReDim(width + 1, height + 1);
}

void BitmapUtilityWindow::mMapEditMode_Click() {
  bitmap_map_edit_on = bitmap_map_edit_on == 0 ? 1 : 0;
  mMapEditMode->SetCaption(bitmap_map_edit_on == 1 ? "Map Edit Mode (ON)" : "Map Edit Mode (OFF)");
}
