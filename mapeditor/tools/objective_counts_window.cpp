/*
 * Shows the tallies that CountObjectivesOf returns for chosen_controller. Loading the window fills
 * the value labels once; a later change shows after CountObjectives runs again.
 */
#include "mapeditor/tools/objective_counts_window.h"

#include <string>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/tools/hex_control.h"
#include "platform/forms/constants.h"
#include "platform/runtime/twips.h"

ObjectiveCountsWindow::ObjectiveCountsWindow() {
  SetCaption("Objective Counts");
  SetBorderStyle(vbFixedToolWindow);
  Move(0, 0, 220 * kTwipsPerPixel, 150 * kTwipsPerPixel);
  const char* captions[] = {"Objectives", "Primary", "Secondary", "Production"};
  for (int i = 0; i <= 3; ++i) Add(Label1, "Label1", i, 8, 8 + 26 * i, 100, 20)->SetCaption(captions[i]);
  // Values start at 34 = 8 + 26, one row down, so Label2[i] stands beside Label1[i + 1].
  for (int i = 0; i <= 2; ++i) Add(Label2, "Label2", i, 116, 34 + 26 * i, 80, 20);
}

void ObjectiveCountsWindow::Form_Load() { CountObjectives(); }

void ObjectiveCountsWindow::CountObjectives() {
  const ObjectiveCounts counts = CountObjectivesOf(chosen_controller);
  Label2[0]->SetCaption(std::to_string(counts.primaries));
  Label2[1]->SetCaption(std::to_string(counts.secondaries));
  // Whole-number division: 59 points show as 2.
  Label2[2]->SetCaption(std::to_string(counts.points / 20));
}
