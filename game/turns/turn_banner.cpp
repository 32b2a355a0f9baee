/*
 * Builds the banner texts from the global game state and puts them on the map window. The text
 * functions only read those globals, so the side, nation, turn and date must be up to date before
 * a banner is asked for. Both the start-of-turn and the supply-phase banner reach the date label
 * through ShowDateBanner. StartTurnBanner can outlive the map window, so its callers must check
 * that Form1 is still loaded.
 */
#include "game/turns/turn_banner.h"

#include <algorithm>

#include "game/commands/main_map_window.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/dialogs/message_window.h"
#include "game/turns/game_date.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// An index outside the table gives an empty name, so the banner keeps its line but leaves it
// blank.
std::string SideName(int side) { return side >= 0 && side <= SideRecord.name.Upper() ? SideRecord.name(side) : ""; }
std::string NationName(int nation) {
  return nation >= 0 && nation <= NationRecord.name.Upper() ? NationRecord.name(nation) : "";
}

// The title and the date lines that open both banners.
std::string TitleAndDate() {
  const std::string month_name = month >= 0 && month <= month_names.Upper() ? month_names(month) : "";
  return scenario_title + "\r" + month_name + " " + Str(day) + ", " + Str(year) + "\r";
}

}  // namespace

std::string TurnBannerText() { return TitleAndDate() + SideName(current_side) + "\r" + " Turn # " + Str(turn); }

std::string NationBannerText(int nation) {
  std::string text = TitleAndDate();
  const std::string name = NationName(nation), side = SideName(current_side);
  if (name != side) text += side + ": ";
  return text + name + "\r" + " Turn # " + Str(turn);
}

std::string EndOfBattleBannerText() {
  return TitleAndDate() + "The battle is over after" + "\r" + " Turn # " + Str(last_turn);
}

void ShowDateBanner(const std::string& text) {
  MainMapWindow& window = *Form1;
  Label& label = *window.Label7;
  label.SetCaption(text);
  window.FitDateAndNationList();
  label.Refresh();
}

void StartTurnBanner() {
  const std::string text = TurnBannerText();
  MainMapWindow& window = *Form1;
  ShowDateBanner(text);
  window.LoadList1();
  // Closed ahead of the test for a person, so an earlier banner also goes away when a computer
  // side moves next.
  Form12.Unload();
  // A side outside the table counts as not played by a person and gets neither sound nor message.
  const bool person = current_side >= 0 && current_side <= SideRecord.computer.Upper() && SideRecord.computer(current_side) == 0;
  if (!person) return;
  const std::string sound = GamePath("\\sounds\\yourturn.wav");
  if (FileExists(sound)) PlaySoundFile(sound, 0);
  if (!Form1.Loaded()) return;  // the game was left while the sound served the window events
  dialog_kind = 0;
  window.HaltTimer();
  Form12->Label2->SetCaption(text);
  Form12->Show(vbModal);
  // The game may be left while the modal banner waits; the timer restarts only if the window is
  // still there.
  if (Form1.Loaded()) window.StartTimer();
}

void ShowSupplyPhaseBanner() {
  MainMapWindow& window = *Form1;
  ShowDateBanner(NationBannerText(current_nation));
  computer_busy = -1;
  // Side 0 shows the acting nation's name; from side 1 up, the side's own name is shown.
  window.Label3->SetCaption("Supply Phase: " + (current_side <= 0 ? NationName(current_nation) : SideName(current_side)));
  window.Label3->Refresh();
  // The banner only tells the phase: the supply option stays as the player set it, and the pointer
  // comes back once the line is shown.
  window.Picture1->SetMousePointer(vbHourglass);
  // Ends at 0 whatever the value was on entry.
  computer_busy = 0;
  window.Picture1->SetMousePointer(vbArrow);
}
