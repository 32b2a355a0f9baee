#include "platform/forms/form.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "platform/forms/form_handle.h"
#include "platform/forms/internal/colors.h"
#include "platform/forms/internal/framing.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/owner_places.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/stacking.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"
#include "platform/forms/internal/window_manager.h"
#include "platform/forms/menu.h"

namespace {

int nested_loop_depth = 0;        // nested event loops running now
std::vector<Form*> loaded_forms;
Form* active_form = nullptr;
std::vector<Form*> unloaded_forms;  // waiting to be deleted once none of their code can run
std::vector<Form*> stacking;        // the shown windows, from the back to the front
std::vector<Form*> loading_forms;   // windows whose Form_Load runs now, the innermost last
std::vector<Form*> serving_forms;   // windows whose input is served now, the innermost last (null: gone)

// The loaded window `object` belongs to: the window of a widget, or of the widget a popup pops up from,
// or the window a system window or an action stands for; null for none.
Form* FormOfObject(const QObject* object) {
  for (const QObject* at = object; at;) {
    if (at->isWidgetType()) {
      const QWidget* top = static_cast<const QWidget*>(at)->window();
      for (Form* form : loaded_forms)
        if (form->Peer().window == top) return form;
      at = top->parentWidget();
    } else if (const auto* system = qobject_cast<const QWindow*>(at)) {
      for (Form* form : loaded_forms)
        if (form->Peer().window->windowHandle() == system) return form;
      return nullptr;
    } else {
      at = at->parent();
    }
  }
  return nullptr;
}

int PixelsOf(int twips) { return TwipsToPixels(twips); }

void UnloadWith(Form& form, int mode);

// Brings a shown window in front of the others, and the windows it owns in front of it, as a window
// manager keeps a window's dialogs over it.
void BringToFront(Form& form) {
  if (!form.Peer().window->isVisible()) return;
  std::erase(stacking, &form);
  stacking.push_back(&form);
  if (WindowSystemStacks()) form.Peer().window->raise();
  const std::vector<Form*> shown = stacking;
  for (Form* other : shown) {
    if (other != &form && other->Peer().owner == &form) BringToFront(*other);
  }
  NoteWindowsMoved();
}

// The window that opens `form` now: the one whose Form_Load shows it, else the one the person acts in
// (whose code runs, though another window may be the active one). A window shown while its own Form_Load
// runs (from a window that load opened) is opened by whatever began loading it.
Form* OpenerNow(Form& form) {
  Form* acts_in = WindowPersonActsIn();
  // Opened while the person is in none of the program's windows (a step of a turn that runs on its own):
  // by the program's own main window, where it shows.
  if (!acts_in) {
    for (Form* shown : loaded_forms)
      if (shown->Peer().stands_alone && shown->Peer().window->isVisible()) acts_in = shown;
  }
  Form* const person_in = acts_in != &form ? acts_in : nullptr;
  const auto own = std::find(loading_forms.begin(), loading_forms.end(), &form);
  if (own != loading_forms.end()) return own != loading_forms.begin() ? *(own - 1) : person_in;
  return loading_forms.empty() ? person_in : loading_forms.back();
}

// True when `form` stays in front of `other`, itself or through the windows it stays in front of.
bool OwnedBy(const Form& form, const Form& other) {
  for (const Form* up = form.Peer().owner; up; up = up->Peer().owner) {
    if (up == &other) return true;
  }
  return false;
}

// Makes `opener`, the window that opens `form`, its owner, unless that stays in front of `form` itself.
// A program's own main window is opened by none: it takes the place of the start window that opens it,
// which goes as it shows, and the windows it opens stand in front of it. The layer keeps owned windows
// in front by raising them after their owner (BringToFront), whatever kind of window the system makes of
// them.
void TakeOwner(Form& form, Form* opener) {
  FormPeer& peer = form.Peer();
  peer.opener = peer.stands_alone ? nullptr : opener;
  peer.owner = peer.opener && !OwnedBy(*peer.opener, form) ? peer.opener : nullptr;
}

// Makes a window that belongs to another a dialog, the kind of window the system lets belong to another,
// and a window that belongs to none a window of its own again; before it shows.
void MakeKindForOwner(Form& form) {
  FormPeer& peer = form.Peer();
  if (peer.owned_kind == (peer.owner != nullptr)) return;
  peer.owned_kind = peer.owner != nullptr;
  peer.ApplyWindowFlags();
}

// Tells the window system which window `form` belongs to as its system window is about to show, so that
// a window manager keeps it in front of its owner whichever of the two the person clicks.
void TellSystemTheOwner(Form& form) {
  FormPeer& peer = form.Peer();
  QWindow* mine = peer.window->windowHandle();
  if (!mine) return;
  QWidget* owner = peer.owner ? peer.owner->Peer().window : nullptr;
  mine->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

// True when the window, shown now, waits for its owner to show first: a window manager takes a window in
// as belonging to another only when it has taken in that other, so a window that the loading of its
// owner opens shows just after its owner, beside it.
bool WaitsForOwner(const Form& form, bool modal) {
  const Form* owner = form.Peer().owner;
  return !modal && owner && !owner->Peer().window->isVisible() &&
         std::find(loading_forms.begin(), loading_forms.end(), owner) != loading_forms.end();
}

// Shows the windows that waited for `form`, their owner, to show.
void ShowWindowsThatWaitedForOwner(Form& form) {
  for (Form* other : loaded_forms) {
    FormPeer& peer = other->Peer();
    if (peer.owner != &form || !peer.waits_for_owner) continue;
    peer.waits_for_owner = false;
    PlaceBesideOwner(*other);
    NoteShownBeforeOwnerFramed(*other);
    peer.FitOnScreen();
    peer.window->show();
    SettleFramed(*other);
    NoteWindowShown(*other);
  }
}

// Forgets a window that goes away as the opener and owner of the others.
void ForgetAsOwner(const Form& form) {
  for (Form* other : loaded_forms) {
    if (other->Peer().opener == &form) other->Peer().opener = nullptr;
    if (other->Peer().owner == &form) other->Peer().owner = nullptr;
  }
  std::erase(stacking, &form);
}

void ReportActivation(Form& form) {
  if (active_form == &form || !EventsReach(form)) return;
  Form* previous = active_form;
  active_form = &form;
  if (previous && EventsReach(*previous)) previous->Form_Deactivate();
  if (active_form == &form) form.Form_Activate();
}

void ReportResize(Form& form) {
  FormPeer& peer = form.Peer();
  if (!EventsReach(form) || !peer.window->isVisible()) return;
  const QSize size = peer.client->size();
  if (size == peer.last_reported_size) return;
  peer.last_reported_size = size;
  form.Form_Resize();
}

// The top-level window: closing it with its close box unloads the window.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form& form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (EventsReach(form_)) UnloadWith(form_, vbFormControlMenu);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    form_.Peer().LayOut();
    FitOnceFramed(form_);
    if (isVisible() && EventsReach(form_)) FollowMovedOwner(form_);
  }
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);  // sent before the system window shows
    TellSystemTheOwner(form_);
    TellWindowKindOnDesktop(this);
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    FitOnceFramed(form_);
    if (isVisible() && EventsReach(form_)) FollowMovedOwner(form_);
  }
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
      const Qt::WindowStates states = windowState();
      form_.Peer().window_state =
          states & Qt::WindowMinimized ? vbMinimized : states & Qt::WindowMaximized ? vbMaximized : vbNormal;
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
      if (EventsReach(form_) && (stacking.empty() || stacking.back() != &form_)) BringToFront(form_);
      ReportActivation(form_);
    }
  }

 private:
  Form& form_;
};

