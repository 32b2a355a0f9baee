/*
 * Checks the helpers that cut, search, trim and change the case of text held as Windows-1252
 * bytes. Lengths and positions beyond the text are cut to what is there and do not throw.
 */
#include "platform/runtime/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, PiecesNeverOverrunTheText) {
  EXPECT_EQ(FirstCharacters("Dravia", 3), "Dra");
  EXPECT_EQ(FirstCharacters("Dravia", 99), "Dravia");
  EXPECT_EQ(FirstCharacters("Dravia", -2), "");
  EXPECT_EQ(LastCharacters("opening.scn", 3), "scn");
  EXPECT_EQ(LastCharacters("ab", 5), "ab");
  // Mid counts from 0, so position 3 is the second "s".
  EXPECT_EQ(Mid("Kessovar", 3, 4), "ssov");
  EXPECT_EQ(Mid("Kessovar", 6), "var");
  EXPECT_EQ(Mid("Kessovar", 20, 2), "");
  EXPECT_EQ(Mid("Kessovar", 0, 2), "Ke");
  // InStr counts from 1, unlike Mid, which leaves 0 free to mean not found.
  EXPECT_EQ(InStr("a,b,c", ","), 2);
  EXPECT_EQ(InStr("a,b,c", ",", 3), 4);
  EXPECT_EQ(InStr("a,b,c", ";"), 0);
  EXPECT_EQ(InStr("abc", "", 2), 2);
  EXPECT_EQ(InStr("abc", "c", 99), 0);
}

TEST(Text, TrimCaseAndCompanionNames) {
  EXPECT_EQ(Trim("  1st Rifles   "), "1st Rifles");
  EXPECT_EQ(Trim("\tx "), "\tx");
  EXPECT_EQ(RTrim("                    "), "");
  // Not all pairs lie 32 apart: 0xFF goes up to 0x9F, and 0x9A to 0x8A.
  EXPECT_EQ(UCase("K\xF6nigsfeld \x9A\xFF"), "K\xD6NIGSFELD \x8A\x9F");
  EXPECT_EQ(LCase("\xC4STRA \xD7 \xDF"), "\xE4stra \xD7 \xDF");
  // The last three characters give way to the new ending, and the dot stays from the old name.
  EXPECT_EQ(CompanionFileName("opening.scn", "oob"), "opening.oob");
  EXPECT_EQ(CompanionFileName("ab", "oob"), "oob");  // a name too short keeps nothing of its own
  EXPECT_EQ(WithoutLastCharacters("game.sav", 4), "game");
  EXPECT_EQ(WithoutLastCharacters("ab", 4), "");
}

// A fault joined to the note after it reads as whole sentences, whatever the fault ended with.
TEST(Text, AsSentenceEndsTheTextOnce) {
  EXPECT_EQ(AsSentence("autosave.map: the map has 11 x 11 hexes"), "autosave.map: the map has 11 x 11 hexes.");
  EXPECT_EQ(AsSentence("town.map not found."), "town.map not found.");
  EXPECT_EQ(AsSentence("Continue ?"), "Continue ?");
  EXPECT_EQ(AsSentence("Stop!"), "Stop!");
  EXPECT_EQ(AsSentence(""), "");
}

}  // namespace
