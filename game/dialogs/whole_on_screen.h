#pragma once
// Keeping a window whole on the screen once the desktop has framed it: its frame and title bar, which
// a window manager adds only after the window shows, counted with it.

class Form;

// Moves a shown window up and left as far as its frame and title bar need to stand on the screen too;
// a window larger than the screen keeps its top left corner (its title) on it.
void KeepWholeOnScreen(Form& window);
