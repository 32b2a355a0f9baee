#pragma once
// The two per-game side files that stay open while a game runs: the unit names (unitnames.dat, file
// 16, one 20-character record per unit) and the bomb damage (bomb.dat, file 15, one byte per hex).
// Offsets are computed wide: on a large game they pass the 16-bit range.

#include <cstdint>
#include <string>

// The bomb-damage byte read last by ReadBombDamage.
extern uint8_t bomb_damage;

// Byte offset (from 0) of unit u's name record: 20 x (u - 1).
int64_t UnitNameOffset(int u);
// Byte offset (from 0) of hex (x, y)'s bomb byte: x x (map_max_y + 1) + y, or in a world game the same
// in world coordinates of the loaded window.
int64_t BombDamageOffset(int x, int y);

// Opens the program folder's "\unitnames.dat" as file 16 for the game, creating it when missing; its
// old records are not cleared.
void OpenUnitNameFile();
// Deletes the program folder's "\bomb.dat" and opens it anew, empty, as file 15 for the game (the start
// window's BombFile).
void CreateBombDamageFile();
// Deletes the program folder's "\weather.dat" and makes it anew as file 13, left open, with a zero byte
// for every hex of the map (the start window's BuildWeatherFile).
void CreateWeatherFile();
// The 20-character name of unit u, blanks included (blanks beyond the end of the file); "" for unit 0.
std::string ReadUnitName(int16_t u);
// Writes the first 20 characters of the text, blank-padded, into unit u's record; unit 0 writes nothing.
void WriteUnitName(int16_t u, const std::string& text);
// bomb_damage := the byte of hex (x, y) (0 beyond the end of the file).
void ReadBombDamage(int16_t x, int16_t y);
// Writes the byte of hex (x, y); the file grows as needed, the bytes in between reading 0.
void WriteBombDamage(int16_t x, int16_t y, uint8_t value);
// `count` bomb-damage bytes from byte offset `offset` on (as BombDamageOffset gives it), in file order;
// bytes beyond the end of the file (or with no file open) read 0. For passes over many hexes at once.
std::string ReadBombDamageBytes(int64_t offset, int64_t count);
// Writes `bytes` into the bomb-damage file from byte offset `offset` on (nothing with no file open).
void WriteBombDamageBytes(int64_t offset, const std::string& bytes);
