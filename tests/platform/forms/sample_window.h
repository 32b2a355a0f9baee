/*
 * Declares a window whose controls are made by member initialisers and whose handlers report
 * through Note into one shared list, heard. The controls and heard therefore exist before the
 * constructor's body attaches the handlers that use them. List and combo entries come later, in
 * Form_Load.
 */
#pragma once
// A small window with one control of every kind, built the way the game's windows are built.

#include <string>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

class SampleWindow : public Form {
 public:
  SampleWindow();
  void Form_Load() override;
  void Form_KeyDown(int& keycode, int shift) override;

  void Note(const std::string& what) { heard.push_back(what); }

  Label* Label1 = Add<Label>("Label1", 8, 8, 150, 34);
  CommandButton* Command1 = Add<CommandButton>("Command1", 8, 46, 80, 24);
  TextBox* Text1 = Add<TextBox>("Text1", 96, 46, 120, 22);
  CheckBox* Check1 = Add<CheckBox>("Check1", 8, 76, 100, 20);
  Frame* Frame1 = Add<Frame>("Frame1", 220, 8, 170, 80);
  // Starts empty; the constructor adds the buttons under their own indexes, with Frame1 as their
  // parent.
  ControlArray<OptionButton> Option1;
  ListBox* List1 = Add<ListBox>("List1", 8, 100, 100, 80);
  ComboBox* Combo1 = Add<ComboBox>("Combo1", 116, 100, 100, 22);
  PictureBox* Picture1 = Add<PictureBox>("Picture1", 220, 96, 120, 90);
  // Picture1 is passed as the parent, so it has to be declared first: members are initialised in
  // declaration order. The menus below depend on mnuGame in the same way.
  PictureBox* Picture2 = Add<PictureBox>("Picture2", 0, 0, 200, 150, Picture1);
  HScrollBar* HScroll1 = Add<HScrollBar>("HScroll1", 220, 190, 120, 16);
  VScrollBar* VScroll1 = Add<VScrollBar>("VScroll1", 344, 96, 16, 90);
  LineControl* Line1 = Add<LineControl>("Line1", 0, 0, 0, 0);
  ::Image* Image1 = Add<::Image>("Image1", 116, 130, 40, 40);
  DirListBox* Dir1 = Add<DirListBox>("Dir1", 8, 190, 100, 60);
  FileListBox* File1 = Add<FileListBox>("File1", 116, 190, 100, 60);
  Menu* mnuGame = AddMenu("mnuGame", "&Game");
  Menu* mnuSound = AddMenu("mnuSound", "&Sound", mnuGame);
  Menu* mnuQuit = AddMenu("mnuQuit", "&Quit", mnuGame);
  Menu* mnuHelp = AddMenu("mnuHelp", "&Help");

  // Nothing in the class empties it, so entries pile up while the window object lives.
  std::vector<std::string> heard;  // the events the window's handlers saw, in order
};

// Being inline, this is one object shared by the files that include the header, not a copy in
// each.
inline FormHandle<SampleWindow> SampleForm;
