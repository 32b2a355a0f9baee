#pragma once
// The files the game's start window reads: its picture, the help window's picture, the start-up sound,
// the hex geometry, the default options and the descriptions of the scenarios it lists.

#include <string>

// Writes the start window's files into the game folder `target` from the readable sources in
// `sources`; returns "" or a message naming what could not be written.
std::string WriteStartFiles(const std::string& sources, const std::string& target);
