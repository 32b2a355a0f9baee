#pragma once
// The sounds of fire and movement in the demo game folder, synthesized here.

#include <string>

// Writes sounds\explode.wav, the numbered unit sounds sounds\1.wav .. sounds\15.wav, the impact sounds
// sounds\explosions\AEXPLO0..20.wav and sounds\thwips\IEXPLO0..19.wav, sounds\hmg\hmg01.wav and the
// sonar ping of an evading submarine, sounds\1223.wav, below `target`; returns "" or what could not be
// written.
std::string WriteEffectSounds(const std::string& target);
