#include <gtest/gtest.h>

#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

// A program folder holding the demo set's nations, equipment pair and weapons table.
struct DemoSet : EditorFolder {
  DemoSet() {
    CopyDemoFiles(Path(), {"default/nations/nations.txt", "default/equipment/dvteqp.eqp",
                           "default/equipment/dvteqp.txt"});
  }
};

}  // namespace

// What `./run dravex_editor` shows: the demo e-file opened with its set's nations, the unit list
// filled, record 0 shown. The demo names file carries a slot padded with NULs, which the fill repairs,
// and a record marked "Delete", which stays until a pack.
TEST(DemoEquipment, OpensWithItsNationsAndFillsTheUnitList) {
  DemoSet folder;
  const std::string names_before = folder.Read("default/equipment/dvteqp.txt");
  const std::string efile_before = folder.Read("default/equipment/dvteqp.eqp");
  Form1->Show();
  OpenEquipmentFileWithNations(folder / "default/equipment/dvteqp.eqp");
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(Form1->Caption(), folder / "default/equipment/dvteqp.eqp");
  EXPECT_EQ(eqp_nation_count, 5);
  EXPECT_EQ(Form1->List1->List(1), "Alvora( 1)");
  EXPECT_EQ(Form1->List1->List(4), "Drusia( 4)");
  EXPECT_EQ(Form1->List1->List(5), "Estrava( 5)");

  const int count = static_cast<int>(efile_before.size() / 152);
  ASSERT_EQ(last_record, count - 1);
  ASSERT_EQ(Form4->List1->ListCount(), count);
  EXPECT_EQ(Form4->List1->List(1), "Alvoran Rifles      ");
  EXPECT_EQ(Form4->List1->List(count - 2), "Delete              ");
  EXPECT_EQ(Form4->List1->List(count - 1), "Hornet Scout Car    ");
  EXPECT_EQ(Form1->Text1[0]->Text(), "Unassigned          ");

  // (The demo suite checks that the generator pads this slot with NULs; a run of the editor on the
  // assembled folder has repaired it since, as here.)
  const std::string names_after = folder.Read("default/equipment/dvteqp.txt");
  EXPECT_EQ(names_after.substr(0, 20 * (count - 1)), names_before.substr(0, 20 * (count - 1)))
      << "only the NUL-padded slot is written";
  EXPECT_EQ(SlotOf(names_after, count - 1), "Hornet Scout Car    ");
  EXPECT_EQ(folder.Read("default/equipment/dvteqp.eqp"), efile_before)
      << "every demo record with a nation has its origin, so no record is rewritten";

  Form1->PackFile();
  EXPECT_EQ(folder.Read("new.eqp").size(), efile_before.size() - 152) << "the pack leaves out the marked record";
  EXPECT_EQ(SlotOf(folder.Read("new.txt"), count - 2), "Hornet Scout Car    ");
}
