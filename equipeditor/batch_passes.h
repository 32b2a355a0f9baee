#pragma once
// Passes over the whole e-file: default sounds, the "Check Stuff" fixes, nation number swaps and the
// scan at the old record spacing, and the question before a pass replaces values set by hand.

#include <string>

#include "equipeditor/stored_records.h"

// Sets the sound fields 31 to 34 of every record from its class and move mode; where records hold other
// sounds, `may_go` is asked first with their number, and its no changes nothing.
void AssignDefaultSounds(const ChangesMayGo& may_go = nullptr);
// The fixes of "Check Stuff"; `may_go` as above.
void RunCheckStuffFixes(const ChangesMayGo& may_go = nullptr);
// Reads every record at the old record spacing (key F12); changes nothing.
void ScanOldFormatRecords();
// What a pass that sets `what` says of the records whose values it replaces: "<pass> sets <what>; <n>
// records hold other values now, which are lost."
std::string ReplacedValuesText(const std::string& pass, const std::string& what, int records);
// Asks `text` followed by " Continue ?" with Yes and No, No the default so that Enter leaves the file as
// it is. True for Yes.
bool AskToContinue(const std::string& text);
// The question a menu's pass asks before it replaces what records hold: its ReplacedValuesText, asked
// with AskToContinue.
ChangesMayGo AskBeforeReplacing(const std::string& pass, const std::string& what);
