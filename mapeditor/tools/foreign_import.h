#pragma once
// The import of another wargame's map set, with its hex names, scenario and equipment file.

// True once the import reads sets; until then the file dialog's import mode says it is not there.
inline constexpr bool kForeignImportBuilt = false;  // STAND-IN: the import comes with its own part of the editor

// Reads the set named by import_set_path into the document, writes its order of battle and sets
// import_oob_path, and makes the hex-name files.
void ImportForeignSet();
