// The map editor's reader of map files under any bytes: a map file of either layout is read and
// checked, or refused naming itself; a map it lets in can be put into the document, given its
// original owners and written again.

#include <string>

#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_file_set.h"
#include "mapeditor/document/objective_list.h"
#include "platform/runtime/data_file_error.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/map_editor_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  UseDemoMapEditorTables();
  const std::string path = WriteInputFile("scenario/fuzzed.map", data, size);
  try {
    MapSetContents contents = ReadMapSetFiles(path);
    const bool has_objectives = contents.has_objectives;
    PutMapSetIntoDocument(contents);
    // As the editor's load does: a file without a list gets one from its grids, then the owners.
    if (!has_objectives) BuildObjectiveList();
    BuildOwnerGrid();
    if (MapFileBytes().size() < 18) StopFuzzing("A map came in that cannot be written again.");
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), path);
  }
  RequireShownMessagesNameTheirFiles();
  return 0;
}
