#include "equipeditor/unit_cost.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "equipeditor/record_editor_window.h"
#include "platform/forms/message_box.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

// A record whose named fields (by number) hold the given values, all others 0.
EquipmentRecord With(std::initializer_list<std::pair<int, int>> fields) {
  EquipmentRecord record{};
  for (const auto& [k, value] : fields) record.Field(k) = static_cast<int16_t>(value);
  return record;
}

// Field numbers the formula reads (besides the shared ones of editor_folder.h).
enum : int {
  kHard = 3, kGround = 6, kClose = 8, kTarget = 9, kMorale = 10, kSmoke = 11, kInitiative = 12, kRange = 13,
  kSpotting = 14, kMoveMode = 16, kMoveRate = 17, kFuel = 18, kAmmo = 19, kPassenger = 30, kEngineer = 35,
  kCapacity = 41,
};

}  // namespace

// The price of a unit type follows from its fields step by step; each case isolates one step (class 1
// and move mode 0 keep the class-0 bonus out unless the case is about it).
TEST(UnitCost, FormulaStepByStep) {
  const struct {
    const char* what;
    EquipmentRecord record;
    int cost;
  } cases[] = {
      {"the worked example", With({{kSoft, 4}, {kHard, 6}, {kRange, 2}, {kInitiative, 1}, {kMoveRate, 5}, {kFuel, 25}, {kAmmo, 10}, {kTarget, 1}}), 90},
      {"class 0, all else 0: the bonus of a unit that does not walk", With({}), 12},
      {"class 1, all else 0: the floor of 1", With({{kClass, 1}}), 1},
      {"range 1 multiplies nothing", With({{kClass, 1}, {kSoft, 7}, {kRange, 1}}), 7},
      {"range 3 multiplies the attacks", With({{kClass, 1}, {kSoft, 7}, {kRange, 3}}), 21},
      {"no close defence: ground defence counts twice", With({{kClass, 1}, {kGround, 5}}), 10},
      {"close defence counts instead", With({{kClass, 1}, {kGround, 5}, {kClose, 2}}), 7},
      {"morale adds", With({{kClass, 1}, {kMorale, 9}}), 9},
      {"a smoke dispenser adds 12", With({{kClass, 1}, {kSmoke, 1}}), 12},
      {"initiative and spotting add three times", With({{kClass, 1}, {kInitiative, 2}, {kSpotting, 3}}), 15},
      {"a leg unit of rate 6 adds 36 and 6", With({{kClass, 1}, {kMoveMode, 3}, {kMoveRate, 6}}), 42},
      {"a class-0 leg unit gets no bonus", With({{kMoveMode, 3}, {kMoveRate, 6}}), 42},
      {"fuel: an exact half goes down to the even 100", With({{kClass, 1}, {kSoft, 100}, {kFuel, 5}}), 100},
      {"fuel: an exact half goes up to the even 102", With({{kClass, 1}, {kSoft, 101}, {kFuel, 5}}), 102},
      {"ammunition adds a third", With({{kClass, 1}, {kAmmo, 10}}), 3},
      {"a carrier of capacity 15 costs 1.5 times", With({{kClass, 14}, {kSoft, 101}, {kCapacity, 15}}), 152},
      {"a carrier of capacity 0 costs the floor", With({{kClass, 14}, {kSoft, 101}}), 1},
      {"passenger type 3 adds 24", With({{kClass, 1}, {kPassenger, 3}}), 24},
      {"construction engineers add 12", With({{kClass, 1}, {kEngineer, 1}}), 12},
      {"engineer flags 3 add 24", With({{kClass, 1}, {kEngineer, 3}}), 24},
      {"engineer flags 4 add 36", With({{kClass, 1}, {kEngineer, 4}}), 36},
      {"a hard target costs twice", With({{kClass, 1}, {kSoft, 10}, {kTarget, 1}}), 20},
      {"an air target three times", With({{kClass, 1}, {kSoft, 10}, {kTarget, 2}}), 30},
      {"target type 4 multiplies nothing", With({{kClass, 1}, {kSoft, 10}, {kTarget, 4}}), 10},
      {"a naval target of 9000 is capped at 32000", With({{kClass, 1}, {kSoft, 9000}, {kTarget, 3}}), 32000},
      {"negative attacks cost the floor", With({{kClass, 1}, {kSoft, -50}}), 1},
      {"extreme fields neither wrap nor overflow", With({{kClass, 1}, {kSoft, 32767}, {kInitiative, 32767}, {kSpotting, 32767}, {kRange, 32767}, {kMoveMode, 3}, {kMoveRate, 32767}}), 32000},
  };
  for (const auto& c : cases) EXPECT_EQ(UnitCostOf(c.record), c.cost) << c.what;
}

// Record 0 holds averages: zeros count in the sum but not in the divisor, a sum not above 0 is kept
// undivided, and the fields that are no averages keep record 0's own values.
TEST(UnitCost, AveragesRecord) {
  const EquipmentRecord record0 = With({{kClass, 99}, {15, 7}, {kMoveMode, 8}, {kCost, 555}, {50, 3}});
  const EquipmentRecord averaged = AveragedRecord(
      record0, {With({{kSoft, 4}, {kHard, -3}}), With({{kHard, 0}}), With({{kHard, 1}}), With({{kSoft, 7}, {kCost, 9}, {kMoveMode, 6}})});
  EXPECT_EQ(averaged.soft_attack, 5);  // 4, 0, 0, 7: 11 \ 2
  EXPECT_EQ(averaged.hard_attack, -2);  // -3, 0, 1, 0: not above 0, so the sum
  EXPECT_EQ(averaged.class_, 0);
  for (int k : {15, int{kMoveMode}, int{kCost}, 50}) EXPECT_EQ(averaged.Field(k), record0.Field(k)) << "field " << k;
  int averaged_fields = 0;
  for (int k = 0; k < EquipmentRecord::kFieldCount; ++k) averaged_fields += IsAveragedField(k) ? 1 : 0;
  EXPECT_EQ(averaged_fields, 32);
  EXPECT_EQ(AveragedRecord(record0, {}).class_, 0) << "with no records every average is 0";
}

