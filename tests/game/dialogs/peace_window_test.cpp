// The peace negotiations window and its decision, on three nations: Alvora and Belmark on alliance side
// 1, Corvenia on alliance side 2, at war with both (A = 2; the nations' own sides are 3 to 5). Corvenia
// sues; the window is shown modally and worked from its hook as a player works it.

#include "game/dialogs/peace_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/turns/game_date.h"
#include "game/turns/peace_talks.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"
#include "tests/support/politics_world.h"

namespace {

enum Nation : int16_t { kAlvora = 1, kBelmark = 2, kCorvenia = 3 };

struct TermRow {
  int suer, victor, code;
  bool operator==(const TermRow&) const = default;
};

class PeaceNegotiations : public PoliticsWorld {
 protected:
  void SetUp() override {
    PoliticsWorld::SetUp();
    Make({{"Alvora", 1}, {"Belmark", 1}, {"Corvenia", 2}}, 2);
    peace_suer = kCorvenia;
    peace_victor = kAlvora;
    peace_terms.Erase();
    year = 1948;
  }
  void TearDown() override {
    peace_suer = peace_victor = 0;
    peace_terms.Erase();
    year = 0;
    PoliticsWorld::TearDown();
  }
  // Shows the window modally; `work` acts on it before it is closed. The window (still in memory).
  PeaceWindow& Negotiate(const std::function<void(PeaceWindow&)>& work) {
    PeaceWindow* shown = nullptr;
    OnModalShown([&](Form& form) {
      shown = dynamic_cast<PeaceWindow*>(&form);
      if (shown != nullptr) work(*shown);
      form.Unload();
    });
    Form9->Show(vbModal);
    return *shown;
  }
  static std::vector<TermRow> Terms() {
    std::vector<TermRow> rows;
    if (peace_terms.Upper(1) < 0) return rows;
    for (int n = 1; n <= peace_terms(0, 0); ++n) rows.push_back({peace_terms(n, 0), peace_terms(n, 1), peace_terms(n, 2)});
    return rows;
  }
  static bool AtWar(int a, int b) { return war_matrix(a, b) == 1 && war_matrix(b, a) == 1; }
  static bool AtPeace(int a, int b) { return war_matrix(a, b) == 0 && war_matrix(b, a) == 0; }
  static std::vector<bool> Enabled(ControlArray<CheckBox>& boxes, int last) {
    std::vector<bool> enabled;
    for (int k = 0; k <= last; ++k) enabled.push_back(boxes[k]->Enabled());
    return enabled;
  }
};

// The headline, the texts, the blank and hidden terms; the term boxes held to 2 and 3, with their hints.
TEST_F(PeaceNegotiations, TheTermsAreHeldToTwoAndThreeWithTheirHints) {
  Negotiate([](PeaceWindow& w) {
    EXPECT_EQ(w.Caption(), "Peace Negotiations");
    EXPECT_EQ(w.Label1->Caption(), "Corvenia Sues the Side 1 for Peace !");
    EXPECT_EQ(w.Label4->Caption(),
              "Nations cease hostilities.\r Territory control remains as it is now.\rNations may go back to war at any time.");
    EXPECT_EQ(w.Label3->Caption().substr(0, 28), "Corvenia will become Fanatic");
    EXPECT_FALSE(w.Label7->Visible());
    EXPECT_FALSE(w.Label8->Visible());
    EXPECT_EQ(w.Check1[3]->Caption(), "blank");
    EXPECT_EQ(w.Check1[5]->Caption(), "blank");
    EXPECT_EQ(w.Check2[1]->Caption(), "blank");
    EXPECT_FALSE(w.Check2[7]->Visible());
    EXPECT_FALSE(w.Check2[8]->Visible()) << "after 1820";
    EXPECT_FALSE(w.Check2[9]->Visible());

    ClickControl(*w.Option1[1]);
    EXPECT_TRUE(w.Frame2[1]->Visible());
    EXPECT_FALSE(w.Frame2[0]->Visible());
    EXPECT_EQ(w.Frame2[1]->Left(), w.Frame1->Left() + w.Frame1->Width());
    ClickControl(*w.Check1[0]);
    EXPECT_EQ(w.Label8->Caption(), "1 more selection.");
    ClickControl(*w.Check1[4]);
    EXPECT_EQ(w.Label8->Caption(), "You have 2 selected.\rDe-select one to choose another, \ror Close form to continue.");
    EXPECT_EQ(Enabled(w.Check1, 6), (std::vector<bool>{true, false, false, false, true, false, false}));
    ClickControl(*w.Check1[0]);
    EXPECT_EQ(Enabled(w.Check1, 6), std::vector<bool>(7, true));
    EXPECT_EQ(w.Label8->Caption(), "1 more selection.");

    ClickControl(*w.Option1[2]);
    EXPECT_EQ(w.Check1[4]->Value(), vbUnchecked) << "a new kind clears every box";
    EXPECT_EQ(w.Label8->Caption(), "");
    ClickControl(*w.Check2[0]);
    EXPECT_EQ(w.Label8->Caption(), " 2 more choices.");
    ClickControl(*w.Check2[2]);
    ClickControl(*w.Check2[3]);
    EXPECT_EQ(w.Label8->Caption(), "You have 3 selected.\rDe-select one to choose another, \ror Close form to continue.");
    EXPECT_EQ(Enabled(w.Check2, 9),
              (std::vector<bool>{true, false, true, true, false, false, false, false, true, true}))
        << "the Holy Roman Empire terms are neither counted nor held";
  });
}

TEST_F(PeaceNegotiations, TheHolyRomanEmpireTermsShowUpTo1820) {
  year = 1806;
  Negotiate([](PeaceWindow& w) {
    EXPECT_TRUE(w.Check2[8]->Visible());
    EXPECT_TRUE(w.Check2[9]->Visible());
  });
}

// Closing with no kind chosen is an informal peace: the war with the victor's side ends, no verdict.
TEST_F(PeaceNegotiations, ClosingWithNoKindMakesAnInformalPeace) {
  PeaceWindow& w = Negotiate([](PeaceWindow&) {});
  EXPECT_EQ(w.Verdict(), PeaceVerdict::kNone);
  EXPECT_FALSE(w.Label7->Visible());
  EXPECT_TRUE(AtPeace(kCorvenia, kAlvora));
  EXPECT_TRUE(AtPeace(kCorvenia, kBelmark));
  EXPECT_TRUE(Terms().empty());
}

// An unconditional offer: always rejected with 0 victory points (nothing changes), accepted on a roll of
// 9 or less with -30, always accepted with -121.
TEST_F(PeaceNegotiations, AnUnconditionalOfferIsDecidedByTheSuersStanding) {
  PeaceOffer offer;
  offer.kind = kUnconditionalSurrender;
  offer.unconditional[0] = true;
  const struct Case {
    int points;
    int accepted_of_100;  // seeds of 1..100 whose roll accepts
  } cases[] = {{0, 0}, {-30, -1}, {-121, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    NationRecord.victory_points(kCorvenia) = static_cast<int16_t>(c.points);
    int accepted = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
      war_matrix(kCorvenia, kAlvora) = war_matrix(kAlvora, kCorvenia) = 1;
      SeedRandom(seed);
      const int roll = static_cast<int>(Int(100 * Rnd())) + 1;
      SeedRandom(seed);
      const PeaceVerdict verdict = SubmitPeaceOffer(offer);
      if (c.points == -30) {
        EXPECT_EQ(verdict == PeaceVerdict::kAccepted, roll <= 9) << roll;
      }
      if (verdict == PeaceVerdict::kAccepted) {
        ++accepted;
        EXPECT_TRUE(AtPeace(kCorvenia, kAlvora));
      } else {
        EXPECT_TRUE(AtWar(kCorvenia, kAlvora));
      }
    }
    if (c.accepted_of_100 >= 0) {
      EXPECT_EQ(accepted, c.accepted_of_100);
    }
    if (c.points == 0) {
      EXPECT_TRUE(Terms().empty()) << "a rejected offer records nothing";
    }
  }
  // Through the window: the verdict shows, and a rejection leaves the war.
  NationRecord.victory_points(kCorvenia) = 0;
  war_matrix(kCorvenia, kAlvora) = war_matrix(kAlvora, kCorvenia) = 1;
  PeaceWindow& w = Negotiate([](PeaceWindow& window) { ClickControl(*window.Option1[2]); });
  EXPECT_EQ(w.Label7->Caption(), "Rejected");
  EXPECT_TRUE(w.Label7->Visible());
  EXPECT_TRUE(AtWar(kCorvenia, kAlvora));
}

// Terms are recorded once per nation the offer goes to: the victor alone, or every nation of its side;
// an accepted offer to a side ends the suer's war with each; total war ends none but records its terms.
TEST_F(PeaceNegotiations, TermsAreRecordedForTheVictorOrEachNationOfItsSide) {
  PeaceWindow& to_side = Negotiate([](PeaceWindow& w) {
    ClickControl(*w.Option1[1]);
    ClickControl(*w.Check1[2]);
    ClickControl(*w.Check1[6]);
  });
  EXPECT_EQ(to_side.Label7->Caption(), "Accepted");
  EXPECT_EQ(Terms(), (std::vector<TermRow>{{3, 1, 12}, {3, 1, 16}, {3, 2, 12}, {3, 2, 16}}));
  EXPECT_TRUE(AtPeace(kCorvenia, kAlvora));
  EXPECT_TRUE(AtPeace(kCorvenia, kBelmark));

  // Alvora stands alone on its own side: only its war ends, only its rows are added.
  peace_terms.Erase();
  NationRecord.side(kAlvora) = 2 + kAlvora;
  for (int n : {kAlvora, kBelmark}) war_matrix(kCorvenia, n) = war_matrix(n, kCorvenia) = 1;
  PeaceWindow& alone = Negotiate([](PeaceWindow& w) {
    EXPECT_EQ(w.Label1->Caption(), "Corvenia Sues Alvora for Peace !");
    ClickControl(*w.Option1[0]);
  });
  EXPECT_EQ(alone.Verdict(), PeaceVerdict::kNone);
  EXPECT_TRUE(AtPeace(kCorvenia, kAlvora));
  EXPECT_TRUE(AtWar(kCorvenia, kBelmark));

  // Total war: no peace with anyone on the side, but its terms are written.
  NationRecord.side(kAlvora) = 1;
  for (int n : {kAlvora, kBelmark}) war_matrix(kCorvenia, n) = war_matrix(n, kCorvenia) = 1;
  PeaceOffer total;
  total.kind = kTotalWar;
  total.unconditional[4] = true;
  EXPECT_EQ(SubmitPeaceOffer(total), PeaceVerdict::kNone);
  EXPECT_TRUE(AtWar(kCorvenia, kAlvora));
  EXPECT_TRUE(AtWar(kCorvenia, kBelmark));
  EXPECT_EQ(Terms(), (std::vector<TermRow>{{3, 1, 24}, {3, 2, 24}}));
}

}  // namespace
