#pragma once
// The "Road Connections" window: the sides by which the tile's road leaves it (roadinfo.dat). Opened
// from the tile sheet (key F3, the right button, Options > "Road Connections").

#include "mapeditor/autotile/tile_info_window.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"

class RoadConnectionsWindow : public TileInfoWindow {
 public:
  RoadConnectionsWindow();

  Label* Label1;               // tile number and terrain name
  ControlArray<Label> Label2;  // (0) "Possible Road-side", (1) "connections for this tile."
  ControlArray<Label> Label3;  // the commands: (0) "&Back", (1) "&Next", (2) "&Save"

  // Shows the tile's six road sides and the tile.
  void GetStuff() override;
  // Writes the six road sides; the tile becomes a road tile (with those sides) or stops being one.
  void SaveStuff() override;

  // Shows the tile when the window opens.
  void Form_Load() override;
  // The window stops following the tile sheet.
  void Form_Unload(int& cancel) override;
  // B, N and S run Back, Next and Save and frame their label; any other key frames "&Back".
  void Form_KeyDown(int& keycode, int shift) override;
  // The pointer over the window takes the bold from the command labels.
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // A press on a command label runs it and frames and bolds the label; the release takes the frame off.
  void Label3_MouseDown(int index);
  void Label3_MouseUp(int index);
  // The pointer over a command label makes it bold.
  void Label3_MouseMove(int index);

 private:
  // Takes frame and bold from the three command labels.
  void PlainCommandLabels();
};

// The "Road Connections" window's one instance.
inline FormHandle<RoadConnectionsWindow> Form11;
