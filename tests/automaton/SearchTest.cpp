/*
 * Runs the search for objects of a given rule, period and shift inside a box, and checks what it
 * gives. Query fills the six main fields of a TSearchQuery. ExpectChecksOut replays each result on
 * a free plane under the query's rule, so a result is judged by what it does, not by how the
 * search found it. The tests cover known objects, empty boxes, duplicates, symmetry, cell counts,
 * fixed cells, connection, stopping and refused queries.
 */
#include "automaton/search/Search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/Separation.h"

namespace {

TSearchQuery Query(TRuleBounds rule, int period, int dx, int dy, int width, int height) {
  TSearchQuery query;
  query.Rule = rule;
  query.Period = period;
  query.Dx = dx;
  query.Dy = dy;
  query.Width = width;
  query.Height = height;
  return query;
}

// The result steps, on its own, into itself moved as the query asked, and no sooner in place.
void ExpectChecksOut(const TSearchQuery& query, const TSearchResult& result) {
  TFreePlane plane(result.Cells);
  // Only objects that stay in place are checked for an early repeat: with a nonzero Dx or Dy the
  // loop condition fails at once. A period-2 oscillator, for one, must differ from its start after
  // one step.
  for (int g = 1; g < query.Period && query.Dx == 0 && query.Dy == 0; ++g) {
    plane.Step(CountRule(query.Rule));
    EXPECT_NE(plane.Cells(), result.Cells) << result.Class.Code << " repeats after " << g;
  }
  TFreePlane run(result.Cells);
  // Period steps from the start must give every cell moved by (Dx, Dy); the cells are compared as
  // lists, element by element.
  for (int g = 0; g < query.Period; ++g) {
    run.Step(CountRule(query.Rule));
  }
  TGridPattern moved;
  for (const TGridCell& cell : result.Cells) {
    moved.push_back({cell.X + query.Dx, cell.Y + query.Dy});
  }
  EXPECT_EQ(run.Cells(), moved) << result.Class.Code;
  for (const TGridCell& cell : result.Cells) {
    EXPECT_TRUE(cell.X >= 0 && cell.Y >= 0 && cell.X < query.Width && cell.Y < query.Height);
  }
  // The range of rules the result reports must include the rule it was searched under.
  EXPECT_TRUE(result.Range.Admits(query.Rule));
}

bool HasCode(const TSearchReport& report, const std::string& code) {
  return std::any_of(report.Results.begin(), report.Results.end(),
                     [&](const TSearchResult& result) { return result.Class.Code == code; });
}

// Known objects found again: the census's and the README's c/2 ship, and the finds of the
// review that asked for the search, in boxes that hold them.
TEST(Search, FindsKnownObjects) {
  const struct {
    TSearchQuery Query;
    const char* Code;
    bool All;  // every object in the box, else the first connected one
  } cases[] = {
      {Query({0, 1, 2, 3}, 2, 2, 0, 8, 5), "xq2_2105", true},
      {Query({2, 4, 2, 3}, 2, 2, 0, 8, 5), "xq2_2105", true},
      {Query({2, 4, 2, 3}, 2, -1, 1, 7, 6), "xq2_2105", true},
      {Query({2, 4, 2, 3}, 1, 0, 0, 4, 3), "xs6_0333", true},
      {Query({1, 2, 2, 3}, 5, 2, 0, 8, 5), "xq5_036a", true},
      {Query({2, 4, 2, 3}, 3, 0, 0, 9, 7), "xp3_a24p7t82uz322130103", false},
  };
  for (const auto& [query, code, all] : cases) {
    TSearchQuery asked = query;
    asked.All = all;
    asked.ConnectedOnly = !all;
    const TSearchReport report = RunSearch(asked);
    // Asking for all objects runs the box to the end, so the outcome is soNone even when results
    // were found; asking for the first connected one stops with soFound.
    EXPECT_EQ(report.Outcome, all ? soNone : soFound) << code;
    EXPECT_TRUE(HasCode(report, code)) << code;
    for (const TSearchResult& result : report.Results) {
      ExpectChecksOut(asked, result);
    }
  }
}

TEST(Search, SaysNoneWhenTheBoxHoldsNothing) {
  // The c/2 ship needs a 4 × 3 box at the least, and (2, 3, 2, 3) has no period-5 ship in this
  // one.
  for (const TSearchQuery& query :
       {Query({0, 1, 2, 3}, 2, 2, 0, 3, 3), Query({2, 3, 2, 3}, 5, 2, 0, 7, 5)}) {
    const TSearchReport report = RunSearch(query);
    EXPECT_EQ(report.Outcome, soNone);
    EXPECT_TRUE(report.Results.empty());
  }
}

TEST(Search, EnumeratesEachObjectOnce) {
  TSearchQuery query = Query({2, 4, 2, 3}, 2, 0, 0, 7, 5);
  query.All = true;
  const TSearchReport report = RunSearch(query);
  ASSERT_EQ(report.Outcome, soNone);
  ASSERT_GE(report.Results.size(), 2u);
  std::set<std::string> codes;
  for (const TSearchResult& result : report.Results) {
    // insert's second value is false when the code is already in the set, which would mean the
    // same object listed twice.
    EXPECT_TRUE(codes.insert(result.Class.Code).second) << result.Class.Code << " twice";
    EXPECT_EQ(result.Class.Kind, okOscillator);
    EXPECT_EQ(result.Class.Period, 2);
    ExpectChecksOut(query, result);
  }
}

TEST(Search, SymmetricSearchGivesSymmetricObjects) {
  std::size_t found = 0;
  for (const int symmetry : {3, 6, 9}) {
    TSearchQuery query = Query({2, 4, 2, 3}, 2, 0, 0, 7, 5);
    query.Symmetry = symmetry;
    query.All = true;
    const TSearchReport report = RunSearch(query);
    EXPECT_EQ(report.Outcome, soNone);
    found += report.Results.size();
    for (const TSearchResult& result : report.Results) {
      TGridPattern cells = result.Cells;
      TGridPattern image = Transform(cells, symmetry);
      // Both the cells and their image are normalised before comparing, so an image that lands
      // elsewhere on the plane still counts as the same shape.
      Normalise(cells);
      Normalise(image);
      EXPECT_EQ(cells, image) << result.Class.Code << " under symmetry " << symmetry;
      ExpectChecksOut(query, result);
    }
  }
  EXPECT_GT(found, 0u);
  // Of the symmetries other than the identity, only the mirror along the line of motion takes
  // (2, 0) to itself; it is refused for a turn.
  for (int symmetry = 1; symmetry < SymmetryCount; ++symmetry) {
    EXPECT_EQ(SymmetryKeepsMotion(symmetry, 2, 0), symmetry == 9) << symmetry;
  }
}

TEST(Search, KeepsCellBoundsFixedCellsAndConnection) {
  TSearchQuery query = Query({2, 4, 2, 3}, 1, 0, 0, 8, 4);
  query.All = true;
  bool twoObjects = false;
  for (const TSearchResult& result : RunSearch(query).Results) {
    // More than one object in a result shows that, without ConnectedOnly, results may hold
    // separate objects.
    twoObjects = twoObjects || FindPlaneObjects(result.Cells, query.Rule).size() > 1;
  }
  EXPECT_TRUE(twoObjects) << "the box holds still lifes side by side";
  query.ConnectedOnly = true;
  query.MinCells = 6;
  query.MaxCells = 9;
  const TSearchReport connected = RunSearch(query);
  ASSERT_FALSE(connected.Results.empty());
  for (const TSearchResult& result : connected.Results) {
    EXPECT_EQ(FindPlaneObjects(result.Cells, query.Rule).size(), 1u) << result.Class.Code;
    EXPECT_GE(result.Cells.size(), 6u);
    EXPECT_LE(result.Cells.size(), 9u);
  }

  TSearchQuery fixed = Query({2, 4, 2, 3}, 1, 0, 0, 6, 5);
  fixed.Alive = {{3, 2}};
  fixed.Dead = {{2, 2}, {4, 2}};
  const TSearchReport report = RunSearch(fixed);
  ASSERT_EQ(report.Outcome, soFound);
  // binary_search on the result's cells needs them sorted in TGridCell's order.
  const TGridPattern& cells = report.Results[0].Cells;
  EXPECT_TRUE(std::binary_search(cells.begin(), cells.end(), TGridCell{3, 2}));
  EXPECT_FALSE(std::binary_search(cells.begin(), cells.end(), TGridCell{2, 2}));
  EXPECT_FALSE(std::binary_search(cells.begin(), cells.end(), TGridCell{4, 2}));
}

// The budget's ship takes the solver tens of seconds: both the flag and the limit stop it.
TEST(Search, CancelAndTimeLimitStopTheSolver) {
  const TSearchQuery query = Query({1, 2, 2, 3}, 5, 2, 0, 10, 7);
  std::atomic<bool> cancel{false};
  int ticks = 0;
  TSearchCallbacks callbacks;
  callbacks.Progress = [&](const TSearchProgress& progress) {
    ++ticks;
    // The flag is set from inside the progress callback once half a second has passed, so ticks of
    // at least 2 shows progress came more than once before the stop.
    if (progress.Seconds > 0.5) {
      cancel = true;
    }
  };
  const TSearchReport cancelled = RunSearch(query, callbacks, &cancel);
  EXPECT_EQ(cancelled.Outcome, soCancelled);
  EXPECT_TRUE(cancelled.Results.empty());
  EXPECT_GE(ticks, 2);

  TSearchQuery limited = query;
  limited.TimeLimit = 0.5;
  // A time limit that runs out ends with soUnknown, not the soCancelled of the flag above.
  EXPECT_EQ(RunSearch(limited).Outcome, soUnknown);
}

TEST(Search, RefusesBadQueries) {
  const TRuleBounds rule{2, 4, 2, 3};
  // Each is refused: period 0, a shift of (1, 0) at period 2, a width of 0, a height of 65, a
  // minimum cell count above the maximum, a symmetry that does not keep the shift, and a living
  // cell outside a 5-wide box.
  std::vector<TSearchQuery> bad = {Query(rule, 0, 0, 0, 5, 5), Query(rule, 2, 1, 0, 5, 5),
                                   Query(rule, 2, 0, 0, 0, 5), Query(rule, 2, 0, 0, 5, 65)};
  bad.push_back(Query(rule, 2, 0, 0, 5, 5));
  bad.back().MaxCells = 3;
  bad.back().MinCells = 4;
  bad.push_back(Query(rule, 2, 2, 0, 5, 5));
  bad.back().Symmetry = 1;  // a turn by 60° takes (2, 0) elsewhere
  bad.push_back(Query(rule, 2, 0, 0, 5, 5));
  bad.back().Alive = {{5, 0}};
  for (const TSearchQuery& query : bad) {
    EXPECT_FALSE(QueryError(query).empty());
    EXPECT_THROW(RunSearch(query), std::invalid_argument);
  }
  EXPECT_THROW(RunSearch(Query({2, 4, 0, 3}, 2, 0, 0, 5, 5)), std::invalid_argument);
  // A shift of (2, 0) at period 2 in the same box gives no error, so the refusal of (1, 0) above
  // comes from the shift alone.
  EXPECT_EQ(QueryError(Query(rule, 2, 2, 0, 5, 5)), "");
}

}  // namespace
