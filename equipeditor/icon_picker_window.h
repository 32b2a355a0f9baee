#pragma once
// The icon picker `Form3`: the icon sheet in a scrolled viewport. Pointing at a cell shows its number
// and name in the caption, a left click while "Change Icon" has armed it stores that cell as the shown
// record's icon, and a right click names the cell in the icon names file.

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"

class IconPickerWindow : public Form {
 public:
  IconPickerWindow();

  PictureBox* Picture1;  // the viewport, clipping the sheet
  PictureBox* Picture2;  // the sheet, inside the viewport, sized to the loaded picture
  VScrollBar* VScroll1;  // scrolls the sheet up and down
  HScrollBar* HScroll1;  // scrolls the sheet left and right

  // Loads the sheet loaded last (the default sheet before any e-file is opened) and lays the window
  // out; no names file is opened.
  void Form_Load() override;
  // Fits the viewport and the scroll bars to the window (not while minimised).
  void Form_Resize() override;
  void HScroll1_Change();  // moves the sheet left
  void VScroll1_Change();  // moves the sheet up
  // The caption names the cell under the pointer: "Icon number", its number, the point and its name.
  void Picture2_MouseMove(int button, int shift, float x, float y);
  // Left button: the armed pick of the shown record's icon. Right button: names the cell.
  void Picture2_MouseDown(int button, int shift, float x, float y);
  // Loads the sheet at `path` (the default sheet when there is none there: `path` then names it, and a
  // message says so) and opens the icon names file of `names_folder`.
  void LoadNewBmp(std::string& path, const std::string& names_folder);

 private:
  // Loads a sheet into Picture2 at the top left and lays the window out; a sheet that cannot be read is
  // reported by name and leaves the picker empty.
  void ShowSheet(const std::string& path);
  // Places the viewport and scroll bars and sets the scroll ranges and steps.
  void LayOut();
  // The cell under a point of the sheet.
  long long CellUnder(float x, float y) const;
  // Stores cell n as the icon of the record the editor window shows, and shows it there.
  void PickIcon(long long n);
};

// The icon picker's one instance.
inline FormHandle<IconPickerWindow> Form3;

// "\default\equipment\icons.bmp" below the program folder: the sheet shown before any e-file is opened.
std::string DefaultIconSheetPath();
