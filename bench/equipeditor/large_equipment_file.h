#pragma once
// A large equipment file for the equipment editor's benchmarks: 3000 generated unit types of every
// class, move mode, nation and icon, written as an e-file and its names file in a temporary program
// folder and opened as the editor's pair.

// Records of the large file.
inline constexpr int kLargeEquipmentRecordCount = 3000;

// Makes the temporary program folder (once; removed when the program ends), points the editor at it,
// writes the large pair and opens it. A failure ends the program with the reason.
void OpenLargeEquipmentFile();
