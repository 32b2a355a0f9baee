#include "platform/forms/internal/owner_places.h"

#include <QMenuBar>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/framing.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/shown_texts.h"
#include "platform/forms/internal/stacking.h"

namespace {

// Steps of the search for a place, and the room kept between windows.
constexpr int kStep = 8;
constexpr int kGap = 4;

// Where a widget stands on the screen.
QRect OnScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

bool MeetsAny(const QRect& rect, const std::vector<QRect>& others) {
  return std::any_of(others.begin(), others.end(), [&rect](const QRect& other) { return rect.intersects(other); });
}

// How good a place is, lower better: beside the owner, then over its work area, then over the owner's
// other windows, then anywhere on the screen; among the same kind, nearest the work area's top right.
long long CostOf(const QRect& place, const QRect& owner_frame, const QRect& work, const std::vector<QRect>& taken) {
  const bool over_owner = place.intersects(owner_frame);
  const bool over_taken = MeetsAny(place, taken);
  const int kind = !over_owner && !over_taken ? 0 : work.contains(place) && !over_taken ? 1 : !over_taken ? 2 : 3;
  const int distance = kind == 0 ? std::abs(place.left() - owner_frame.right()) + std::abs(place.top() - owner_frame.top())
                                 : std::abs(place.right() - work.right()) + std::abs(place.top() - work.top());
  return static_cast<long long>(kind) * INT_MAX + distance;
}

}  // namespace

std::vector<CommandArea> CommandAreasOf(const Form& form) {
  std::vector<CommandArea> areas;
  const FormPeer& peer = form.Peer();
  if (peer.menu_bar && peer.menu_bar->isVisible()) areas.push_back({"menu bar", OnScreen(peer.menu_bar)});
  for (const Control* control : form.Controls()) {
    const auto* button = dynamic_cast<const CommandButton*>(control);
    if (!button || !button->Peer().widget->isVisible()) continue;
    areas.push_back({ControlName(*button) + " \"" + button->Caption() + "\"", OnScreen(button->Peer().widget)});
  }
  return areas;
}

std::vector<const Form*> ShownOwnersOf(const Form& form) {
  std::vector<const Form*> owners;
  for (const Form* up = form.Peer().owner; up && up->Peer().window->isVisible(); up = up->Peer().owner)
    owners.push_back(up);
  return owners;
}

void PlaceBesideOwner(Form& form) {
  FormPeer& peer = form.Peer();
  const Form* owner = peer.owner;
  QWidget* window = peer.window;
  if (!owner || !owner->Peer().window->isVisible()) return;
  if (window->pos() != QPoint(0, 0) && !peer.placed_by_layer) return;
  peer.placed_by_layer = true;
  const QWidget* owner_window = owner->Peer().window;
  const QRect area = FreeScreenArea(owner_window);
  const QRect owner_frame = owner_window->frameGeometry();
  // A window larger than the free area is made as large as it as it shows (FitOnScreen).
  const QSize outer = (window->size() + FrameSizeOf(form)).boundedTo(area.size());
  const QRect work = OnScreen(owner->Peer().client);
  std::vector<QRect> commands;
  for (const Form* under : ShownOwnersOf(form))
    for (const CommandArea& command : CommandAreasOf(*under)) commands.push_back(command.rect.adjusted(-kGap, -kGap, kGap, kGap));
  std::vector<QRect> taken;
  for (const Form* other : LoadedForms()) {
    if (other != &form && other->Peer().owner == owner && other->Peer().window->isVisible())
      taken.push_back(other->Peer().window->frameGeometry().adjusted(-kGap, -kGap, kGap, kGap));
  }
  QPoint best = area.topLeft();
  long long best_cost = LLONG_MAX;
  for (int top = area.top(); top + outer.height() <= area.bottom() + 1; top += kStep) {
    for (int left = area.right() + 1 - outer.width(); left >= area.left(); left -= kStep) {
      const QRect place(QPoint(left, top), outer);
      if (MeetsAny(place, commands)) continue;
      const long long cost = CostOf(place, owner_frame, work, taken);
      if (cost < best_cost) {
        best_cost = cost;
        best = place.topLeft();
      }
    }
  }
  MoveFrameTo(window, best);
}

void NoteShownBeforeOwnerFramed(Form& form) {
  FormPeer& peer = form.Peer();
  const QWidget* owner = peer.owner ? peer.owner->Peer().window : nullptr;
  peer.shown_before_owner_framed = owner && WindowSystemStacks() && !HasFrameYet(owner);
}

void FollowFramedOwner(const Form& owner) {
  const QWidget* owner_window = owner.Peer().window;
  if (!HasFrameYet(owner_window)) return;
  for (Form* form : LoadedForms()) {
    FormPeer& peer = form->Peer();
    if (peer.owner != &owner || !peer.shown_before_owner_framed) continue;
    peer.shown_before_owner_framed = false;
    if (peer.window->isVisible() && peer.placed_by_layer) PlaceBesideOwner(*form);
  }
}

void FollowMovedOwner(const Form& owner) {
  const QPoint inside = OnScreen(owner.Peer().client).topLeft();
  for (Form* form : LoadedForms()) {
    FormPeer& peer = form->Peer();
    // A window waiting for its owner to show follows it too: it shows where its program placed it.
    const bool shows = peer.window->isVisible() || peer.waits_for_owner;
    if (peer.owner != &owner || !peer.placed_from_owner || !shows) continue;
    const QPoint moved = inside - peer.owner_inside_when_placed;
    if (moved.isNull()) continue;
    peer.owner_inside_when_placed = inside;
    MoveFrameTo(peer.window, FramePlaceOf(*form) + moved);
    peer.FitOnScreen();
  }
}
