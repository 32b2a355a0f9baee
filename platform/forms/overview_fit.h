// Fitting an overview window (a whole map's picture) round its picture on the screen it opens on.
#pragma once

#include "platform/draw/fill_scale.h"
#include "platform/forms/form.h"

// The fit of the whole map of `columns` x `rows` cells in `form`: its inner size now is the room the
// picture may take, and the screen's free area, less the window's frame and a margin for it, the most
// the window may grow to; `bar` is a scroll bar's thickness.
OverviewFit FitOverviewInWindow(const Form& form, int columns, int rows, int bar);
