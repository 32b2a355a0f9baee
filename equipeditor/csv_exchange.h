#pragma once
// Exchange of the e-file as comma-separated text: the export "dvteqp.csv", a new e-file made from a
// file of the export's layout, and the column-mapped import.

#include <string>

// Makes a new e-file from the comma-separated file at `path`, of the export's layout.
void CreateEqpFromCsv(const std::string& path);
// Makes a new e-file from the column-mapped comma-separated file at `path`.
void ImportColumnMappedCsv(const std::string& path);
