#pragma once
// Repainting a part of a window at once: a program that changed a small part of a window's picture shows
// that part without repainting the whole window and every control on it.

class Form;

// Repaints at once only the part of `form`'s inner area from (left, top), width x height pixels, with the
// controls that lie over it; nothing for a window not shown or an empty part.
void RefreshFormArea(Form& form, int left, int top, int width, int height);

// Holds back the repaints asked at once: until each HoldRepaints is released, a Refresh leaves its
// window or control to the next serving of events, which paints each once, however often it was asked.
void HoldRepaints();
// Releases one HoldRepaints; repaints asked after the last is released are made at once again.
void ReleaseRepaints();
