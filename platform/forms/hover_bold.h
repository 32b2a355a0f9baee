// Captions of a window drawn bold while the pointer is over them.
#pragma once

#include <initializer_list>
#include <vector>

class Label;

// The captions of one window that turn bold under the pointer. The pointer may pass from one caption
// straight onto the next without a move over the window's background between them, so the caption it
// comes onto takes the bold from the others: only the one under the pointer is bold. A caption may also
// be bold as its window's current choice; that bold stays while the pointer passes over the others.
class HoverBold {
 public:
  // Each caption's mouse move makes it the one under the pointer (a window wanting more of that move
  // sets the caption's MouseMove again after this, calling Over itself).
  void Add(std::initializer_list<Label*> captions);
  void Add(Label* caption);
  // The pointer on `caption` (null: on none of the captions): it is bold, every other caption normal but
  // for a current choice.
  void Over(Label* caption);
  // The pointer on the window's background: every caption normal, a current choice too.
  void Off();
  // Marks or unmarks a caption as its window's current choice, bold or normal.
  void Choose(Label* caption, bool chosen);

 private:
  bool Chosen(const Label* caption) const;

  std::vector<Label*> captions_;
  std::vector<Label*> chosen_;
};
