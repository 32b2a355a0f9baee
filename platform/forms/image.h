#pragma once
// The Image control: a picture on a window, stretched to its size or sizing itself to the picture.

#include "platform/draw/surface.h"
#include "platform/forms/control.h"

// An image; it raises the mouse events and Click but takes no keys. Inside a window class the
// name Image is the window's own drawing surface, so the control is written ::Image there.
class Image : public Control {
 public:
  explicit Image(const ControlSite& site);

  // Loads a .bmp, .gif or .jpg (the control sizes itself to it unless Stretch); false on failure.
  bool LoadPicture(const std::string& path);
  void SetPicture(const Surface& picture);  // shows a copy of a surface's picture
  void ClearPicture();                      // shows nothing
  const Surface& Picture() const;           // the picture shown
  bool Stretch() const;                     // the picture is stretched to the control's size
  void SetStretch(bool on);                 // stretches the picture or sizes the control to it

 protected:
  void Restyle() override;  // drawn without a background of its own

 private:
  void Fit();
  Surface picture_;
  bool stretch_ = false;
};
