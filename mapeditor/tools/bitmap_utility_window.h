#pragma once
// The "Bitmap Utility" window (Form4): one picture file at its natural size in a scrolled viewport,
// with the picture tools that work on it through the pixel buffer `pixel_bits`: seasonal tile
// sheets, sprite masks, sector pieces, shrinking, colour replacement, channel operations, colour
// reduction and extreme contrast.

#include <cstdint>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

class BitmapUtilityWindow : public Form {
 public:
  BitmapUtilityWindow();

  // Controls.
  PictureBox* Picture1;   // the viewport, black, filling the window but for the scroll bars
  PictureBox* Picture2;   // the picture shown and worked on, inside the viewport; hidden until loaded
  PictureBox* Picture3;   // hidden work surface of the mask, the seasonal sheets and the strongest channel
  VScrollBar* VScroll1;   // moves the picture up and down
  HScrollBar* HScroll1;   // moves the picture left and right
  Frame* Frame1;          // "Color Reduction Value": the reduction value editor
  TextBox* Text1;         // the reduction value
  Label* Label1;          // "Done": stores the value and hides the frame

  // Menus.
  Menu* mnuFile;             // "File"
  Menu* LoadBitmap;          // "Load Bitmap"
  Menu* FileExit;            // "Exit"
  Menu* mnuUtilities;        // "Utilities"
  Menu* Bmp2Map;             // "Convert Bitmap to Map"
  Menu* CreateSeasonalMaps;  // "Create Seasonal Versions"
  Menu* CreateMask;          // "Create Sprite Mask"
  Menu* menuRC;              // "Reduce Colours"
  Menu* Replace_Colour;      // "Replace Colour"
  Menu* mExtremis;           // "Extreme Contrast"
  Menu* Shrink_Image;        // "Shrink Image"
  Menu* mnuColours;          // "Colours"
  Menu* red;                 // "red"
  Menu* green;               // "green"
  Menu* blue;                // "blue"
  Menu* mnuOptions;          // "Options"
  Menu* mMapEditMode;        // "Map Edit Mode (OFF)"
  Menu* ChangeCRV;           // "Change Colour Reduction Value"
  Menu* SaveSectors;         // "Save as Sectors"

  // The extreme contrast pass is armed for the next click on the picture: 1 armed, 0 not. Kept
  // while the window is closed.
  static int16_t Extremis;

  // Procedures other tools call.
  // Reads the bits of the picture shown into `pixel_bits`, at the picture's size.
  void LoadImageData();
  // Clamps a value to 0..255 in place.
  void ByteMe(int32_t& v);
  // "Shrink Image": the picture at half size in its top-left quarter, the rest black; saved as "picture2.bmp".
  void ReduceImage();
  // Writes `pixel_bits` into the picture shown, makes it the picture and saves it as "picture2.bmp".
  void SavePicture2();
  // The strongest-channel operation: every pixel keeps its strongest channel; saved as "temp.bmp".
  void KeepStrongestChannel();
  // The colour reduction: every channel down to a multiple of the reduction value; saved as
  // "picture2.bmp"; gives the picture's width and height.
  void ReduceColours(int32_t& width, int32_t& height);

  // Events of the window.
  void Form_Load() override;                          // the layout, then the first sizing
  void Form_Resize() override;                        // the viewport and scroll bars fill the window
  void Form_Activate() override;                      // hides the reduction value editor
  void Form_KeyDown(int& keycode, int shift) override;  // B and N go to the main window
  void HScroll1_Change();                             // moves the picture across
  void VScroll1_Change();                             // moves the picture up and down
  void Picture2_MouseDown(int button, int shift, float x, float y);  // the click on the picture
  void Picture2_MouseMove(int button, int shift, float x, float y);  // the read-out in the caption
  void Label1_Click();                                // "Done": stores the reduction value

  // Menu commands.
  void LoadBitmap_Click();          // asks for a picture and shows it
  void FileExit_Click();            // ends the painting mode and closes the window
  void Bmp2Map_Click();             // converts the picture into a map of a hex a pixel, then paints colours
  void CreateSeasonalMaps_Click();  // writes the six seasonal sheets beside the picture
  void CreateMask_Click();          // writes the sprite mask beside the picture
  void menuRC_Click();              // the colour reduction
  void Replace_Colour_Click();      // arms the colour replacement and asks for the new colour
  void mExtremis_Click();           // arms or disarms the extreme contrast pass
  void Shrink_Image_Click();        // the shrink
  void red_Click();                 // the strongest-channel operation
  void green_Click();               // the strongest-channel operation
  void blue_Click();                // the strongest-channel operation
  void mMapEditMode_Click();        // switches map edit mode
  void ChangeCRV_Click();           // shows the reduction value editor
  void SaveSectors_Click();         // saves the picture as pieces of 300 by 300 in "newsectors"

  // The full path of the picture shown ("" until one is loaded in this opening of the window).
  const std::string& PictureShownPath() const { return picture_shown_path_; }

 private:
  void SetScrollRanges();
  Surface& CopyShownPictureToScratch();
  void ExtremeContrastPass();
  void ReplaceColourClick(float x, float y);
  bool MapEditClick(int button, float x, float y);
  void ConversionClick(float x, float y);
  bool SaveImage(PictureBox& box, const std::string& path);
  void WriteBackAndSave(const std::string& path, bool report);
  bool RefuseWithoutPicture(const std::string& command);

  std::string picture_shown_path_;
};

// The Bitmap Utility window.
inline FormHandle<BitmapUtilityWindow> Form4;

// The hex under a point of a picture drawn at `divisor` pixels a hex, even columns half a hex lower.
void HexUnderPicturePoint(float x, float y, int divisor, int& hex_x, int& hex_y);
