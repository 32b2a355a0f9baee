/*
 * Runs one peace offer from the player's choice to its verdict. The constructor builds the
 * controls, and Form_Load then words them for the current suer and victor, so it relies on the
 * controls already existing. Clicks keep two pieces of state, the offer kind and the ticks in the
 * boxes; the terms are read from the boxes only on closing. Form_Unload packs both into a
 * PeaceOffer, passes it to SubmitPeaceOffer and keeps the verdict for the caller.
 */
#include "game/dialogs/peace_window.h"

#include <string>

#include "game/data/common_services.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "game/turns/game_date.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 520;
// Colours keep red in the lowest byte, then green, then blue, so 0x0000FFFF is full red plus full
// green.
constexpr int32_t kYellow = 0x0000FFFF;
constexpr int32_t kWhite = 0x00FFFFFF;
constexpr int kBoxHeight = 20;
// The frames of the kinds at their design places, in pixels: left, top, width, height.
// The term frames are wide enough for their longest terms on one line.
constexpr int kKindFrames[4][4] = {{250, 90, 220, 120}, {10, 250, 350, 170}, {365, 250, 350, 230}, {480, 90, 230, 140}};
// A term box ends at 8 + 336 = 344 pixels, just inside the 350 of its frame. Ten rows of 20
// starting at 20 end at 220, inside the 230 of the unconditional frame.
constexpr int kTermLeft = 8, kTermWidth = 336;
const char* const kKinds[] = {"Informal", "Conditional", "Un-Conditional", "Total War"};
const char* const kConditional[] = {"Disband 25% of forces",
                                    "May Not  Declare War on Victor for 6 Months",
                                    "Pay Reparations",
                                    "Forces on Loan",
                                    "Pro-Victor Govt",
                                    "No Trade with Enemies of Victor",
                                    "Cede Territory"};
const char* const kUnconditional[] = {"Disband 50% of Forces",
                                      "Forces on Loan",
                                      "Loser May Not Declare War on Victor for 12 Months",
                                      "Pay Reparations (50% x 30 turns)",
                                      "Cede Territory",
                                      "Access and Garrison Rights",
                                      "Pro-Victor Govt",
                                      "No Trade with Enemies of Victor",
                                      "Austria: Holy Roman Empire Dissolved",
                                      "Austria: Holy Roman Empire Established"};

// Nation 0 gives an empty name here, while SideName below reads entry 0 of its table; numbers
// beyond either table give an empty string.
std::string NationName(int n) { return n >= 1 && n <= NationRecord.name.Upper(1) ? NationRecord.name(n) : std::string(); }
std::string SideName(int s) { return s >= 0 && s <= SideRecord.name.Upper(1) ? SideRecord.name(s) : std::string(); }

}  // namespace

PeaceWindow::PeaceWindow() {
  SetCaption("Peace Negotiations");
  SetBackColor(vbBlack);
  SetMinButton(false);
  SetMaxButton(false);
  // Move takes twips, unlike the Add calls below, which take pixels.
  Move(0, 0, PixelsToTwips(kWidth), PixelsToTwips(kHeight));
  Label1 = Add<Label>("Label1", 20, 16, 680, 24);
  Label1->SetForeColor(kYellow);
  Label1->SetFontBold(true);
  Label1->SetFontSize(12);
  Label1->SetBackStyle(0);
  Label2 = Add<Label>("Label2", 20, 56, 220, 20);
  Label2->SetCaption("What terms do you offer ?");
  Label2->SetForeColor(kWhite);
  Label2->SetBackStyle(0);
  Frame1 = Add<Frame>("Frame1", 20, 90, 220, 140);
  Frame1->SetCaption("What Terms do you offer ?");
  for (int i = 0; i < 4; ++i) {
    OptionButton* kind = Add(Option1, "Option1", i, 12, 24 + 26 * i, 190, 22, Frame1);
    kind->SetCaption(kKinds[i]);
    // The index is captured by value because the handler runs long after this loop has ended.
    kind->Click = [this, i] { Option1_Click(i); };
  }
  for (int i = 0; i < 4; ++i) {
    Frame* frame = Add(Frame2, "Frame2", i, kKindFrames[i][0], kKindFrames[i][1], kKindFrames[i][2], kKindFrames[i][3]);
    frame->SetCaption(kKinds[i]);
  }
  Label4 = Add<Label>("Label4", 10, 22, 200, 80, Frame2[0]);
  Label4->SetWordWrap(true);
  for (int k = 0; k < kConditionalTerms; ++k) {
    CheckBox* box = Add(Check1, "Check1", k, kTermLeft, 20 + kBoxHeight * k, kTermWidth, kBoxHeight, Frame2[1]);
    box->SetCaption(kConditional[k]);
    box->Click = [this] { Check1_Click(); };
  }
  for (int k = 0; k < kUnconditionalTerms; ++k) {
    CheckBox* box = Add(Check2, "Check2", k, kTermLeft, 20 + kBoxHeight * k, kTermWidth, kBoxHeight, Frame2[2]);
    box->SetCaption(kUnconditional[k]);
    box->Click = [this] { Check2_Click(); };
  }
  Label3 = Add<Label>("Label3", 10, 22, 210, 110, Frame2[3]);
  Label3->SetWordWrap(true);
  Label7 = Add<Label>("Label7", 20, 250, 220, 24);
  Label7->SetCaption("Accepted/Rejected");
  Label7->SetForeColor(kYellow);
  Label7->SetFontBold(true);
  Label7->SetFontSize(12);
  Label7->SetBackStyle(0);
  Label8 = Add<Label>("Label8", 20, 290, 220, 70);
  Label8->SetCaption("Errors and Messages");
  Label8->SetForeColor(kWhite);
  Label8->SetBackStyle(0);
}

