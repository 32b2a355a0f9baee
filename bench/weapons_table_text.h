#pragma once
// A generated weapons table as long as a benchmark asks, under the demo table's sixteen columns; the
// game and the equipment editor both read this file.

#include <string>

// The text of a weapons table of `rows` guns, with CR LF line ends.
inline std::string WeaponsTableText(int rows) {
  std::string text =
      "wpn_no,sa_calibre,calibre_mm,barrel,mount,sa_fp,ap_hard,ap_soft,he_hard,he_soft,heat,heat_soft,apcr,"
      "wpn_type,wpn_description,-1\r\n";
  for (int row = 1; row <= rows; ++row) {
    text += std::to_string(row);
    for (int column = 1; column <= 12; ++column) text += "," + std::to_string((row * 7 + column * 13) % 120);
    text += "," + std::to_string(20 + row % 100) + "mm L/" + std::to_string(30 + row % 40) + ",\"Gun " +
            std::to_string(row) + "\",0\r\n";
  }
  return text;
}