// The inner area: shows the persistent image and reports its size changes.
class FormClient : public QWidget {
 public:
  FormClient(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers it all
  }

 protected:
  void paintEvent(QPaintEvent*) override { form_.State().PaintOn(this); }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    NoteWindowResized(form_);
    ReportResize(form_);
  }
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    ReportResize(form_);
  }

 private:
  Form& form_;
};

// Deletes unloaded windows when no nested event loop is running, so that no handler of theirs
// is still on the call stack: as an event loop outside every nested one (the main loop) starts its next
// round, which the event dispatcher tells as it wakes or is about to wait. Watching the dispatcher
// costs nothing between rounds, where an event posted for each unloading would be taken up and dropped
// by every DoEvents of a long pass, each post waking the dispatcher.
void DeleteUnloadedWhenSafe() {
  static QPointer<QAbstractEventDispatcher> watched;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (dispatcher == nullptr || watched == dispatcher) return;
  watched = dispatcher;
  const auto delete_when_outermost = [] {
    if (nested_loop_depth > 0 || unloaded_forms.empty()) return;
    std::vector<Form*> doomed;
    doomed.swap(unloaded_forms);
    for (Form* form : doomed) delete form;
  };
  QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, qApp, delete_when_outermost);
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp, delete_when_outermost);
}

