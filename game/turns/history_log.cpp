/*
 * Builds quoted text lines for game events and appends them to a log on disk. AppendEventLog picks
 * the scratch log when history_file is empty, while ReportHexCapture goes straight to the history
 * log, so its caller tests the name first. A path or write error ends in a message box here and
 * the game carries on.
 */
#include "game/turns/history_log.h"

#include <exception>

#include "game/data/game_state.h"
#include "game/data/save_names.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {
// A nation's name, "" for a number that names no nation.
std::string NationName(int n) {
  return n >= 0 && n <= NationRecord.name.Upper(1) ? NationRecord.name(n) : std::string();
}
}  // namespace

std::string HistoryLogPath() {
  // The name was typed by a player (or read back from a saved game): it must stay a file of the
  // history folder.
  return HistoryLogPath(history_file, "the history log's name");
}

std::string TempLogPath() { return GamePath("\\temp.log"); }

std::string QuotedLine(const std::string& text) { return "\"" + text + "\"\r\n"; }

void AppendQuotedLine(const std::string& path, const std::string& text) {
  try {
    const auto slash = path.find_last_of('/');
    // Without a slash the path has no folder part, so the append is tried directly.
    if (slash != std::string::npos && !FolderExists(path.substr(0, slash))) CreateFolder(path.substr(0, slash));
    AppendToFile(path, QuotedLine(text));
  } catch (const std::exception& error) {
    MsgBox(error.what(), vbOKOnly);
  }
}

void AppendHistoryLog(const std::string& text) {
  std::string path;
  try {
    // Resolving the name can throw before AppendQuotedLine's own try is entered, so it is caught
    // here and the line is dropped.
    path = HistoryLogPath();
  } catch (const std::exception& error) {
    MsgBox(error.what(), vbOKOnly);
    return;
  }
  AppendQuotedLine(path, text);
}

void AppendEventLog(const std::string& text) {
  if (history_file.empty())
    AppendQuotedLine(TempLogPath(), text);
  else
    AppendHistoryLog(text);
}

std::string HexCaptureLine(int16_t k, int16_t u, int16_t v) {
  int c = objectives(k, ObjectiveField::x);
  int r = objectives(k, ObjectiveField::y);
  if (scenario_type == 2) {
    // Objectives hold window coordinates: column 5 with sector_col 2 and sector_width 40 is logged
    // as 85.
    c += sector_col * sector_width;
    r += sector_row * sector_height;
  }
  const std::string capturer = NationName(unit_table(u, UnitField::nation));
  const std::string owner = NationName(objectives(k, ObjectiveField::owner));
  // Str puts a space before a non-negative number, so 5 points read "- 5" and "+ 5".
  return capturer + " captures hex (" + Str(c) + "," + Str(r) + ") " + owner + "-" + Str(v) + ": " + capturer +
         " +" + Str(v);
}

void ReportHexCapture(int16_t k, int16_t u, int16_t v) { AppendHistoryLog(HexCaptureLine(k, u, v)); }
