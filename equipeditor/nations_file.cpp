/*
 * Reads the nations file into a local EditorNations and replaces the shared count and names only
 * after the whole read has succeeded. The name order is then worked out from them, and the
 * window's two lists are filled in that order.
 */
#include "equipeditor/nations_file.h"

#include "editorcommon/name_helpers.h"
#include "equipeditor/record_editor_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

int16_t eqp_nation_count = 0;
VbTable<std::string> eqp_nation_names(0);
VbTable<int16_t> eqp_nation_order(0);

std::string DefaultNationsFilePath() { return GamePath("\\default\\nations\\nations.txt"); }

EditorNations ReadEditorNationsFile(const std::string& path) {
  ItemReader file(path);
  EditorNations nations;
  // The count is the number its cell begins with, so a heading such as "4 nations" still counts 4.
  nations.count = ClampToInt16(RoundHalfEven(Val(file.ReadText())));
  // Has to come before Redim and the loop, which both rely on a count of 0 or more.
  if (nations.count < 0) throw DataFileError(path, "the nation count " + PlainNumber(nations.count) + " is below 0");
  nations.names.Redim(nations.count);
  for (int k = 1; k <= nations.count; ++k) {
    nations.names(k) = file.ReadText();
    file.ReadText();  // the nation's tile number, which the editor does not use
  }
  return nations;
}

std::string NationRowText(int16_t k) { return eqp_nation_names(k) + "(" + Str(k) + ")"; }

void LoadEditorNationsFile(std::string& path) {
  std::string found = PathInAnyCase(path);
  if (!FileExists(found)) {
    path = DefaultNationsFilePath();
    found = path;
  }
  EditorNations nations;
  try {
    nations = ReadEditorNationsFile(found);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return;
  }
  eqp_nation_count = nations.count;
  eqp_nation_names = std::move(nations.names);
  // Needs the new count and names in place. With nation 1 "Poland" and nation 2 "France" the order
  // is 2, 1, and the rows read "Any", "France( 2)", "Poland( 1)".
  OrderNationsByName(eqp_nation_count, eqp_nation_names, eqp_nation_order);

  ListBox& used = *Form1->List1;
  used.Clear();
  used.AddItem("Any");
  for (int i = 1; i <= eqp_nation_count; ++i) used.AddItem(NationRowText(eqp_nation_order(i)));
  ListBox& origin = *Form1->List4;
  origin.Clear();
  // Copied row by row so that a row number means the same nation in both lists.
  for (int row = 0; row < used.ListCount(); ++row) origin.AddItem(used.List(row));
}
