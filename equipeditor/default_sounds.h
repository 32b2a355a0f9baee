#pragma once
// The default sound numbers of a unit type, chosen from its class and move mode: the tables of the
// sound pass of today's file, and the older tables the converters of the older layout use.

#include <cstdint>

// The sounds of the three attack and defence fields (32 ground, 33 air, 34 naval).
struct AttackSounds {
  int16_t ground = 0;  // field 32
  int16_t air = 0;     // field 33
  int16_t naval = 0;   // field 34
};

// The attack sound of a class (the same for fields 32 to 34); 0 for a class outside 0 to 20.
int16_t ClassSound(int unit_class);
// The move sound (field 31) of a move mode; modes 5 and 6 also depend on the class.
int16_t MoveSound(int move_mode, int unit_class);

// The older layout's move sound: by move mode, for mode 3 also the move rate, for modes 5 and 6 the class.
int16_t OldLayoutMoveSound(int move_mode, int unit_class, int move_rate);
// The older layout's attack sounds of a class; all 0 for a class below 0 or above 17.
AttackSounds OldLayoutAttackSounds(int unit_class);
