/*
 * Builds a form's menus as a tree of entries, each with a MenuPeer that holds its state and the
 * QAction showing it. An entry starts plain and becomes a drop-down through GiveItems when its
 * first item is added, which swaps its action for another. Setters store the value and then call
 * ApplyState, which writes the whole state to the current action. Click is raised by a pick of a
 * plain entry and by the opening of a drop-down.
 */
#include "platform/forms/menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms/form.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/test_hook_state.h"
#include "platform/forms/internal/text_codec.h"

// The toolkit side of a menu entry.
struct MenuPeer {
  Form* form = nullptr;
  Menu* parent = nullptr;
  std::string name;
  int index = -1;
  std::string caption;
  std::string tag;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  QAction* action = nullptr;  // the entry in its bar or drop-down
  QMenu* items = nullptr;     // its drop-down, once it has items
  std::vector<Menu*> children;
};

namespace {
void ApplyState(MenuPeer& peer) {
  peer.action->setText(ToQt(peer.caption));
  peer.action->setSeparator(peer.caption == "-");
  // Checkable only while checked, so that a pick does not tick an unchecked entry by itself. This
  // comes before setChecked, which has no effect on an action that is not checkable.
  peer.action->setCheckable(peer.checked);
  peer.action->setChecked(peer.checked);
  peer.action->setEnabled(peer.enabled);
  peer.action->setVisible(peer.visible);
  // The bar is as high as its entries' captions: the inner area starts under it as it now stands.
  if (!peer.parent) peer.form->Peer().LayOut();
}

void Connect(Menu& menu) {
  MenuPeer& peer = menu.Peer();
  // Click is looked up at each pick, so a handler may be set or replaced after the entry is made.
  QObject::connect(peer.action, &QAction::triggered, [&menu] {
    if (EventsReach(*menu.Peer().form) && menu.Click) menu.Click();
  });
}

// Turns a plain entry into one that drops down its items.
void GiveItems(Menu& menu) {
  MenuPeer& peer = menu.Peer();
  if (peer.items) return;
  FormPeer& form = peer.form->Peer();
  peer.items = new QMenu(ToQt(peer.caption), form.window);
  QObject::connect(peer.items, &QMenu::aboutToShow, [&menu] {
    if (EventsReach(*menu.Peer().form) && menu.Click) menu.Click();
  });
  QAction* old = peer.action;
  // A parent has its drop-down by now, since the constructor gives it one before adding the child.
  QWidget* holder = peer.parent ? static_cast<QWidget*>(peer.parent->Peer().items)
                                : static_cast<QWidget*>(form.menu_bar);
  QAction* replacement = peer.items->menuAction();
  // Inserted before the old action is removed, so that the entry keeps its place among its
  // neighbours.
  holder->insertAction(old, replacement);
  holder->removeAction(old);
  // The connection made in Connect goes with the old action; from here on Click comes from
  // aboutToShow instead.
  delete old;
  peer.action = replacement;
  // The new action knows nothing of the entry's check mark or its enabled and visible state until
  // they are written to it.
  ApplyState(peer);
}
}  // namespace

Menu::Menu(Form& form, const std::string& name, int index, Menu* parent) : peer_(std::make_unique<MenuPeer>()) {
  peer_->form = &form;
  peer_->name = name;
  peer_->index = index;
  peer_->parent = parent;
  FormPeer& form_peer = form.Peer();
  if (parent) {
    // Must come first: the child's action is added to the drop-down this creates.
    GiveItems(*parent);
    parent->Peer().children.push_back(this);
    peer_->action = parent->Peer().items->addAction(QString());
  } else {
    if (!form_peer.menu_bar) {
      form_peer.menu_bar = new QMenuBar(form_peer.window);
      // The first top-level entry creates the bar, and the form's inner area has to make room for
      // it.
      form_peer.LayOut();
    }
    peer_->action = form_peer.menu_bar->addAction(QString());
  }
  Connect(*this);
}

// Defined here because unique_ptr needs the full MenuPeer to delete it.
Menu::~Menu() = default;

MenuPeer& Menu::Peer() const { return *peer_; }
const std::string& Menu::Name() const { return peer_->name; }
int Menu::Index() const { return peer_->index; }
Menu* Menu::ParentMenu() const { return peer_->parent; }
const std::vector<Menu*>& Menu::Items() const { return peer_->children; }
const std::string& Menu::Caption() const { return peer_->caption; }
void Menu::SetCaption(const std::string& caption) {
  peer_->caption = caption;
  if (peer_->items) peer_->items->setTitle(ToQt(caption));
  ApplyState(*peer_);
}
bool Menu::Checked() const { return peer_->checked; }
void Menu::SetChecked(bool checked) {
  peer_->checked = checked;
  ApplyState(*peer_);
}
bool Menu::Enabled() const { return peer_->enabled; }
void Menu::SetEnabled(bool enabled) {
  peer_->enabled = enabled;
  ApplyState(*peer_);
}
bool Menu::Visible() const { return peer_->visible; }
void Menu::SetVisible(bool visible) {
  peer_->visible = visible;
  ApplyState(*peer_);
}
const std::string& Menu::Tag() const { return peer_->tag; }
void Menu::SetTag(const std::string& tag) { peer_->tag = tag; }

// Acts as a person's pick would, so a disabled or hidden entry does nothing. An entry with items
// raises Click without opening them; a plain one triggers its action and so passes through the
// handler set in Connect.
void Menu::Pick() {
  if (!peer_->enabled || !peer_->visible) return;
  if (peer_->items) {
    if (EventsReach(*peer_->form) && Click) Click();
  } else {
    peer_->action->trigger();
  }
}

Menu* Form::AddMenu(const std::string& name, const std::string& caption, Menu* parent) {
  auto* menu = new Menu(*this, name, -1, parent);
  Peer().menus.emplace_back(menu);
  // Set after construction, since ApplyState needs the action the constructor creates.
  menu->SetCaption(caption);
  return menu;
}

Menu* Form::AddMenu(ControlArray<Menu>& array, const std::string& name, int index, const std::string& caption,
                    Menu* parent) {
  auto* menu = new Menu(*this, name, index, parent);
  Peer().menus.emplace_back(menu);
  menu->SetCaption(caption);
  array.SetName(name);
  array.Put(index, menu);
  return menu;
}

void Form::PopupMenu(Menu& menu) {
  MenuPeer& peer = menu.Peer();
  if (peer.children.empty()) return;
  GiveItems(menu);
  if (Headless()) {
    // Tests choose the item; with no choice the menu is dismissed.
    if (Menu* chosen = ChoosePopupItem(menu)) chosen->Pick();
    return;
  }
  // exec serves events until the menu closes, and the guard lasts until it returns. The action it
  // returns is not needed, as the chosen item has raised its own Click by its connection.
  NestedLoopGuard guard;
  peer.items->exec(QCursor::pos());
}
