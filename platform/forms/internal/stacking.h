#pragma once
// Where the shown windows stand on the screen and which window opened which (layer-internal).

#include <QRect>

class Form;
class QWidget;

// The window that opened `form` when it last opened (the one whose code showed it, or that the person
// was in), or null.
const Form* OpenerOf(const Form& form);
// True when the shown `form` stands behind the shown `other`.
bool StandsBehind(const Form& form, const Form& other);
// The free area of the screen a window stands on (the screen less its task bars), in pixels.
QRect FreeScreenArea(const QWidget* window);
