// List and combo boxes: order of entries, the numbers kept with them, and which edits raise Click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"

namespace {

// Both handlers write to the one clicks vector, in the order the events come. Combo entries are
// stored with 100 added, so a 1 is the list's second entry and a 101 the combo's.
class ListWindow : public Form {
 public:
  ListWindow() {
    List1->Click = [this] { clicks.push_back(List1->ListIndex()); };
    Combo1->Click = [this] { clicks.push_back(100 + Combo1->ListIndex()); };
  }
  ListBox* List1 = Add<ListBox>("List1", 0, 0, 120, 200);
  ComboBox* Combo1 = Add<ComboBox>("Combo1", 130, 0, 120, 22);
  std::vector<int> clicks;
};

class ListBoxTest : public testing::Test {
 protected:
  void SetUp() override { window.Show(); }
  void TearDown() override {
    window.Unload();
    ResetTestHooks();
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (int i = 0; i < window.List1->ListCount(); ++i) entries.push_back(window.List1->List(i));
    return entries;
  }
  ListWindow window;
};

TEST_F(ListBoxTest, UnsortedEntriesGoWhereTheyAreAddedAndKeepTheirNumbers) {
  ListBox& list = *window.List1;
  list.AddItem("b");
  list.AddItem("a");
  list.AddItem("c", 1);
  // NewIndex is where the last entry went, here 1, so 42 is tied to "c".
  list.SetItemData(list.NewIndex(), 42);
  EXPECT_EQ(list.NewIndex(), 1);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"b", "c", "a"}));
  // With "b" gone, "c" moves from 1 to 0 and 42 has to move with it. Two entries are left, so
  // index 5 lies past the end and reads as empty text and 0.
  list.RemoveItem(0);
  EXPECT_EQ(list.ItemData(0), 42);
  EXPECT_EQ(list.List(5), "");
  EXPECT_EQ(list.ItemData(5), 0);
}

TEST_F(ListBoxTest, SortedEntriesFollowTheAlphabetWhateverTheirCase) {
  ListBox& list = *window.List1;
  list.SetSorted(true);
  for (const char* name : {"delta.scn", "Alpha.scn", "charlie.scn", "Bravo.scn"}) list.AddItem(name);
  // Bravo.scn is added fourth but sorts in after Alpha.scn, so its place is 1 and not the end.
  EXPECT_EQ(list.NewIndex(), 1);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Alpha.scn", "Bravo.scn", "charlie.scn", "delta.scn"}));
}

TEST_F(ListBoxTest, OnlyASelectionRaisesClickNotAddingRemovingOrClearing) {
  ListBox& list = *window.List1;
  list.AddItem("one");
  list.AddItem("two");
  list.SetListIndex(1);
  list.AddItem("zero", 0);  // the selected entry moves down: no Click
  EXPECT_EQ(list.ListIndex(), 2);
  list.RemoveItem(2);  // the selected entry goes: nothing selected, no Click
  EXPECT_EQ(list.ListIndex(), -1);
  // "zero" and "one" are left; one is selected again so that Clear has a selection to drop.
  list.SetListIndex(0);
  list.Clear();
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Text(), "");
  window.Combo1->AddItem("Clear");
  window.Combo1->AddItem("Snow");
  EXPECT_EQ(window.Combo1->ListIndex(), -1);
  window.Combo1->SetListIndex(1);
  // 1 and 0 come from the list's two SetListIndex calls, 101 from the combo's entry 1.
  EXPECT_EQ(window.clicks, (std::vector<int>{1, 0, 101}));
}

TEST_F(ListBoxTest, TakingTheFocusChoosesNothingUntilAPersonPicks) {
  ListBox& list = *window.List1;
  for (const char* name : {"one", "two", "three"}) list.AddItem(name);
  list.SetFocus();
  // Events are served first, so a selection made on gaining the focus would show in the checks
  // below.
  DoEvents();
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Text(), "");
  SelectListItem(list, 0);
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(window.clicks, (std::vector<int>{0}));
}

}  // namespace