void UnloadWith(Form& form, int mode) {
  FormPeer& peer = form.Peer();
  if (!peer.loaded) return;
  int cancel = 0;
  form.Form_QueryUnload(cancel, mode);
  if (cancel != 0 || !peer.loaded) return;
  form.Form_Unload(cancel);
  if (cancel != 0 || !peer.loaded) return;
  peer.loaded = false;
  std::erase(loaded_forms, &form);
  ForgetAsOwner(form);
  if (active_form == &form) active_form = nullptr;
  peer.waits_for_owner = false;
  peer.window->hide();
  if (peer.modal_loop) peer.modal_loop->quit();
  if (peer.owner_release) {
    auto release = std::move(peer.owner_release);
    peer.owner_release = nullptr;
    release();
  }
  EndWhenNoWindowIsLeft();
}

// Maximises a window. Without a window manager (a bare X server) nothing would maximise it, so a
// window without a frame, whose size is then its screen's working area exactly, is first given that.
void ShowMaximized(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen && (window->windowFlags() & Qt::FramelessWindowHint)) window->setGeometry(screen->availableGeometry());
  window->showMaximized();
}

}  // namespace

NestedLoopGuard::NestedLoopGuard() { ++nested_loop_depth; }
NestedLoopGuard::~NestedLoopGuard() {
  if (--nested_loop_depth == 0 && !unloaded_forms.empty()) DeleteUnloadedWhenSafe();
}

void DeleteFormLater(Form* form) {
  // Its handle has forgotten it: a Show of it that follows its own unloading (a window whose Form_Load
  // unloads it, shown through its handle) must not load it a second time, running Form_Load again.
  form->Peer().dying = true;
  unloaded_forms.push_back(form);
  DeleteUnloadedWhenSafe();
}

std::vector<Form*> LoadedForms() { return loaded_forms; }

ServedFor::ServedFor(const QObject* receiver) : depth_(serving_forms.size()) {
  serving_forms.push_back(FormOfObject(receiver));
}
ServedFor::ServedFor(Form& form) : depth_(serving_forms.size()) { serving_forms.push_back(&form); }
ServedFor::~ServedFor() {
  if (serving_forms.size() > depth_) serving_forms.resize(depth_);
}

Form* WindowPersonActsIn() {
  // Input to no window of the program (a message box) leaves the person in the window below it.
  for (auto at = serving_forms.rbegin(); at != serving_forms.rend(); ++at) {
    Form* served = *at;
    if (served && served->Loaded() && served->Peer().window->isVisible()) return served;
    if (served) break;
  }
  return active_form;
}

