#pragma once

#include <cstdint>

#include "game/data/tables.h"

// Gives cur_unit back as it was when the operation began, however the operation ends: the computer's
// moves and searches work through cur_unit and must leave the caller's unit active.
class KeepCurUnit {
 public:
  KeepCurUnit() : saved_(cur_unit) {}
  ~KeepCurUnit() { cur_unit = saved_; }
  KeepCurUnit(const KeepCurUnit&) = delete;
  KeepCurUnit& operator=(const KeepCurUnit&) = delete;

 private:
  int16_t saved_;
};
