#include "platform/forms/internal/owner_places.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <compare>
#include <cstdlib>
#include <set>
#include <utility>

#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/framing.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/shown_texts.h"
#include "platform/forms/internal/stacking.h"
#include "platform/forms/window_frame.h"

namespace {

// Steps of the search for a place, and the room kept between windows.
constexpr int kStep = 8;
constexpr int kGap = 4;

// Where a widget stands on the screen.
QRect OnScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

bool MeetsAny(const QRect& rect, const std::vector<QRect>& others) {
  return std::any_of(others.begin(), others.end(), [&rect](const QRect& other) { return rect.intersects(other); });
}

long long AreaOf(const QRect& rect) { return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height(); }

// How much of `others` the rectangle covers, in pixels.
long long CoveredOf(const QRect& rect, const std::vector<QRect>& others) {
  long long covered = 0;
  for (const QRect& other : others) covered += AreaOf(rect & other);
  return covered;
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

// The arrows of a scroll bar on the screen, the parts a person clicks again and again: a square as thick
// as the bar at each end. Its trough pages, and may lie under a window.
std::vector<QRect> ArrowsOf(const QScrollBar* bar) {
  const QRect whole = OnScreen(bar);
  const bool across = bar->orientation() == Qt::Horizontal;
  const int thick = across ? whole.height() : whole.width();
  const QSize arrow(thick, thick);
  return {QRect(whole.topLeft(), arrow), QRect(whole.bottomRight() - QPoint(thick - 1, thick - 1), arrow)};
}

// What a place in a room costs, compared in this order: how much it covers of the window offering the
// room outside the room, its commands counted twice; how much of the windows open there already; then
// how far it stands from the room's top right (for a window centred, from the room's middle).
struct RoomPlaceCost {
  long long covered = 0;
  long long windows = 0;
  long long distance = 0;
  auto operator<=>(const RoomPlaceCost&) const = default;
};

// The search for a place in the room of a window that offers one.
struct RoomPlacing {
  QRect area;                   // the screen's free area, where every place lies
  QRect room;                   // the room on the screen
  QRect offerer;                // the window offering the room, on the screen
  std::vector<QRect> exact;     // its commands
  std::vector<QRect> commands;  // its commands, with the room kept round them
  std::vector<QRect> windows;   // the windows open in its room, with the room kept round them
  bool centred = false;         // the window placed aims for the room's middle, not its top right

  // Twice the distance of a place from where the window aims for, across plus down.
  long long DistanceOf(const QRect& place) const {
    if (!centred) return 2LL * (std::abs(place.right() - room.right()) + std::abs(place.top() - room.top()));
    return std::abs(place.left() + place.right() - room.left() - room.right()) +
           std::abs(place.top() + place.bottom() - room.top() - room.bottom());
  }
  RoomPlaceCost CostOf(const QRect& place) const {
    const long long outside = AreaOf(place & offerer) - AreaOf(place & offerer & room);
    return {outside + CoveredOf(place, exact), CoveredOf(place, windows), DistanceOf(place)};
  }
  // Every place of `outer` size on the free area worth weighing: a grid, and the places against the
  // room's edges and the commands' edges.
  std::vector<QRect> Places(const QSize& outer) const {
    std::set<int> lefts{room.left(), room.right() + 1 - outer.width(), room.left() + (room.width() - outer.width()) / 2};
    std::set<int> tops{room.top(), room.bottom() + 1 - outer.height(), room.top() + (room.height() - outer.height()) / 2};
    for (int left = area.left(); left <= area.right() + 1 - outer.width(); left += kStep) lefts.insert(left);
    for (int top = area.top(); top <= area.bottom() + 1 - outer.height(); top += kStep) tops.insert(top);
    lefts.insert(area.right() + 1 - outer.width());
    tops.insert(area.bottom() + 1 - outer.height());
    for (const QRect& command : commands) {
      lefts.insert({command.right() + 1, command.left() - outer.width()});
      tops.insert({command.bottom() + 1, command.top() - outer.height()});
    }
    std::vector<QRect> places;
    for (const int top : tops) {
      if (top < area.top() || top + outer.height() > area.bottom() + 1) continue;
      for (const int left : lefts) {
        if (left >= area.left() && left + outer.width() <= area.right() + 1)
          places.push_back(QRect(QPoint(left, top), outer));
      }
    }
    return places;
  }
  // The best place for a window of `outer` size; with `clear`, only one covering no command. False when
  // there is none.
  bool Best(const QSize& outer, bool clear, QPoint& best) const {
    bool found = false;
    RoomPlaceCost best_cost;
    for (const QRect& place : Places(outer)) {
      if (clear && MeetsAny(place, commands)) continue;
      const RoomPlaceCost cost = CostOf(place);
      if (found && !(cost < best_cost)) continue;
      found = true;
      best_cost = cost;
      best = place.topLeft();
    }
    return found;
  }
  // The part of the room clear of the commands that shows the most of a window of `outer` size fitted
  // into it (the commands in the room, a scroll bar's arrows, cut it short).
  QRect ClearPartOfRoom(const QSize& outer) const {
    std::vector<QRect> inside;
    for (const QRect& command : commands)
      if (command.intersects(room)) inside.push_back(command);
    std::set<int> lefts{room.left()}, rights{room.right()}, tops{room.top()}, bottoms{room.bottom()};
    for (const QRect& command : inside) {
      lefts.insert(command.right() + 1);
      rights.insert(command.left() - 1);
      tops.insert(command.bottom() + 1);
      bottoms.insert(command.top() - 1);
    }
    QRect best = room;
    long long best_shown = -1;
    for (const int left : lefts)
      for (const int right : rights)
        for (const int top : tops)
          for (const int bottom : bottoms) {
            const QRect part(QPoint(left, top), QPoint(right, bottom));
            if (part.isEmpty() || !room.contains(part) || MeetsAny(part, inside)) continue;
            const long long shown = AreaOf(QRect(QPoint(0, 0), outer.boundedTo(part.size())));
            if (shown > best_shown || (shown == best_shown && AreaOf(part) > AreaOf(best))) {
              best_shown = shown;
              best = part;
            }
          }
    return best;
  }
  // The place clear of the commands nearest `from` that covers the least of the window offering the room
  // outside the room, for a window of `outer` size. False when there is none.
  bool NearestClear(const QRect& from, QPoint& best) const {
    bool found = false;
    std::pair<long long, int> best_cost;
    for (const QRect& place : Places(from.size())) {
      if (MeetsAny(place, commands)) continue;
      const std::pair<long long, int> cost = {AreaOf(place & offerer) - AreaOf(place & offerer & room),
                                              std::abs(place.left() - from.left()) + std::abs(place.top() - from.top())};
      if (found && cost >= best_cost) continue;
      found = true;
      best_cost = cost;
      best = place.topLeft();
    }
    return found;
  }
};

// True when `form` belongs to `owner`, itself or through the windows it belongs to.
bool BelongsTo(const Form& form, const Form& owner) {
  for (const Form* up = form.Peer().owner; up; up = up->Peer().owner) {
    if (up == &owner) return true;
  }
  return false;
}

// The search for a place in the room `offerer` offers, for the window `placed` (null for a message box),
// with `gap` pixels kept round the commands and the windows open there.
RoomPlacing PlacingIn(const Form& offerer, const Form* placed, int gap) {
  const QWidget* window = offerer.Peer().window;
  const QWidget* inside = offerer.Peer().client;
  RoomPlacing placing;
  placing.area = FreeScreenArea(window);
  placing.offerer = window->frameGeometry();
  placing.room = offerer.Peer().room_for_windows.translated(inside->mapToGlobal(QPoint(0, 0))) & placing.area;
  for (const CommandArea& command : CommandAreasOf(offerer)) {
    placing.exact.push_back(command.rect);
    placing.commands.push_back(command.rect.adjusted(-gap, -gap, gap, gap));
  }
  for (const Form* other : LoadedForms()) {
    if (other == placed || !other->Peer().window->isVisible() || !BelongsTo(*other, offerer)) continue;
    if (placed && BelongsTo(*other, *placed)) continue;
    placing.windows.push_back(other->Peer().window->frameGeometry().adjusted(-gap, -gap, gap, gap));
  }
  return placing;
}

// The frame a window of the program with a title bar gets, for a window of the toolkit's own: asked of a
// window of that kind that never shows, it is the frame the desktop gave such windows.
WindowFrame TitledFrame() {
  static Form* const titled = [] {
    auto* form = new Form();
    form->SetBorderStyle(vbFixedDialog);
    return form;
  }();
  return FrameOf(*titled);
}

// Places the window `form` in the room of `offerer`, which it belongs to.
void PlaceInRoom(Form& form, const Form& offerer) {
  FormPeer& peer = form.Peer();
  QWidget* window = peer.window;
  const QSize frame = FrameSizeOf(form);
  RoomPlacing placing = PlacingIn(offerer, &form, kGap);
  placing.centred = peer.centred;
  const bool clear = !peer.modal;
  QPoint best;
  // A window left open that no place keeps clear of the commands is fitted into the room, scrolling.
  peer.scrolls_in_room = !placing.Best((peer.scrolled ? peer.designed : window->size()) + frame, clear, best);
  if (peer.scrolls_in_room) {
    peer.FitOnScreen();
    if (!placing.Best(window->size() + frame, clear, best)) return;
  }
  MoveFrameTo(window, best);
}

// Where a window opened beside its owner stands when no place on the screen holds it at its size clear of
// the commands `commands` (its owner's menu bar and buttons, say, on a screen the owner fills): one a
// person may resize is made as small as the largest part of the free area `area` clear of them and stands
// there; any other covers as little of them as it can. The window's outer size is `outer`.
QPoint PlaceOverCommands(Form& form, const QRect& area, const QSize& outer, const std::vector<QRect>& commands) {
  FormPeer& peer = form.Peer();
  QWidget* window = peer.window;
  RoomPlacing clear;
  clear.area = area;
  clear.room = area;
  clear.commands = commands;
  const QRect part = clear.ClearPartOfRoom(outer);
  const bool fixed = window->minimumSize() == window->maximumSize();
  const bool sizable = !fixed && (peer.border_style == vbSizable || peer.border_style == vbSizableToolWindow);
  const QSize frame = FrameSizeOf(form);
  if (sizable && !MeetsAny(part, commands) && part.width() > frame.width() && part.height() > frame.height()) {
    const QSize fitted = outer.boundedTo(part.size());
    window->resize(fitted - frame);
    return QPoint(part.right() + 1 - fitted.width(), part.top());
  }
  // The room's own choice among places that may cover commands: the least covered, then the nearest its
  // top right.
  clear.exact = commands;
  QPoint best = area.topLeft();
  clear.Best(outer, false, best);
  return best;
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
  for (const Control* control : peer.commands_for_windows) {
    const QWidget* widget = control->Peer().widget;
    if (!widget->isVisible()) continue;
    if (const auto* bar = qobject_cast<const QScrollBar*>(widget)) {
      for (const QRect& arrow : ArrowsOf(bar)) areas.push_back({ControlName(*control) + " arrow", arrow});
    } else {
      areas.push_back({ControlName(*control), OnScreen(widget)});
    }
  }
  return areas;
}

std::vector<const Form*> ShownOwnersOf(const Form& form) {
  std::vector<const Form*> owners;
  for (const Form* up = form.Peer().owner; up && up->Peer().window->isVisible(); up = up->Peer().owner)
    owners.push_back(up);
  return owners;
}

const Form* RoomOwnerOf(const Form& form) {
  for (const Form* up = &form; up; up = up->Peer().owner) {
    if (!up->Peer().room_for_windows.isEmpty()) return up;
  }
  return nullptr;
}

QRect RoomOnScreenFor(const Form& form) {
  const QWidget* window = form.Peer().window;
  const Form* owner = form.Peer().owner;
  const Form* offerer = owner ? RoomOwnerOf(*owner) : nullptr;
  if (!offerer || !offerer->Peer().window->isVisible()) return FreeScreenArea(window);
  const FormPeer& peer = form.Peer();
  return PlacingIn(*offerer, &form, kGap).ClearPartOfRoom((peer.scrolled ? peer.designed : window->size()) + FrameSizeOf(form));
}

void PlaceBesideOwner(Form& form) {
  FormPeer& peer = form.Peer();
  if (peer.centred) {
    PlaceCentred(form);
    return;
  }
  const Form* owner = peer.owner;
  QWidget* window = peer.window;
  if (!owner || !owner->Peer().window->isVisible()) return;
  if (window->pos() != QPoint(0, 0) && !peer.placed_by_layer) return;
  peer.placed_by_layer = true;
  if (const Form* offerer = RoomOwnerOf(*owner); offerer && offerer->Peer().window->isVisible()) {
    PlaceInRoom(form, *offerer);
    return;
  }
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
  if (best_cost == LLONG_MAX) best = PlaceOverCommands(form, area, outer, commands);
  MoveFrameTo(window, best);
}

void PlaceCentred(Form& form) {
  FormPeer& peer = form.Peer();
  peer.placed_by_layer = true;
  const Form* owner = peer.owner && peer.owner->Peer().window->isVisible() ? peer.owner : nullptr;
  if (const Form* offerer = owner ? RoomOwnerOf(*owner) : nullptr; offerer && offerer->Peer().window->isVisible()) {
    PlaceInRoom(form, *offerer);
    return;
  }
  const QRect area = FreeScreenArea(peer.window);
  const QSize outer = (peer.scrolled ? peer.designed : peer.window->size()) + FrameSizeOf(form);
  MoveFrameTo(peer.window, area.topLeft() + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                                                   std::max(0, (area.height() - outer.height()) / 2)));
}

void StepOffOwnersCommands(Form& form) {
  FormPeer& peer = form.Peer();
  if (peer.modal || peer.scrolls_in_room || !peer.owner) return;
  const Form* offerer = RoomOwnerOf(*peer.owner);
  if (!offerer || !offerer->Peer().window->isVisible()) return;
  const RoomPlacing placing = PlacingIn(*offerer, &form, 0);
  const QRect outer(peer.window->frameGeometry().topLeft(), peer.window->size() + FrameSizeOf(form));
  if (!MeetsAny(outer, placing.commands)) return;
  QPoint nearest;
  if (placing.NearestClear(outer, nearest)) {
    MoveFrameTo(peer.window, nearest);
  } else if (peer.placed_by_layer) {
    PlaceInRoom(form, *offerer);  // grown past every clear place: fitted into the room
  }
}

void PlaceBoxOpenedBy(const Form& owner, QWidget& box) {
  const Form* offerer = RoomOwnerOf(owner);
  if (!offerer || !offerer->Peer().window->isVisible()) return;
  // Its frame comes round it once it shows: its inner area is placed inside the frame's place.
  const WindowFrame frame = TitledFrame();
  QPoint best;
  if (PlacingIn(*offerer, nullptr, kGap).Best(box.size() + QSize(frame.left + frame.right, frame.top + frame.bottom), false, best))
    box.move(best + QPoint(frame.left, frame.top));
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
