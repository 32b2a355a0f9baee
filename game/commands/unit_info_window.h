#pragma once
// The unit info window `Form7` ("Unit Info"): a small white window, with no controls, on which the full
// description of a unit is printed. It follows the mouse while the info button is on, and keeps its
// place between openings.

#include <cstdint>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

// Where the unit info window stood when it last closed, in screen twips; top 0 until it first closes.
extern int16_t unit_info_top;
extern int16_t unit_info_left;

class UnitInfoWindow : public Form {
 public:
  UnitInfoWindow();

  // Opens at its last place, or at the top-left corner of the main map's picture the first time.
  void Form_Load() override;
  // Keeps its place for the next opening, and takes its copy off the map.
  void Form_Unload(int& cancel) override;
  // Keys pressed here are the main map window's keys.
  void Form_KeyDown(int& keycode, int shift) override;

  // Clears the window, shows it (not modal) and prints the text from its top-left corner, a line at
  // each carriage return; the window takes the size of the text.
  void ShowText(const std::string& text);
  // The text printed last.
  const std::string& Text() const { return text_; }
  // The room between the window's inner edges and the printed text, in pixels.
  static constexpr int kTextMargin = 4;
  // Where the printed text begins on the screen, in pixels: the window's inner corner (past the frame
  // and title bar the desktop puts round it) and the margin.
  int TextLeftOnScreen() const;
  int TextTopOnScreen() const;

 private:
  std::string text_;
};

// The unit info window's one instance.
inline FormHandle<UnitInfoWindow> Form7;
