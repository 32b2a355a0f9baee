// The main window's tiling commands: the whole-map tile passes of the "Tiles" and "Options" menus and
// the learning passes, each with its undo snapshot, busy pointer, progress and redraw.

#include <functional>

#include "mapeditor/autotile/learnt_patterns.h"
#include "mapeditor/autotile/tile_choice.h"
#include "mapeditor/autotile/tile_passes.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

namespace {

// The hourglass over the main window (and its hexside strip) while a pass runs, the arrow after it.
class BusyPointer {
 public:
  explicit BusyPointer(MapEditorWindow& window, bool with_strip) : window_(window), with_strip_(with_strip) {
    Set(vbHourglass);
  }
  ~BusyPointer() { Set(vbArrow); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  void Set(int pointer) {
    window_.SetMousePointer(pointer);
    if (with_strip_) window_.Picture2->SetMousePointer(pointer);
  }
  MapEditorWindow& window_;
  bool with_strip_;
};

// An auto redraw pass over the area of the "Default Area" switch. Each can be undone: the snapshot is
// taken before it, whatever its area. Auto-tiling stays on afterwards, for the hexes placed next.
void RunAutoRedraw(MapEditorWindow& window, const std::function<void(const PassArea&)>& pass) {
  const PassArea area = CurrentPassArea();
  window.WriteAutosave();
  BusyPointer busy(window, true);
  auto_tile_on = -1;
  pass(area);
  map_edited = true;
  window.RedrawBuffers();
}

}  // namespace

void MapEditorWindow::WireTilingCommands() {
  autoredrawroads->Click = [this] { autoredrawroads_Click(); };
  autoredrawterrain->Click = [this] { autoredrawterrain_Click(); };
  mAutoForest->Click = [this] { mAutoForest_Click(); };
  mAutoMoutains->Click = [this] { mAutoMoutains_Click(); };
  mMapRebuild->Click = [this] { mMapRebuild_Click(); };
  mRandom->Click = [this] { mRandom_Click(); };
  doroads->Click = [this] { doroads_Click(); };
  mRedoTerrain->Click = [this] { mRedoTerrain_Click(); };
  mRndWoods->Click = [this] { mRndWoods_Click(); };
  MemorizeRoads->Click = [this] { MemorizeRoads_Click(); };
  MemoriseRivers->Click = [this] { MemoriseRivers_Click(); };
  mMountains->Click = [this] { mMountains_Click(); };
}

void MapEditorWindow::autoredrawroads_Click() { RunAutoRedraw(*this, [](const PassArea& area) { AutoRedrawRoads(area); }); }

void MapEditorWindow::autoredrawterrain_Click() {
  RunAutoRedraw(*this, [this](const PassArea& area) {
    AutoRedrawTerrain(area, [this, &area](int column) {
      Label3->SetCaption(Str(column) + "," + Str(area.last_y + 1));
      Label3->Refresh();
    });
  });
}

void MapEditorWindow::mAutoForest_Click() { RunAutoRedraw(*this, [](const PassArea& area) { AutoRedrawForests(area); }); }

void MapEditorWindow::mAutoMoutains_Click() {
  RunAutoRedraw(*this, [](const PassArea& area) { AutoRedrawMountains(area); });
}

void MapEditorWindow::mMapRebuild_Click() {
  WriteAutosave();
  UpdateTiles();
}

void MapEditorWindow::UpdateTiles() {
  ::UpdateTiles();
  map_edited = true;
  RedrawBuffers();
}

void MapEditorWindow::mRandom_Click() {
  random_tiles_on = static_cast<int16_t>(~random_tiles_on);
  mRandom->SetChecked(random_tiles_on != 0);
  mRandom->SetCaption(random_tiles_on != 0 ? "Random Tiles ON" : "Random Tiles OFF");
}

void MapEditorWindow::doroads_Click() {
  WriteAutosave();
  FillRoadConnections();
  map_edited = true;
}

void MapEditorWindow::mRedoTerrain_Click() {
  WriteAutosave();
  RebuildTerrainFromTiles();
  map_edited = true;
}

void MapEditorWindow::mRndWoods_Click() {
  WriteAutosave();
  ScatterWoods();
  map_edited = true;
  RedrawBuffers();
}

void MapEditorWindow::MemorizeRoads_Click() {
  MemorizeRoadPatterns([this](int column) {
    Label3->SetCaption(Str(column) + " / " + Str(ed_map_max_x));
    Label3->Refresh();
  });
}

void MapEditorWindow::MemoriseRivers_Click() {
  BusyPointer busy(*this, false);
  MemoriseRiverPatterns();
}

void MapEditorWindow::mMountains_Click() {
  BusyPointer busy(*this, false);
  MemoriseMountainPatterns();
}
