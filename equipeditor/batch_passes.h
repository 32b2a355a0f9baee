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
// The question a menu's pass asks before it replaces what records hold: "<pass> sets <what>; <n> records
// hold other values now, which are lost. Continue ?" (Yes, No; No the default). True for Yes.
ChangesMayGo AskBeforeReplacing(const std::string& pass, const std::string& what);
