#include "game/fire/gun_fire.h"

#include <gtest/gtest.h>

#include "game/data/reference_files.h"
#include "game/fire/special_attacks.h"
#include "tests/support/fire_world.h"

namespace {

// The to-hit numbers fall with each band of six quarter-hex steps; the area number rises once, at 13.
TEST(ToHitNumbers, FallWithEachBandOfRange) {
  const struct {
    int range;
    int16_t vehicle, infantry, area;
  } cases[] = {{0, 10, 8, 7},  {6, 10, 8, 7}, {7, 9, 7, 7},   {12, 9, 7, 7},  {13, 8, 6, 8},  {18, 8, 6, 8},
               {19, 7, 5, 8},  {25, 6, 4, 7}, {31, 6, 3, 7},  {37, 5, 2, 6},  {43, 4, 1, 6},  {48, 4, 1, 6},
               {49, 3, 0, 5},  {54, 3, 0, 5}, {55, 2, -1, 5}, {400, 2, -1, 5}};
  for (const auto& c : cases) {
    const ToHitNumbers numbers = ToHitNumbersAt(c.range);
    EXPECT_EQ(numbers.vehicle, c.vehicle) << "range " << c.range;
    EXPECT_EQ(numbers.infantry, c.infantry) << "range " << c.range;
    EXPECT_EQ(numbers.area, c.area) << "range " << c.range;
  }
}

// The AP table is read by calibre class and range bracket; both end where the table ends.
TEST(ArmourPiercing, CalibreClassesAndRangeBrackets) {
  const struct {
    int calibre, calibre_class;
  } classes[] = {{0, 0}, {25, 0}, {26, 1}, {64, 1}, {65, 2}, {150, 2}};
  for (const auto& c : classes) EXPECT_EQ(ApCalibreClass(c.calibre), c.calibre_class) << "calibre " << c.calibre;
  const struct {
    int range, bracket;
  } brackets[] = {{0, 0},  {1, 0},  {2, 1},  {3, 2},  {6, 2},   {7, 3},   {12, 3},
                  {13, 4}, {18, 4}, {19, 5}, {78, 14}, {79, 15}, {85, 15}, {500, 15}};
  for (const auto& c : brackets) EXPECT_EQ(ApRangeBracket(c.range), c.bracket) << "range " << c.range;
}

// APCR by the calibre of the gun, APDS alone; the ranges the tables leave out (49 for both, 50 to 59
// for APCR) give no modifier.
TEST(ArmourPiercing, ApcrAndApdsRangeModifiers) {
  const struct {
    int range, small_apcr, large_apcr, apds;
  } cases[] = {{0, 3, 3, 1},       {1, 0, 0, 0},       {2, 2, 2, 0},       {3, 1, 1, 0},      {6, 1, 1, 0},
               {7, 0, 0, 0},       {12, 0, 0, 0},      {13, -2, -1, 0},    {19, -4, -3, 0},   {24, -4, -3, 0},
               {25, -6, -4, -1},   {31, -8, -5, -2},   {37, -10, -6, -3},  {43, -12, -7, -4}, {48, -12, -7, -4},
               {49, 0, 0, 0},      {50, 0, 0, -8},     {59, 0, 0, -8},     {60, -14, -8, -8}, {90, -14, -8, -8}};
  for (const auto& c : cases) {
    EXPECT_EQ(ApcrRangeModifier(c.range, 57), c.small_apcr) << "range " << c.range;
    EXPECT_EQ(ApcrRangeModifier(c.range, 58), c.large_apcr) << "range " << c.range;
    EXPECT_EQ(ApdsRangeModifier(c.range), c.apds) << "range " << c.range;
    EXPECT_EQ(AmmunitionRangeModifier(AmmunitionKind::he, c.range, 75), 0);
    EXPECT_EQ(AmmunitionRangeModifier(AmmunitionKind::heat, c.range, 75), 0);
  }
}

class GunTables : public FireWorld {
 protected:
  void TearDown() override {
    weapons_table.Erase();
    ap_tk_table.Erase();
    FireWorld::TearDown();
  }
  // A gun in row 2 with AP 11, HE 6, HEAT 8 and APCR 13; and a tank that carries it.
  void MakeGunTank() {
    weapons_table.Redim(12, 2);
    weapons_table(WeaponColumn::ap, 2) = 11;
    weapons_table(WeaponColumn::he, 2) = 6;
    weapons_table(WeaponColumn::heat, 2) = 8;
    weapons_table(WeaponColumn::apcr, 2) = 13;
    Make({{.clss = 1, .target_type = 1, .move_mode = 0, .hard_attack = 2}});
  }
  static void Carries(std::initializer_list<int> words) {
    for (int word = 51; word <= 55; ++word) unit_equipment(word, 1) = 0;
    for (int word : words) unit_equipment(word, 1) = 1;
  }
};

// AP is taken whatever its number; each later kind only with a strictly higher one; APCR wins a tie
// with APDS, which reads the APCR column.
TEST_F(GunTables, TheAmmunitionChoice) {
  MakeGunTank();
  const struct {
    std::initializer_list<int> carried;
    int16_t kind, to_kill;
  } cases[] = {
      {{51}, AmmunitionKind::ap, 11},
      {{51, 52}, AmmunitionKind::ap, 11},          // HE 6 is no better
      {{52, 53}, AmmunitionKind::heat, 8},         // without AP the choice starts from 0
      {{51, 54}, AmmunitionKind::apcr, 13},
      {{54, 55}, AmmunitionKind::apcr, 13},        // a tie keeps APCR
      {{55}, AmmunitionKind::apds, 13},            // APDS alone reads the APCR number
      {{}, AmmunitionKind::none, 0},
  };
  for (const auto& c : cases) {
    Carries(c.carried);
    const AmmunitionChoice choice = ChooseAmmunition(1);
    EXPECT_EQ(choice.kind, c.kind);
    EXPECT_EQ(choice.to_kill, c.to_kill);
  }
  // A gun whose numbers are all 0 but AP carried still fires AP, with 0.
  weapons_table(WeaponColumn::ap, 2) = 0;
  Carries({51});
  EXPECT_EQ(ChooseAmmunition(1).kind, AmmunitionKind::ap);
  EXPECT_EQ(ChooseAmmunition(1).to_kill, 0);
}

// A gun row the weapons table does not hold is no gun: no row, no value, no round.
TEST_F(GunTables, AGunRowTheTableLacksFiresNothing) {
  MakeGunTank();
  Carries({51});
  EXPECT_EQ(MainGunRow(1), 2);
  unit_equipment(3, 1) = 99;
  EXPECT_EQ(MainGunRow(1), 0);
  EXPECT_EQ(ChooseAmmunition(1).kind, AmmunitionKind::none);
  EXPECT_EQ(WeaponValue(99, WeaponColumn::ap), 0);
  unit_equipment(3, 1) = -4;
  EXPECT_EQ(MainGunRow(1), 0);
}

// The AP range modifier is the table's cell, 0 where the table is missing.
TEST_F(GunTables, TheApRangeModifierReadsTheTable) {
  EXPECT_EQ(AmmunitionRangeModifier(AmmunitionKind::ap, 8, 75), 0);
  ap_tk_table.Redim(2, 15);
  ap_tk_table(2, 3) = -2;
  ap_tk_table(0, 15) = -5;
  EXPECT_EQ(AmmunitionRangeModifier(AmmunitionKind::ap, 8, 75), -2);
  EXPECT_EQ(AmmunitionRangeModifier(AmmunitionKind::ap, 300, 20), -5);
}

// Over-run fire power: soft 1, a gun 4, none 2; then 3/2 of each machine gun, rounded half to even.
TEST_F(GunTables, OverRunFirePower) {
  MakeGunTank();
  const struct {
    int16_t target_type, gun, bow, coaxial, power;
  } cases[] = {
      {1, 2, 0, 0, 4}, {1, 0, 0, 0, 2}, {0, 2, 0, 0, 1},
      {1, 2, 1, 1, 8},  // 4 + 1.5 = 5.5 rounds to 6, then 6 + 1.5 = 7.5 to 8
      {1, 0, 1, 0, 4},  // 2 + 1.5 = 3.5 rounds to 4
      {0, 0, 0, 1, 2},  // 1 + 1.5 = 2.5 rounds to 2
      {1, 2, 2, 2, 10},
  };
  for (const auto& c : cases) {
    unit_equipment(9, 1) = c.target_type;
    unit_equipment(3, 1) = c.gun;
    unit_equipment(60, 1) = c.bow;
    unit_equipment(62, 1) = c.coaxial;
    EXPECT_EQ(OverRunFirePower(1), c.power) << c.target_type << " " << c.gun << " " << c.bow << " " << c.coaxial;
  }
}

// The CAT defence: the rear and coaxial machine guns, less 2 open-topped; a plain 0 is 2 at strength 2
// and 1 otherwise, and a negative defence stays negative.
TEST_F(GunTables, CatDefence) {
  Make({{.strength = 3, .clss = 1, .target_type = 1, .move_mode = 0}});
  const struct {
    int16_t open_top, hull_rear, coaxial, turret_rear, strength, defence;
  } cases[] = {{0, 0, 0, 0, 3, 1}, {0, 0, 0, 0, 2, 2}, {0, 0, 0, 0, 1, 1}, {0, 1, 2, 1, 3, 4},
               {1, 0, 0, 0, 2, -2}, {1, 0, 2, 0, 3, 1}, {1, 1, 1, 0, 2, 2}};
  for (const auto& c : cases) {
    unit_equipment(8, 1) = c.open_top;
    unit_equipment(61, 1) = c.hull_rear;
    unit_equipment(62, 1) = c.coaxial;
    unit_equipment(63, 1) = c.turret_rear;
    unit_table(1, UnitField::strength) = c.strength;
    EXPECT_EQ(CatDefence(1), c.defence);
  }
}

// The evasion roll: a 6 stands; whole experience levels count; a fighter is worse at holding a
// submarine and a light naval unit better.
TEST_F(GunTables, SubmarineEvasionRoll) {
  Make({{.clss = 12, .target_type = 3, .move_mode = 6}, {.clss = 11, .target_type = 3, .move_mode = 6}});
  const struct {
    int16_t firer_class, firer_exp, sub_exp;
    int die, roll;
  } cases[] = {
      {12, 100, 100, 6, 6},  {12, 300, 100, 6, 6},  {13, 100, 100, 3, 3},  {13, 199, 100, 3, 3},
      {13, 200, 100, 2, 3},  {13, 200, 100, 3, 4},  {12, 200, 100, 1, 3},  {12, 200, 100, 2, 4},
      {8, 200, 100, 3, 3},   {8, 200, 100, 4, 4},   {13, 100, 250, 5, 4},  {13, 0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    unit_table(1, UnitField::clss) = c.firer_class;
    unit_table(1, UnitField::exp) = c.firer_exp;
    unit_table(2, UnitField::exp) = c.sub_exp;
    EXPECT_EQ(SubmarineEvasionRoll(c.die, 1, 2), c.roll)
        << "class " << c.firer_class << " exp " << c.firer_exp << "/" << c.sub_exp << " die " << c.die;
  }
}

// A CAT attack follows only when no unit of the hex is open to small arms.
TEST_F(GunTables, WhatIsOpenToSmallArms) {
  Make({{.clss = 1, .target_type = 1, .move_mode = 0},
        {.clss = 15, .target_type = 1, .move_mode = 1},
        {.strength = 2, .clss = 0},
        {.clss = 0}});
  EXPECT_FALSE(OpenToSmallArms(1)) << "a closed tank";
  EXPECT_FALSE(OpenToSmallArms(2)) << "a closed armoured transport";
  EXPECT_TRUE(OpenToSmallArms(3)) << "infantry";
  unit_equipment(8, 2) = 1;
  EXPECT_TRUE(OpenToSmallArms(2)) << "an open-topped transport";
  unit_equipment(8, 1) = 1;
  EXPECT_FALSE(OpenToSmallArms(1)) << "an open-topped tank of another class counts by its riders";
  Load(4, 1);
  EXPECT_TRUE(OpenToSmallArms(1)) << "a tank with infantry riding on it";
}

}  // namespace
