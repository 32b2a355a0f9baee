#pragma once
// The check of the demo's small-arms table ("data\sa.csv") against the rules that read it: two dice and
// the modifiers (terrain, a hindered or blocked line of sight) pick a row, and every total above 15 reads
// the last one, so a low total is the firer's good roll and a row further down must never hit harder.

#include <string>

// Whether `sources`/reference/data/sa.csv holds 16 rows of 11 results that weaken down every column
// and read no effect in the last row (a shot through a blocked line of sight reads it). A kill (1 to 9
// KIA) strikes harder than a casualty (K/0 to K/9), a casualty than a morale check (0MC to 9MC), a check
// than the pin check and the pin check than no effect; among kills, casualties and checks the larger
// number strikes harder. Empty when it does, else a message naming the file, the line and the column
// at fault.
std::string CheckSmallArmsTable(const std::string& sources);
