#pragma once
// Menu entries of a window: the menu bar, its drop-down items and popup menus.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Form;
struct MenuPeer;

// One menu entry. A bar entry without items acts when clicked; one with items opens them (and
// raises its own Click first). Created by Form::AddMenu.
class Menu {
 public:
  Menu(Form& form, const std::string& name, int index, Menu* parent);
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  const std::string& Name() const;   // the entry's name
  int Index() const;                 // its index in a menu array, -1 when it is not in one
  Menu* ParentMenu() const;          // the entry it drops down from, or null on the bar
  const std::vector<Menu*>& Items() const;  // the entries that drop down from it

  const std::string& Caption() const;        // the text, "&" before the accelerator letter
  void SetCaption(const std::string& caption);  // sets the text ("-" makes a separator line)
  bool Checked() const;                      // shows a check mark
  void SetChecked(bool checked);             // sets or clears the check mark
  bool Enabled() const;                      // can be picked
  void SetEnabled(bool enabled);             // lets it be picked or greys it out
  bool Visible() const;                      // shown in its menu
  void SetVisible(bool visible);             // shows or hides it
  const std::string& Tag() const;            // free text kept for the program
  void SetTag(const std::string& tag);       // sets the free text

  std::function<void()> Click;               // picked (or, with items, opened)

  void Pick();                               // acts as a person's pick: raises Click when enabled
  MenuPeer& Peer() const;                    // the toolkit side (layer-internal)

 private:
  std::unique_ptr<MenuPeer> peer_;
};
