// Diplomatic events and reparations: each code's line, standing change and log line; the silenced
// screen; reparation amounts computed wide and never negative.

#include "game/turns/diplomatic_events.h"

#include <gtest/gtest.h>

#include "tests/support/politics_world.h"

namespace {

// The tests put two nations on opposite sides, write their production, points and terms straight
// into the shared game tables, make one call, and read the tables and the log file back. Those
// tables outlive a call, so a loop over cases has to set again whatever the previous row changed.
class DiplomaticEvents : public PoliticsWorld {
 protected:
  void SetUp() override {
    PoliticsWorld::SetUp();
    Make({{"Alvora", 1}, {"Belmark", 2}}, 2);
  }
};

// Declaring war costs the declarer the target's production over the mean, at least 1: 250 over 100
// costs 2, while 50 over 100 still costs 1. An alliance gains by the same ratio. Accepting a
// surrender goes by the loser's production instead, so 400 over 100 gives Belmark 4 for code 6 and
// takes twice that for code 8. Codes 4, 5 and 7 cost fixed amounts whatever the production.
TEST_F(DiplomaticEvents, EachCodeChangesTheStandingItsLineSays) {
  struct Case {
    int code, production_1, production_2, mean;
    const char* line;
    int points_1, points_2;  // victory points of Alvora and Belmark afterwards (both start at 10)
  } cases[] = {
      {1, 100, 250, 100, "Alvora Declares War on Belmark - 2", 8, 10},
      {1, 100, 50, 100, "Alvora Declares War on Belmark - 1", 9, 10},
      {1, 100, 250, 0, "Alvora Declares War on Belmark - 250", -240, 10},  // a mean below 1 counts as 1
      {2, 100, 300, 100, "Alvora Allies with Belmark + 3", 13, 10},
      {3, 100, 100, 100, "Alvora Breaks Alliance with Belmark - 1", 9, 10},
      {4, 900, 900, 100, "Alvora all production cities occupied. -100", -90, 10},
      {5, 900, 900, 100, "Alvora surrrenders Condtionally to Belmark -5", 5, 10},
      {6, 400, 100, 100, "Belmark accepts Conditional Surrender from Alvora + 4", 10, 14},
      {7, 400, 100, 100, "Alvora surrrenders Uncondtionally to Belmark -5", 5, 10},
      {8, 400, 100, 100, "Belmark accepts Unconditional Surrender from Alvora - 8", 10, 2},
      {8, 40, 100, 100, "Belmark accepts Unconditional Surrender from Alvora - 2", 10, 8},
      {9, 100, 100, 100, "", 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    NationRecord.production(1) = c.production_1;
    NationRecord.production(2) = c.production_2;
    // Set on each pass because the call itself raises a mean below 1, as the last check of the
    // loop shows.
    production_mean = c.mean;
    NationRecord.victory_points(1) = NationRecord.victory_points(2) = 10;
    // Emptied so that the comparison below sees this event's line alone; code 9 still writes one,
    // with no text after the turn.
    folder.Write("temp.log", "");
    RecordDiplomaticEvent(1, 2, static_cast<int16_t>(c.code));
    EXPECT_EQ(NationRecord.victory_points(1), c.points_1);
    EXPECT_EQ(NationRecord.victory_points(2), c.points_2);
    EXPECT_EQ(Log("temp.log"), "\"Turn  5: " + std::string(c.line) + "\"\r\n");
    EXPECT_GE(production_mean, 1);
  }
}

TEST_F(DiplomaticEvents, ASilencedScreenStillChangesTheStandingAndWritesTheHistory) {
  // With a history file named, the line is expected in its log under history, and temp.log is not
  // even created.
  history_file = "g";
  dialog_kind = 13;
  RecordDiplomaticEvent(1, 2, kDeclaresWar);
  EXPECT_EQ(NationRecord.victory_points(1), -1);
  EXPECT_EQ(Log("history/g.log"), "\"Turn  5: Alvora Declares War on Belmark - 1\"\r\n");
  EXPECT_FALSE(folder.Exists("temp.log"));
}

// The payment is the term in quarters of the payer's production, fractions dropped: term 2 of 101
// is 50.5 and pays 50, term 1 of 7 pays 1. It is then held between 0 and the payer's points.
TEST_F(DiplomaticEvents, ReparationsPayTheirTermsAndCountDown) {
  struct Case {
    int term, turns, production, points, at_war;
    int paid, term_after, turns_after;
  } cases[] = {
      {2, 3, 101, 500, 0, 50, 2, 2},
      {1, 3, 7, 500, 0, 1, 1, 2},
      {1, 1, 400, 500, 0, 100, 0, 0},           // the last turn ends the term
      {2, 3, 400, 500, 1, 0, 2, 2},             // at war: nothing paid, still counted down
      {2, 3, 400, 30, 0, 30, 2, 2},             // at most the payer's points
      {2, 3, 200000, 900000, 0, 100000, 2, 2},  // not cut to 16 bits
      {1, 3, -400, 500, 0, 0, 1, 2},            // a negative production pays nothing back
      {1, 3, 400, -50, 0, 0, 1, 2},             // nor do points in debt
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "term " << c.term << " production " << c.production);
    reparations(1, 2, 0) = static_cast<int16_t>(c.term);
    reparations(1, 2, 1) = static_cast<int16_t>(c.turns);
    NationRecord.production(1) = c.production;
    NationRecord.production_points(1) = c.points;
    // A fixed start for the receiver shows that exactly what the payer loses arrives, and that a
    // negative amount would not be drawn from it.
    NationRecord.production_points(2) = 1000;
    war_matrix(1, 2) = war_matrix(2, 1) = static_cast<uint8_t>(c.at_war);
    PayReparations();
    EXPECT_EQ(NationRecord.production_points(1), c.points - c.paid);
    EXPECT_EQ(NationRecord.production_points(2), 1000 + c.paid);
    EXPECT_EQ(reparations(1, 2, 0), c.term_after);
    // The turns left fall by one even when nothing was paid; reaching 0 clears the term too, but
    // only after that turn's payment.
    EXPECT_EQ(reparations(1, 2, 1), c.turns_after);
  }
}

}  // namespace