// The pass over a file: record 0 gets the averages but keeps its own cost, every other record gets its
// cost, names and nation numbers beyond the loaded nations file stay as stored, and the window shows
// record 0 as written.
TEST(UnitCost, FigureUnitCostsOverTheOpenFile) {
  EditorFolder folder;
  EditorFolder::UseNations(2);
  folder.WritePair("equipment/dvteqp", {{"Averages", {{kCost, 77}, {kSoft, 1}}},
                                        {"Rifles", {{kSoft, 4}, {kCost, 1}, {kN1, 2}, {kN2, 2}}},
                                        {"Tank", {{kClass, 1}, {kSoft, 10}, {kTarget, 1}, {kN1, 9}, {kN2, 9}}},
                                        {"Cheap", {{kClass, 1}}}});
  Form1->open_eqp();
  FigureUnitCosts();

  const std::string efile = folder.Read("equipment/dvteqp.eqp");
  EXPECT_EQ(FieldOf(efile, 0, kCost), 77);
  EXPECT_EQ(FieldOf(efile, 0, kSoft), 7);  // (4 + 10) \ 2
  EXPECT_EQ(FieldOf(efile, 0, kN1), 2);  // 2 and 9 read as 2 and 0
  EXPECT_EQ(FieldOf(efile, 1, kCost), 4 + 12);
  EXPECT_EQ(FieldOf(efile, 2, kCost), 20);
  EXPECT_EQ(FieldOf(efile, 3, kCost), 1);
  EXPECT_EQ(FieldOf(efile, 2, kN1), 9);
  EXPECT_EQ(FieldOf(efile, 2, kN2), 9);
  EXPECT_EQ(SlotOf(folder.Read("equipment/dvteqp.txt"), 2), "Tank                ");
  EXPECT_EQ(Form1->Text1[kSoft]->Text(), " 7");
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_EQ(ShownBoxes().back().prompt, "new unit cost applied.");
}

TEST(UnitCost, NeedsAnOpenFile) {
  EditorFolder folder;
  FigureUnitCosts();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "No equipment file is open.");
}

// Before the pass replaces anything it asks, naming what goes: the costs of the records that hold others,
// and, where record 0 does not hold the averages already, record 0 by its name without the blanks or
// NULs that pad its slot, with the fields whose values are lost (as ranges of neighbours); No leaves
// every byte of the file.
TEST(UnitCost, TheQuestionNamesWhatThePassReplaces) {
  // Records 1 and 2: class 1 and soft attack 4 and 10, so the averages are class 1 and soft attack 7;
  // record 1 is priced right (4), record 2 is priced by hand.
  auto file = [](const PairRecord& record0, int cost2) {
    return std::vector<PairRecord>{record0, {"Rifles", {{kClass, 1}, {kSoft, 4}, {kCost, 4}}},
                                   {"Tank", {{kClass, 1}, {kSoft, 10}, {kCost, cost2}}}};
  };
  const std::string costs = "Figure Unit Cost sets the cost (field 22) of every record from its other fields; ";
  const struct {
    const char* what;
    std::vector<PairRecord> records;
    std::string question;
    char padding = ' ';  // what fills record 0's name slot when the pass runs (the list fill makes it blanks)
  } cases[] = {
      {"record 0 holds the averages", file({"Unassigned", {{kClass, 1}, {kSoft, 7}, {kCost, 5}}}, 99),
       costs + "1 record holds another value now, which is lost. Continue ?"},
      {"record 0 holds other values", file({"Unassigned", {{kClass, 3}, {kSoft, 7}, {31, 1001}, {32, 2002}, {33, 2002}, {34, 2002}, {kN1, 2}}}, 99),
       costs + "1 record holds another value now, which is lost. It also sets record 0 (\"Unassigned\") to the "
               "averages of the other records, whose fields 1, 31 to 34 and 44 hold other values now, which are lost "
               "too. Continue ?"},
      {"only record 0 changes", file({"Unassigned", {{kClass, 1}, {kSoft, 6}}}, 10),
       costs + "no record holds another value now. It also sets record 0 (\"Unassigned\") to the averages of the "
               "other records, whose field 2 holds another value now, which is lost too. Continue ?"},
      {"record 0's name padded with NULs", file({"Unassigned", {{kClass, 1}, {kSoft, 6}}}, 10),
       costs + "no record holds another value now. It also sets record 0 (\"Unassigned\") to the averages of the "
               "other records, whose field 2 holds another value now, which is lost too. Continue ?",
       '\0'},
      {"record 0 has no name", file({"", {{kClass, 1}, {kSoft, 7}, {kN1, 1}, {kN2, 1}}}, 10),
       costs + "no record holds another value now. It also sets record 0 to the averages of the other records, "
               "whose fields 44 and 45 hold other values now, which are lost too. Continue ?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EditorFolder folder;
    folder.OpenInWindow(c.records);
    const std::string& name = c.records[0].name;
    ASSERT_TRUE(WriteStoredName(0, name + std::string(20 - name.size(), c.padding)));
    const std::string efile = folder.Efile();
    ScriptMsgBoxAnswers({vbNo});
    PickMenu(*Form1->mAverageFactors);
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{c.question});
    EXPECT_TRUE(folder.Efile() == efile) << "No changed the file";
  }
}
