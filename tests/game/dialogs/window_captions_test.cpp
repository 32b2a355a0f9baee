// Captions that must read whole, one table of them: each caption's whole text measured in its control's
// font against the room its control gives it, the control inside its window or frame, and no other
// control of its window lying over it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/objectives_window.h"
#include "game/dialogs/peace_window.h"
#include "game/purchase/purchase_window.h"
#include "game/purchase/upgrade_window.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"

namespace {

// A caption and the control that shows it.
struct Caption {
  const Control* control;
  std::string text;
};

// The width and height of what holds a control: its frame, or its window's inner area.
TextExtent HolderSize(const Control& control) {
  if (const Control* container = control.Container()) return {container->Width(), container->Height()};
  return {control.Parent().ScaleWidth(), control.Parent().ScaleHeight()};
}

// True when two controls' rectangles share a pixel.
bool Overlap(const Control& a, const Control& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
         b.Top() < a.Top() + a.Height();
}

class WindowCaptions : public testing::Test {
 protected:
  void TearDown() override { ResetTestHooks(); }
  // The windows as their designs lay them out, before any game fills them.
  UpgradeWindow upgrade;
  PurchaseWindow purchase;
  ObjectivesWindow report;
  PeaceWindow peace;
};

TEST_F(WindowCaptions, EveryCaptionReadsWholeInItsControl) {
  std::vector<Caption> captions = {
      {upgrade.Label4, "APPROVED/DENIED"},
      {upgrade.Label4, "APPROVED"},
      {upgrade.Label4, "DENIED"},
      {purchase.Label10, "No Unit slots available"},
      {purchase.Label4, "APPROVED"},
      {report.Label10, "Sue for Peace"},
  };
  // The transports' and units' names stand whole under their cells, the demo's longest with the blanks
  // of its field; the upgrade window's columns hold the longest unit's, equipment's and candidate's.
  for (const auto& [k, name] : purchase.Label15) captions.push_back({name, "Alvoran Troop Train "});
  for (const auto& [k, name] : purchase.Label14) captions.push_back({name, "Kestrel Medium Tank "});
  for (const auto& [k, name] : upgrade.Label14) captions.push_back({name, "Kestrel Medium Tank Mk-20"});
  captions.push_back({upgrade.Label23[0], "Alvoran High Command"});
  captions.push_back({upgrade.Label17[0], "Alvoran High Command"});
  captions.push_back({upgrade.Label17[1], "Kestrel Medium Tank "});
  captions.push_back({upgrade.Label17[3], "Gull Transport Plane"});
  captions.push_back({upgrade.Label3[0], "Kestrel Medium Tank Mk-20"});
  for (const auto& [k, box] : peace.Check1) captions.push_back({box, box->Caption()});
  for (const auto& [k, box] : peace.Check2) captions.push_back({box, box->Caption()});

  for (const Caption& caption : captions) {
    const Control& control = *caption.control;
    SCOPED_TRACE(control.Parent().Caption() + ": " + control.Name() + "(" + std::to_string(control.Index()) + ") \"" +
                 caption.text + "\"");
    // A label wraps its caption at its width; other controls keep it on one line.
    const TextExtent room = control.TextRoom();
    const TextExtent text = control.MeasureText(caption.text, dynamic_cast<const Label*>(&control) ? room.width : 0);
    EXPECT_LE(text.width, room.width);
    EXPECT_LE(text.height, room.height);
    const TextExtent holder = HolderSize(control);
    EXPECT_LE(control.Left() + control.Width(), holder.width) << "inside its window or frame";
    EXPECT_LE(control.Top() + control.Height(), holder.height) << "inside its window or frame";
    for (const Control* other : control.Parent().Controls()) {
      if (other == &control || other->Container() != control.Container() || !other->Visible()) continue;
      EXPECT_FALSE(Overlap(control, *other)) << "under " << other->Name() << "(" << other->Index() << ")";
    }
  }
}

}  // namespace
