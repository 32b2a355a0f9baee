#include "game/dialogs/confirmation_question.h"

#include "game/data/game_state.h"
#include "platform/forms/message_box.h"

// STAND-IN: the reports issue builds the confirmation window `Form13` with its yes and no pictures;
// until then a message box with Yes and No asks the question of message_text.
void AskConfirmationQuestion() {
  dialog_answer = MsgBox(message_text, vbYesNo) == vbYes ? 1 : 0;
}
