#pragma once
// The banners that open a side's turn: the date label with the side to move, the nation list, the
// "your turn" message for a person's side, and the supply-phase line.

#include <string>

// The banner's text: the scenario's title, the date ("March  12,  1948"), the side's name and
// " Turn #  7", one a line.
std::string TurnBannerText();
// The banner of a nation's turn: the title, the date, the side's name and the nation's ("Belmark Coast
// Command: Belmark"; the nation's alone where the two are the same) and " Turn #  7", one a line.
std::string NationBannerText(int nation);
// The date label once the last turn is over: the title, the date, then "The battle is over after" and
// " Turn #  12", the last turn played, so that no side's turn reads as still running.
std::string EndOfBattleBannerText();
// Shows a banner in the map window's date label, widened where a line needs more room than the label
// has (never narrowed) so that every line stays whole on its own, with the nation list beside it.
void ShowDateBanner(const std::string& text);
// Shows the start-of-turn banner of the side to move: the date label and the nation list, and for a
// side played by a person the "yourturn" sound and the banner, which waits for the player.
void StartTurnBanner();
// Shows the supply phase: the date label with the acting nation, and "Supply Phase: " with the side.
void ShowSupplyPhaseBanner();
