#pragma once
// The game's text logs: the history log that a player may keep for a game (one quoted line per event,
// appended for the whole game) and the scratch log "temp.log" that takes the events when none is kept.

#include <cstdint>
#include <string>

// The history log of the game: "\history\" + history_file + ".log" below the program folder. A name
// that would lead outside the program folder throws DataFileError naming it.
std::string HistoryLogPath();
// The scratch log "\temp.log" below the program folder.
std::string TempLogPath();
// One text as the quoted write form gives it: the text in double quotes, then CR LF.
std::string QuotedLine(const std::string& text);
// Appends `text` as one quoted line to the log at `path` (the folder made, the file created when
// missing). A log that cannot be written is named in a message box with the reason; the game goes on.
void AppendQuotedLine(const std::string& path, const std::string& text);

// Appends `text` as one quoted line to the history log named by history_file (the callers test that a
// name is set).
void AppendHistoryLog(const std::string& text);
// Appends `text` as one quoted line to the history log when one is kept, otherwise to "temp.log".
void AppendEventLog(const std::string& text);
// The capture line of objective k taken by unit u for v victory points: "<capturer> captures hex
// ( c, r) <previous owner>- v: <capturer> + v", the hex in world columns and rows on the world map.
std::string HexCaptureLine(int16_t k, int16_t u, int16_t v);
// Appends the capture line of objective k, taken by unit u for v points, to the history log; called
// before the objective changes hands, so the line names the owner it is taken from.
void ReportHexCapture(int16_t k, int16_t u, int16_t v);