void PeaceWindow::Form_Load() {
  // The window is sized so that its inner area holds the picture.
  SetInnerSize(kWidth, kHeight);
  LoadBackgroundPicture(*this, GamePath("\\graphics\\720x520.gif"));
  const std::string suer = NationName(peace_suer);
  // A victor standing alone is named as a nation, otherwise the headline names its side. A victor
  // number outside the side column falls back to side 0 instead of indexing past the table.
  if (VictorStandsAlone(peace_victor))
    Label1->SetCaption(suer + " Sues " + NationName(peace_victor) + " for Peace !");
  else
    Label1->SetCaption(suer + " Sues the " +
                       SideName(peace_victor >= 1 && peace_victor <= NationRecord.side.Upper(1) ? NationRecord.side(peace_victor) : 0) +
                       " for Peace !");
  Label3->SetCaption(suer + " will become Fanatic !\rProduction rate may increase. \rTroops may become Tougher.\r" +
                     "Partisan activity may increase !\r" + suer + " will probably not sue for Peace again.");
  Label4->SetCaption("Nations cease hostilities.\r Territory control remains as it is now.\rNations may go back to war at any time.");
  Label7->SetVisible(false);
  Label8->SetVisible(false);
  // Only the captions change here. The boxes keep their indices, so each tick still lands in the
  // same place of the submitted offer.
  Check1[3]->SetCaption("blank");
  Check2[1]->SetCaption("blank");
  Check1[5]->SetCaption("blank");
  if (year > 1820) {
    Check2[8]->SetVisible(false);
    Check2[9]->SetVisible(false);
  }
  Check2[7]->SetVisible(false);
  for (int k = 0; k < kConditionalTerms; ++k) Check1[k]->SetLeft(Check1[0]->Left());
  for (int k = 0; k < kUnconditionalTerms; ++k) Check2[k]->SetLeft(Check2[0]->Left());
  // Reset at each load, so closing without clicking a kind submits an informal offer and an
  // earlier verdict does not linger.
  offer_kind_ = kInformalPeace;
  verdict_ = PeaceVerdict::kNone;
}

void PeaceWindow::Option1_Click(int index) {
  // The button index is stored directly as the offer kind, so the order of kKinds, the frames and
  // the kind values must agree.
  offer_kind_ = static_cast<int16_t>(index);
  for (int i = 0; i < 4; ++i) Frame2[i]->SetVisible(false);
  // Whatever its design place, the chosen frame moves flush against the right edge of Frame1: in
  // pixels, 20 + 220 = 240 across and 90 down.
  Frame2[index]->SetLeft(Frame1->Left() + Frame1->Width());
  Frame2[index]->SetTop(Frame1->Top());
  Frame2[index]->SetVisible(true);
  for (int k = 0; k < kConditionalTerms; ++k) Check1[k]->SetValue(vbUnchecked);
  for (int k = 0; k < kUnconditionalTerms; ++k) Check2[k]->SetValue(vbUnchecked);
  // Emptied after the boxes are cleared, so that a hint written by their Click handlers during the
  // clearing would not remain.
  Label8->SetCaption("");
}

void PeaceWindow::HoldTerms(ControlArray<CheckBox>& boxes, int last, int limit) {
  int ticked = 0;
  for (int k = 0; k <= last; ++k)
    if (boxes[k]->Value() == vbChecked) ++ticked;
  Label8->SetVisible(true);
  // At the limit only unticked boxes are disabled, so a ticked one can still be cleared; that
  // drops the count and the next pass enables them all again. With a limit of 3, one tick leaves
  // more = 2 and the plural hint, two ticks leave 1 and the singular one.
  if (ticked >= limit) {
    for (int k = 0; k <= last; ++k)
      if (boxes[k]->Value() != vbChecked) boxes[k]->SetEnabled(false);
    Label8->SetCaption("You have " + PlainNumber(limit) + " selected.\rDe-select one to choose another, \r" +
                       "or Close form to continue.");
    return;
  }
  for (int k = 0; k <= last; ++k) boxes[k]->SetEnabled(true);
  const int more = limit - ticked;
  Label8->SetCaption(more == 1 ? std::string("1 more selection.") : Str(more) + " more choices.");
}

void PeaceWindow::Check1_Click() { HoldTerms(Check1, kConditionalTerms - 1, kConditionalTermLimit); }

// The last index is 7 rather than the term count less one, so the two Austrian terms can be ticked
// even when three others already are.
void PeaceWindow::Check2_Click() { HoldTerms(Check2, 7, kUnconditionalTermLimit); }

void PeaceWindow::Form_Unload(int& cancel) {
  (void)cancel;
  PeaceOffer offer;
  offer.kind = offer_kind_;
  // Both groups are read whatever the kind. Option1_Click clears every box when the kind changes,
  // so ticks made under one kind do not travel with another.
  for (int k = 0; k < kConditionalTerms; ++k) offer.conditional[static_cast<size_t>(k)] = Check1[k]->Value() == vbChecked;
  for (int k = 0; k < kUnconditionalTerms; ++k)
    offer.unconditional[static_cast<size_t>(k)] = Check2[k]->Value() == vbChecked;
  verdict_ = SubmitPeaceOffer(offer);
  if (verdict_ == PeaceVerdict::kNone) return;
  Label7->SetCaption(verdict_ == PeaceVerdict::kAccepted ? "Accepted" : "Rejected");
  Label7->SetVisible(true);
  if (verdict_ == PeaceVerdict::kRejected) {
    // The repaint must come before the pause, or the verdict might not be drawn during the one
    // second it is meant to be read. An accepted offer closes without this wait.
    Refresh();
    PauseMilliseconds(1000);
  }
}
