#pragma once
// The research phase: the nations' investments in research turn into improvements of their equipment
// and into a little more production. Runs inside the production phase; nothing happens on the world map.

#include <cstdint>
#include <string>

// The highest research points a class can hold: the points of slot 0 stop here.
inline constexpr int kMostResearchPoints = 32767;

// The class into which the computer puts nation n's investment: among the classes 1 and above that the
// nation can buy, the one with the most units on the map less the points it already holds (above 0, the
// lower class on ties); 0 when none qualifies.
int16_t ChooseResearchClass(int nation);

// The equipment word that a success in research slot `slot` (1 to 14) improves for class `clss`; 0 when
// the slot names no word for the class. Slots 8 and 10 draw between words 2 and 3 for some classes.
int ResearchSlotWord(int slot, int clss);
// The research text of a class ("Tank Ordnance"); empty for a class that has none.
std::string ResearchClassText(int clss);
// The research text of an equipment word ("Hard Attack HA/AP"); empty for a word that has none.
std::string ResearchFieldText(int word);
// The field text of a success on `word` with its progress: `done` improvements before it and a research
// cost `cost` per step ("Hard Attack HA/AP+1", "Hard Attack HA/AP 1/ 3", "Max Fuel + 10%").
std::string ResearchProgressText(int word, int done, int cost);

// The research phase: the computer places its nations' investments, every nation rolls for each class
// it holds points in ("R/D roll =" for a person's nation, "Improvement in " on a success), and every
// point invested raises the nation's production factor by 0.1 to 0.6 percent.
void RunResearchPhase();
