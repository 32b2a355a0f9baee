#pragma once
// A picture box: a control with a persistent image to draw on, a loaded picture, and room for
// other controls (a picture box inside another scrolls by moving its Left and Top).

#include "platform/forms/canvas.h"
#include "platform/forms/control.h"

// A picture box. Positions inside it count from its inner top-left corner, inside the border.
class PictureBox : public Control, public Canvas {
 public:
  explicit PictureBox(const ControlSite& site);

  // Loads a .bmp, .gif or .jpg as its picture (sizing itself to it with AutoSize); false on failure.
  bool LoadPicture(const std::string& path);
  bool AutoSize() const;             // sizes itself to each picture it loads
  void SetAutoSize(bool on);         // lets it size itself to its picture
  int BorderStyle() const;           // 1 a thin sunken border (the default), 0 none
  void SetBorderStyle(int style);    // draws its border or not
  int ScaleWidth() const;            // inner width in pixels
  int ScaleHeight() const;           // inner height in pixels
  void Refresh() override;           // repaints it at once, serving no other event
  void SetWidth(int width) override;    // resizes the width (the image follows)
  void SetHeight(int height) override;  // resizes the height (the image follows)

  std::function<void()> Resize;      // its size changed

 protected:
  void Restyle() override;

 private:
  void PlaceArea();
  void FitToPicture();
  bool auto_size_ = false;
  int border_style_ = 1;
  int32_t shown_back_ = -2;  // the back colour the image was wiped with
};