void PassKeyDown(Form& to, int& keycode, int shift) {
  ServedFor served(to);
  to.Form_KeyDown(keycode, shift);
}

const Form* OpenerOf(const Form& form) { return form.Peer().opener; }

bool StandsBehind(const Form& form, const Form& other) {
  if (WindowManagerRuns()) {
    // The window manager's order, which a person's clicks change without the program knowing.
    const std::vector<uint32_t> order = StackingOnDesktop();
    const auto at = std::find(order.begin(), order.end(), form.Peer().window->winId());
    const auto other_at = std::find(order.begin(), order.end(), other.Peer().window->winId());
    return at != order.end() && other_at != order.end() && at < other_at;
  }
  const auto at = std::find(stacking.begin(), stacking.end(), &form);
  const auto other_at = std::find(stacking.begin(), stacking.end(), &other);
  return at != stacking.end() && other_at != stacking.end() && at < other_at;
}

QRect FreeScreenArea(const QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void FormPeer::LayOut() {
  // Laid out by hand rather than by a layout, which would wait until the window shows: windows
  // draw on their images in Form_Load, before they are shown.
  const int menu_height = menu_bar ? menu_bar->sizeHint().height() : 0;
  if (menu_bar) menu_bar->setGeometry(0, 0, window->width(), menu_height);
  const QRect below(0, menu_height, window->width(), std::max(0, window->height() - menu_height));
  if (scrolled) {
    // The inner area keeps the size the program gave the window; the scroller shows what fits.
    scroller->setGeometry(below);
    client->resize(designed.width(), std::max(0, designed.height() - menu_height));
  } else {
    client->setGeometry(below);
  }
}

void FormPeer::FitOnScreen() {
  if (window_state != vbNormal || window->isMinimized() || window->isMaximized()) return;
  const QRect area = scrolls_in_room ? RoomOnScreenFor(*form) : FreeScreenArea(window);
  // The frame counts before the window manager has put it round the window.
  const QSize frame = FrameSizeOf(*form);
  const QSize room = area.size() - frame;
  const QSize wanted = scrolled ? designed : window->size();
  const bool fixed = window->minimumSize() == window->maximumSize();
  const bool sizable = !fixed && (border_style == vbSizable || border_style == vbSizableToolWindow);
  if (!scrolled && sizable && wanted.width() <= area.width() && wanted.height() <= area.height() &&
      (wanted.width() > room.width() || wanted.height() > room.height())) {
    // A window sized to fill the screen, whose frame alone would stand past it: its outer size is what
    // the program meant, and it lays itself out for the smaller inner area as for a person's resize.
    window->resize(wanted.boundedTo(room));
  } else if (wanted.width() > room.width() || wanted.height() > room.height()) {
    if (!scrolled) {
      designed = wanted;
      if (!scroller) {
        scroller = new QScrollArea(window);
        scroller->setFrameShape(QFrame::NoFrame);
      }
      scrolled = true;
      LayOut();
      scroller->setWidget(client);  // takes the inner area in, at the size the program set
      scroller->show();
    }
    const QSize size = wanted.boundedTo(room.expandedTo(QSize(1, 1)));
    if (fixed) {
      window->setFixedSize(size);
    } else {
      window->resize(size);
    }
    LayOut();
  } else if (scrolled) {
    EndScrolling();
  }
  // The whole window on the free area where it fits, else its top left corner (its title) on it.
  const QRect outer(FramePlaceOf(*form), window->size() + frame);
  const int left = std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
  const int top = std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
  if (left != outer.left() || top != outer.top()) MoveFrameTo(window, QPoint(left, top));
  StepOffOwnersCommands(*form);
}

void FormPeer::NotePlacedByProgram() {
  placed_by_layer = false;
  centred = false;
  placed_from_owner = owner && owner->Peer().window->isVisible();
  if (placed_from_owner) {
    const QWidget* inside = owner->Peer().client;
    owner_inside_when_placed = inside->mapToGlobal(QPoint(0, 0));
  }
}

void FormPeer::EndScrolling() {
  if (!scrolled) return;
  scrolled = false;
  scroller->takeWidget();
  client->setParent(window);
  client->setAutoFillBackground(false);
  client->show();
  scroller->hide();
  if (window->minimumSize() == window->maximumSize()) {
    window->setFixedSize(designed);
  } else {
    window->resize(designed);
  }
  LayOut();
}

void FormPeer::ApplyWindowFlags() {
  const bool was_visible = window->isVisible();
  Qt::WindowFlags flags = !show_in_taskbar || border_style >= 4 ? Qt::Tool : owned_kind ? Qt::Dialog : Qt::Window;
  if (border_style == vbBSNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (control_box) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (control_box && min_button && border_style == vbSizable) flags |= Qt::WindowMinimizeButtonHint;
    if (control_box && max_button && border_style == vbSizable) flags |= Qt::WindowMaximizeButtonHint;
  }
  window->setWindowFlags(flags);
  const bool fixed = border_style == vbFixedSingle || border_style == vbFixedDialog ||
                     border_style == vbFixedToolWindow;
  if (fixed) {
    window->setFixedSize(window->size());
  } else {
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  if (was_visible) window->show();
}

Form::Form() : peer_(std::make_unique<FormPeer>()) {
  auto* window = new FormWindow(*this);
  auto* client = new FormClient(*this, window);
  client->setFocusPolicy(Qt::StrongFocus);
  peer_->form = this;
  peer_->window = window;
  peer_->client = client;
  CanvasState& canvas = State();
  canvas.widget = client;
  // The window's colours are its image's; its controls keep their own.
  canvas.fore = [this] { return ToQColor(ForeColor()); };
  canvas.back = [this] { return ToQColor(BackColor()); };
  window->resize(320, 240);
  peer_->LayOut();
  peer_->ApplyWindowFlags();
  BridgeFormEvents(*this, client);
}

Form::~Form() {
  peer_->dying = true;
  peer_->loaded = false;
  std::erase(loaded_forms, this);
  ForgetAsOwner(*this);
  std::erase(loading_forms, this);
  std::erase(unloaded_forms, this);
  std::replace(serving_forms.begin(), serving_forms.end(), this, static_cast<Form*>(nullptr));
  if (active_form == this) active_form = nullptr;
  delete peer_->window;  // takes every widget with it, before the controls go
  peer_->menus.clear();
  peer_->owned.clear();
}

FormPeer& Form::Peer() const { return *peer_; }
void Form::SetOwnerRelease(std::function<void()> release) { peer_->owner_release = std::move(release); }

void Form::Load() {
  if (peer_->loaded || peer_->dying) return;
  peer_->loaded = true;
  peer_->shown_since_load = false;
  loaded_forms.push_back(this);
  // The windows its Form_Load shows are opened by it.
  loading_forms.push_back(this);
  Form_Load();
  std::erase(loading_forms, this);
}

bool Form::Loaded() const { return peer_->loaded; }
bool Form::IsModal() const { return peer_->modal; }

void Form::Show(int style) {
  // Asked before Form_Load runs: the windows it opens are the person's until then. A window its first
  // showing finds in front of it was opened by its own loading (the handle loads it before Show).
  Form* opener = OpenerNow(*this);
  if (opener && !peer_->shown_since_load && OwnedBy(*opener, *this)) opener = nullptr;
  Load();
  if (!peer_->loaded) return;  // Form_Load unloaded it
  QWidget* window = peer_->window;
  const bool modal = style == vbModal;
  Form* const owner = modal && active_form != this ? active_form : nullptr;  // the window the person was in
  if (modal && window->isVisible()) window->hide();
  // Known before it is placed: a window left open beside its owner keeps clear of the owner's commands.
  peer_->modal = modal;
  // A window opening stands in front of the window that opened it, and on the screen.
  if (!window->isVisible()) {
    TakeOwner(*this, opener && opener->Loaded() ? opener : nullptr);
    MakeKindForOwner(*this);
    ForeseeFrame(*this);
    if (!peer_->shown_since_load) PlaceBesideOwner(*this);
  }
  window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  if (WaitsForOwner(*this, modal)) {
    peer_->waits_for_owner = true;
    peer_->shown_since_load = true;
    return;
  }
  if (!window->isVisible()) NoteShownBeforeOwnerFramed(*this);
  peer_->FitOnScreen();
  switch (peer_->window_state) {
    case vbMaximized: ShowMaximized(window); break;
    case vbMinimized: window->showMinimized(); break;
    default: window->show(); break;
  }
  SettleFramed(*this);
  ShowWindowsThatWaitedForOwner(*this);
  peer_->shown_since_load = true;
  BringToFront(*this);
  window->activateWindow();
  QWidget* focus = window->focusWidget();
  if (!focus || focus == peer_->client) {
    // The first control that takes the focus gets it, else the window's own background.
    QWidget* first = peer_->client;
    for (QWidget* w = peer_->client->nextInFocusChain(); w != peer_->client && w != window; w = w->nextInFocusChain()) {
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() &&
          peer_->client->isAncestorOf(w)) {
        first = w;
        break;
      }
    }
    first->setFocus(Qt::ActiveWindowFocusReason);
  }
  ReportResize(*this);
  ReportActivation(*this);
  NoteWindowShown(*this);
  if (!modal) return;

  QEventLoop loop;
  peer_->modal_loop = &loop;
  NestedLoopGuard guard;
  if (Headless()) {
    // Tests act on the window once it shows; one left open is closed so that no test waits.
    QPointer<QWidget> alive(window);
    QTimer::singleShot(0, &loop, [this, alive] {
      if (!alive || !peer_->loaded) return;
      RunModalShownHook(*this);
      if (alive && peer_->loaded && peer_->window->isVisible()) Hide();
    });
  }
  while (peer_->loaded && window->isVisible() && !ProgramEnding()) loop.exec();
  peer_->modal_loop = nullptr;
  peer_->modal = false;
  if (!window->isVisible()) window->setWindowModality(Qt::NonModal);
  // The window the person was in takes the activation back once the modal window has gone, as a window
  // manager gives it back (its Form_Activate runs); headless, no window manager does.
  const bool owner_shown = owner && std::find(loaded_forms.begin(), loaded_forms.end(), owner) != loaded_forms.end() &&
                           owner->Peer().window->isVisible();
  if (owner_shown && !window->isVisible() && !ProgramEnding()) {
    owner->Peer().window->activateWindow();
    ReportActivation(*owner);
  }
}

void Form::Hide() {
  peer_->waits_for_owner = false;
  peer_->window->hide();
  std::erase(stacking, this);
  if (active_form == this) active_form = nullptr;
  if (peer_->modal_loop) peer_->modal_loop->quit();
}

void Form::Unload() { UnloadWith(*this, vbFormCode); }

const std::string& Form::Caption() const { return peer_->caption; }
void Form::SetCaption(const std::string& caption) {
  peer_->caption = caption;
  peer_->window->setWindowTitle(ToQt(caption));
}
int Form::BorderStyle() const { return peer_->border_style; }
void Form::SetBorderStyle(int style) {
  peer_->border_style = std::clamp(style, 0, 5);
  peer_->ApplyWindowFlags();
}
bool Form::ControlBox() const { return peer_->control_box; }
void Form::SetControlBox(bool shown) {
  peer_->control_box = shown;
  peer_->ApplyWindowFlags();
}
bool Form::MinButton() const { return peer_->min_button; }
void Form::SetMinButton(bool shown) {
  peer_->min_button = shown;
  peer_->ApplyWindowFlags();
}
bool Form::MaxButton() const { return peer_->max_button; }
void Form::SetMaxButton(bool shown) {
  peer_->max_button = shown;
  peer_->ApplyWindowFlags();
}
bool Form::ShowInTaskbar() const { return peer_->show_in_taskbar; }
void Form::SetShowInTaskbar(bool shown) {
  peer_->show_in_taskbar = shown;
  peer_->ApplyWindowFlags();
}
bool Form::StandsAlone() const { return peer_->stands_alone; }
void Form::SetStandsAlone(bool alone) { peer_->stands_alone = alone; }
int Form::WindowState() const { return peer_->window_state; }
void Form::SetWindowState(int state) {
  peer_->window_state = std::clamp(state, 0, 2);
  QWidget* window = peer_->window;
  if (!window->isVisible()) return;  // applied when shown
  switch (peer_->window_state) {
    case vbMaximized: ShowMaximized(window); break;
    case vbMinimized: window->showMinimized(); break;
    default:
      window->showNormal();
      peer_->FitOnScreen();
      break;
  }
  ReportResize(*this);
}

int Form::Left() const { return FramePlaceOf(*this).x() * kTwipsPerPixel; }
int Form::Top() const { return FramePlaceOf(*this).y() * kTwipsPerPixel; }
// While the window scrolls, it keeps the size the program set for the program's code.
int Form::Width() const {
  return (peer_->scrolled ? peer_->designed.width() : peer_->window->width()) * kTwipsPerPixel;
}
int Form::Height() const {
  return (peer_->scrolled ? peer_->designed.height() : peer_->window->height()) * kTwipsPerPixel;
}
void Form::SetLeft(int twips) {
  peer_->NotePlacedByProgram();
  MoveFrameTo(peer_->window, QPoint(PixelsOf(twips), FramePlaceOf(*this).y()));
  if (peer_->window->isVisible()) peer_->FitOnScreen();
  NoteWindowsMoved();
}
void Form::SetTop(int twips) {
  peer_->NotePlacedByProgram();
  MoveFrameTo(peer_->window, QPoint(FramePlaceOf(*this).x(), PixelsOf(twips)));
  if (peer_->window->isVisible()) peer_->FitOnScreen();
  NoteWindowsMoved();
}
void Form::SetWidth(int twips) { Move(Left(), Top(), twips, Height()); }
void Form::SetHeight(int twips) { Move(Left(), Top(), Width(), twips); }
void Form::SetRoomForWindows(int left, int top, int width, int height, std::vector<const Control*> commands) {
  peer_->room_for_windows = QRect(left, top, std::max(0, width), std::max(0, height));
  peer_->commands_for_windows = std::move(commands);
}
void Form::Centre() {
  peer_->centred = true;
  if (!peer_->window->isVisible()) return;  // placed as it shows
  PlaceCentred(*this);
  peer_->FitOnScreen();
  NoteWindowsMoved();
}
void Form::SetInnerSize(int width, int height) {
  Move(Left(), Top(), Width() + PixelsToTwips(width - ScaleWidth()), Height() + PixelsToTwips(height - ScaleHeight()));
}
void Form::Move(int left, int top, int width, int height) {
  QWidget* window = peer_->window;
  peer_->EndScrolling();  // fitted again below at its new size
  if (QPoint(PixelsOf(left), PixelsOf(top)) != FramePlaceOf(*this)) peer_->NotePlacedByProgram();
  MoveFrameTo(window, QPoint(PixelsOf(left), PixelsOf(top)));
  const QSize size(std::max(1, PixelsOf(width)), std::max(1, PixelsOf(height)));
  if (window->minimumSize() == window->maximumSize()) {
    window->setFixedSize(size);
  } else {
    window->resize(size);
  }
  peer_->LayOut();
  if (window->isVisible()) peer_->FitOnScreen();
  NoteWindowsMoved();
  ReportResize(*this);
}
int Form::ScaleWidth() const { return peer_->client->width(); }
int Form::ScaleHeight() const { return peer_->client->height(); }

int32_t Form::BackColor() const { return peer_->back_colour == -1 ? vbButtonFace : peer_->back_colour; }
void Form::SetBackColor(int32_t colour) {
  peer_->back_colour = colour;
  Cls();  // a new back colour wipes what was drawn
}
int32_t Form::ForeColor() const { return peer_->fore_colour == -1 ? 0 : peer_->fore_colour; }
void Form::SetForeColor(int32_t colour) {
  peer_->fore_colour = colour;
}
bool Form::FontBold() const { return peer_->client->font().bold(); }
void Form::SetFontBold(bool bold) {
  QFont font = peer_->client->font();
  font.setBold(bold);
  peer_->client->setFont(font);
}
double Form::FontSize() const { return peer_->client->font().pointSizeF(); }
void Form::SetFontSize(double points) {
  if (points <= 0) return;
  QFont font = peer_->client->font();
  font.setPointSizeF(points);
  peer_->client->setFont(font);
}
bool Form::Visible() const { return peer_->window->isVisible() || peer_->waits_for_owner; }
void Form::SetVisible(bool visible) {
  if (visible) {
    Show(vbModeless);
  } else {
    Hide();
  }
}
bool Form::Enabled() const { return peer_->enabled; }
void Form::SetEnabled(bool enabled) {
  peer_->enabled = enabled;
  peer_->client->setEnabled(enabled);
}
bool Form::KeyPreview() const { return peer_->key_preview; }
void Form::SetKeyPreview(bool on) { peer_->key_preview = on; }
int Form::MousePointer() const { return peer_->mouse_pointer; }
void Form::SetMousePointer(int pointer) {
  peer_->mouse_pointer = pointer;
  if (pointer == 0) {
    peer_->client->unsetCursor();
  } else {
    peer_->client->setCursor(CursorOf(pointer));
  }
}
const std::string& Form::Tag() const { return peer_->tag; }
void Form::SetTag(const std::string& tag) { peer_->tag = tag; }
void Form::Refresh() {
  RepaintNow(peer_->window);
  // The inner area paints the window's image; the window's own repaint leaves it as it was where a
  // transparent control lies over it, so a picture blitted under a label cell would not show.
  RepaintNow(peer_->client);
}
void Form::SetFocus() {
  BringToFront(*this);
  peer_->window->activateWindow();
  ReportActivation(*this);
}

const std::vector<Control*>& Form::Controls() const { return peer_->controls; }
Control* Form::FindControl(const std::string& name, int index) const {
  for (Control* control : peer_->controls) {
    if (control->Name() == name && control->Index() == index) return control;
  }
  return nullptr;
}

Control* Form::ControlAt(float x, float y) const {
  for (Control* control : peer_->controls) {
    if (control->Container() || !control->Visible()) continue;
    if (x >= control->Left() && x < control->Left() + control->Width() && y >= control->Top() &&
        y < control->Top() + control->Height())
      return control;
  }
  return nullptr;
}

void Form::Adopt(Control* control, int left, int top, int width, int height) {
  peer_->owned.emplace_back(control);
  peer_->controls.push_back(control);
  control->Move(left, top, width, height);
  // The control's font is its own from now on: a later change of the window's font (for its
  // printed text) or of a container's leaves it alone.
  QWidget* widget = control->Peer().widget;
  QFont font = widget->font();
  font.setFamily(font.family());
  font.setPointSizeF(font.pointSizeF());
  font.setBold(font.bold());
  widget->setFont(font);
  control->Restyle();
  control->Peer().widget->setVisible(control->Peer().visible);
}

void DeleteUnloadedFormsNow() {
  std::vector<Form*> doomed;
  doomed.swap(unloaded_forms);
  for (Form* form : doomed) delete form;
}
