#pragma once
// The peace negotiations window `Form9`, "Peace Negotiations": peace_suer offers peace to peace_victor
// (or to the victor's alliance side). The player chooses the kind of offer and ticks its terms (at most
// 2 conditional and 3 unconditional ones, with hints); closing the window submits the offer, which is
// accepted or, unconditional, accepted or rejected by a roll (SubmitPeaceOffer). Opened modally by the
// objectives report's "Sue for Peace".

#include <cstdint>

#include "game/turns/peace_talks.h"
#include "platform/forms/check_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"

class PeaceWindow : public Form {
 public:
  PeaceWindow();

  // ---- Controls ----
  Label* Label1;                  // the headline: who sues whom for peace
  Label* Label2;                  // "What terms do you offer ?"
  Frame* Frame1;                  // "What Terms do you offer ?": the kinds of offer
  ControlArray<OptionButton> Option1;  // 0 "Informal", 1 "Conditional", 2 "Un-Conditional", 3 "Total War"
  ControlArray<Frame> Frame2;     // the frame of each kind, 0 .. 3
  Label* Label4;                  // in Frame2(0): what an informal peace means
  ControlArray<CheckBox> Check1;  // in Frame2(1): the conditional terms 0 .. 6
  ControlArray<CheckBox> Check2;  // in Frame2(2): the unconditional terms 0 .. 9
  Label* Label3;                  // in Frame2(3): what total war means
  Label* Label7;                  // the verdict, "Accepted" or "Rejected"; hidden until there is one
  Label* Label8;                  // hints on the terms chosen; hidden until the first box is ticked

  // Background, headline, the texts of the informal and total-war frames, the blank and hidden terms.
  void Form_Load() override;
  // A kind chosen: its frame alone is shown beside Frame1, every term box cleared, the hints emptied.
  void Option1_Click(int index);
  // A conditional term ticked or cleared: at 2 ticked the others are disabled; the hint says how many more.
  void Check1_Click();
  // The same for the unconditional terms 0 .. 7, with 3; the boxes 8 and 9 are neither counted nor held.
  void Check2_Click();
  // Closing submits the offer and shows its verdict.
  void Form_Unload(int& cancel) override;

  // The kind chosen (informal until one is clicked).
  int16_t OfferKind() const { return offer_kind_; }
  // The verdict the closing gave.
  PeaceVerdict Verdict() const { return verdict_; }

 private:
  // Counts the ticked boxes of `boxes` first .. last, holds the unticked ones at `limit` and writes the hint.
  void HoldTerms(ControlArray<CheckBox>& boxes, int last, int limit);
  int16_t offer_kind_ = kInformalPeace;
  PeaceVerdict verdict_ = PeaceVerdict::kNone;
};

// The peace negotiations window's one instance.
inline FormHandle<PeaceWindow> Form9;
