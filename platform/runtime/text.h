#pragma once
// Text helpers as the game's runtime has them: positions count from 1, lengths never overrun. The pieces
// from either end are FirstCharacters and LastCharacters, apart from the Left and Right edges of windows.

#include <string>

// The text without leading and trailing blanks (tabs stay, as the runtime keeps them).
std::string Trim(const std::string& text);
// The text without leading blanks.
std::string LTrim(const std::string& text);
// The text without trailing blanks (the padding of fixed-length names).
std::string RTrim(const std::string& text);
// Upper and lower case of Windows-1252 text (accented letters included).
std::string UCase(const std::string& text);
std::string LCase(const std::string& text);
// True when `a` comes before `b` in alphabetical order without regard to letter case (lists, listings).
bool ComesBeforeIgnoringCase(const std::string& a, const std::string& b);
// The first `count` characters (all of them when the text is shorter; none when count is 0 or less).
std::string FirstCharacters(const std::string& text, long long count);
// The last `count` characters (all of them when the text is shorter; none when count is 0 or less).
std::string LastCharacters(const std::string& text, long long count);
// `count` characters from position `start` (counted from 1); the rest of the text when count is left out.
std::string Mid(const std::string& text, long long start, long long count = -1);
// The position (from 1) of `wanted` in `text` at or after `start`; 0 when it is not there or when
// `start` lies beyond the text.
long long InStr(const std::string& text, const std::string& wanted, long long start = 1);
// The text less its last `count` characters (empty when it has no more than that).
std::string WithoutLastCharacters(const std::string& text, long long count);
// A companion file's name: the main file's name less its last three characters (the extension; the dot
// stays), plus the companion's extension ("opening.scn", "oob" gives "opening.oob").
std::string CompanionFileName(const std::string& main_file, const std::string& extension);
// The text ended as a sentence: a full stop added unless it ends in ".", "!" or "?" already, so that a
// fault and the note after it read as two sentences ("...has 11 x 11 hexes. Nothing was undone.").
std::string AsSentence(const std::string& text);
