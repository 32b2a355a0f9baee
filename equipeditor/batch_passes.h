#pragma once
// Passes over the whole e-file: default sounds, the "Check Stuff" fixes, nation number swaps and the
// scan at the old record spacing.

// Sets the sound fields 31 to 34 of every record from its class and move mode.
void AssignDefaultSounds();
// The fixes of "Check Stuff".
void RunCheckStuffFixes();
// Reads every record at the old record spacing (key F12); changes nothing.
void ScanOldFormatRecords();
