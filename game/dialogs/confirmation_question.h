#pragma once
// The confirmation window's question, as the rules that ask the player yes or no use it.

// Shows the confirmation window modally for the question of dialog_kind (kind 22: message_text with
// yes and no) and leaves the answer in dialog_answer: 1 yes, 0 no.
void AskConfirmationQuestion();
