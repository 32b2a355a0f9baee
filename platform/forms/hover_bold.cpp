/*
 * Shows the caption under the pointer in bold, while chosen captions stay bold when the pointer
 * moves on to another.
 */
#include "platform/forms/hover_bold.h"

#include <algorithm>

#include "platform/forms/label.h"

void HoverBold::Add(std::initializer_list<Label*> captions) {
  for (Label* caption : captions) Add(caption);
}

void HoverBold::Add(Label* caption) {
  captions_.push_back(caption);
  // The handler keeps this object's address, so the object must outlive the label's mouse events.
  caption->MouseMove = [this, caption](int, int, float, float) { Over(caption); };
}

void HoverBold::Over(Label* caption) {
  for (Label* other : captions_)
    if (other != caption && !Chosen(other)) other->SetFontBold(false);
  if (caption) caption->SetFontBold(true);
}

void HoverBold::Off() {
  for (Label* caption : captions_) caption->SetFontBold(false);
}

void HoverBold::Choose(Label* caption, bool chosen) {
  // Erasing first keeps a caption listed at most once, however often it is chosen.
  std::erase(chosen_, caption);
  if (chosen) chosen_.push_back(caption);
  caption->SetFontBold(chosen);
}

bool HoverBold::Chosen(const Label* caption) const {
  return std::find(chosen_.begin(), chosen_.end(), caption) != chosen_.end();
}
