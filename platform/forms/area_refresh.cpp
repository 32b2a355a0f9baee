#include "platform/forms/area_refresh.h"

#include <QRect>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"

void RefreshFormArea(Form& form, int left, int top, int width, int height) {
  // Only the inner area: the frame and the menu bar lie outside what a program draws into.
  RepaintAreaNow(form.Peer().client, QRect(left, top, width, height));
}

namespace {

int repaint_holds = 0;

}  // namespace

void HoldRepaints() { ++repaint_holds; }

void ReleaseRepaints() {
  if (repaint_holds > 0) --repaint_holds;
}

bool RepaintsHeld() { return repaint_holds > 0; }
