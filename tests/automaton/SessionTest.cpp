#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "automaton/board/Population.h"
#include "automaton/board/Step.h"
#include "automaton/grid/GridCentre.h"
#include "automaton/history/PopulationHistory.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/session/Session.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/TestBoards.h"

void PrintTo(const TPopulation& population, std::ostream* out) {
  *out << "{" << population.Living << " living, " << population.Newborn << " newborn}";
}

namespace {

using board_checks::SameCurrentPlanes;

constexpr TRuleBounds Defaults{};

// A session on a stepped board, as the main window holds one: the board, the plot's points,
// and a generation count kept here from what each change says.
struct TSessionFixture {
  TBoard Board = SteppedBoard(7);
  TPopulationHistory Plot;
  TSession Session{Board, Plot};
  long long Count = 0;

  TSessionView Apply(const TSessionView& view) {
    Count += view.CountChange;
    EXPECT_EQ(view.Population.Living, board_checks::CountLiving(Board));
    EXPECT_EQ(view.Population.Newborn, board_checks::CountNewborn(Board));
    return view;
  }
  TSessionView Generation(const TRuleBounds& rule = Defaults) {
    return Apply(Session.Generation(rule));
  }
  TSessionView Undo() { return Apply(Session.Undo()); }
  TSessionView Redo() { return Apply(Session.Redo()); }

  // A stroke as the window's mouse handlers make it, painting the given ▲ of row 10 alive.
  void Paint(int fromCol, int toCol) {
    Apply(Session.BeginStroke());
    for (int col = fromCol; col <= toCol; ++col) {
      Board.CurUp[CellIndex(col, 10)] = csAlive;
      Apply(Session.StrokeChanged());
    }
    Apply(Session.EndStroke());
  }

  std::vector<TPopulation> PlotPoints() const {
    std::vector<TPopulation> points;
    points.reserve(static_cast<std::size_t>(Plot.Size()));
    for (int i = 0; i < Plot.Size(); ++i) {
      points.push_back(Plot.At(i));
    }
    return points;
  }
};

TRlePattern TwoAlive() {
  TRlePattern pattern;
  pattern.Board = EmptyBoard();
  pattern.Board.CurDown[CellIndex(5, 5)] = csAlive;
  pattern.Board.CurUp[CellIndex(20, 9)] = csAlive;
  return pattern;
}

// The still life of six triangles around a point, far off the board, as a code reads back.
TGridPattern SixAround() {
  return {{-39, -40}, {-38, -40}, {-37, -40}, {-39, -39}, {-38, -39}, {-37, -39}};
}

TEST(Session, EveryKindOfChangeIsOneStepOfUndoAndRedo) {
  TRandomSource random;
  random.Seed(3);
  struct {
    const char* Name;
    std::function<void(TSessionFixture&)> Change;
    int Counted;
  } const cases[] = {
      {"a generation", [](TSessionFixture& f) { f.Generation(); }, 1},
      {"Create", [&](TSessionFixture& f) { f.Apply(f.Session.Create(random, 2)); }, 0},
      {"clearing", [](TSessionFixture& f) { f.Apply(f.Session.Clear()); }, 0},
      {"a paste", [](TSessionFixture& f) { f.Apply(f.Session.Paste(TwoAlive())); }, 0},
      {"an object placed", [](TSessionFixture& f) { f.Apply(f.Session.Place(SixAround())); }, 0},
      {"a stroke, press to release", [](TSessionFixture& f) { f.Paint(3, 20); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSessionFixture f;
    f.Generation();
    const TBoard before = f.Board;
    const int points = f.Plot.Size();
    const TSessionView start = f.Session.View();
    EXPECT_TRUE(start.CanUndo);
    EXPECT_FALSE(start.CanRedo);

    c.Change(f);
    const TBoard after = f.Board;
    ASSERT_FALSE(SameCurrentPlanes(after, before));
    EXPECT_EQ(f.Count, 1 + c.Counted);
    EXPECT_EQ(f.Plot.Size(), points + c.Counted);

    const TSessionView undone = f.Undo();
    EXPECT_TRUE(undone.BoardChanged);
    EXPECT_EQ(undone.CountChange, -c.Counted);
    EXPECT_TRUE(SameCurrentPlanes(f.Board, before));
    EXPECT_EQ(f.Plot.Size(), points);
    EXPECT_TRUE(undone.CanUndo);
    EXPECT_TRUE(undone.CanRedo);

    const TSessionView redone = f.Redo();
    EXPECT_EQ(redone.CountChange, c.Counted);
    EXPECT_TRUE(SameCurrentPlanes(f.Board, after));
    EXPECT_EQ(f.Plot.Size(), points + c.Counted);
    EXPECT_FALSE(redone.CanRedo);
  }
}

// Placing an object leaves it alone on the board, at the centre, every triangle the same way up.
TEST(Session, APlacedObjectStandsAloneAtTheCentre) {
  TSessionFixture f;
  ASSERT_GT(board_checks::CountLiving(f.Board), 6);
  f.Apply(f.Session.Place(SixAround()));
  const TGridPattern placed = LivingCells(f.Board);
  EXPECT_EQ(placed, CentredOnGrid(SixAround()));
  ASSERT_EQ(placed.size(), 6u);
  const int dx = placed[0].X - SixAround()[0].X;
  const int dy = placed[0].Y - SixAround()[0].Y;
  EXPECT_EQ((dx + dy) % 2, 0);
  EXPECT_EQ(placed[0].Y, BoardGridHeight / 2 - 1);
  EXPECT_LE(std::abs(placed[0].X - (BoardGridWidth / 2 - 1)), 1);
}

TEST(Session, WithNothingToUndoOrRedoNothingChanges) {
  TSessionFixture f;
  const TBoard start = f.Board;
  for (const TSessionView& view : {f.Undo(), f.Redo()}) {
    EXPECT_FALSE(view.BoardChanged);
    EXPECT_EQ(view.CountChange, 0);
    EXPECT_FALSE(view.CanUndo);
    EXPECT_FALSE(view.CanRedo);
  }
  EXPECT_TRUE(SameCurrentPlanes(f.Board, start));
  ASSERT_EQ(f.Plot.Size(), 1);  // the start-up board
  EXPECT_EQ(f.Plot.At(0), CountPopulation(start));
}

// The plot holds the generations that lead to the board now: after undo it has them back as
// far as the history reaches, and redo takes it to exactly what it was.
TEST(Session, UndoAndRedoRebuildThePlot) {
  TSessionFixture f;
  std::vector<TPopulation> byGeneration = {CountPopulation(f.Board)};
  for (int g = 1; g <= 600; ++g) {
    f.Generation();
    byGeneration.push_back(CountPopulation(f.Board));
  }
  const std::vector<TPopulation> full = f.PlotPoints();
  ASSERT_EQ(full.size(), std::size_t{TPopulationHistory::Capacity});
  EXPECT_EQ(full.front(), byGeneration[241]);

  for (int u = 0; u < 400; ++u) {
    f.Undo();
  }
  EXPECT_EQ(f.Count, 200);
  EXPECT_EQ(f.PlotPoints(),
            std::vector<TPopulation>(byGeneration.begin(), byGeneration.begin() + 201));
  for (int r = 0; r < 400; ++r) {
    f.Redo();
  }
  EXPECT_EQ(f.Count, 600);
  EXPECT_EQ(f.PlotPoints(), full);
}

// Edits have no point of their own, so undoing one leaves the plot as it is; undoing the
// generations around it takes their points only.
TEST(Session, EditsBetweenGenerationsPutNoPointsOnThePlot) {
  TSessionFixture f;
  TRandomSource random;
  random.Seed(9);
  std::vector<TPopulation> expected = {CountPopulation(f.Board)};
  for (int g = 0; g < 3; ++g) {
    f.Generation();
    expected.push_back(CountPopulation(f.Board));
  }
  f.Apply(f.Session.Create(random, 3));
  f.Paint(4, 6);
  f.Generation();
  f.Generation();
  EXPECT_EQ(f.Plot.Size(), 6);
  f.Undo();
  f.Undo();
  EXPECT_EQ(f.PlotPoints().size(), 4u);
  f.Undo();  // the stroke
  f.Undo();  // Create
  EXPECT_EQ(f.PlotPoints(), expected);
  EXPECT_EQ(f.Count, 3);
}

// Past the store's reach the plot shows what is still kept: after 1,100 generations the
// oldest state kept is generation 100.
TEST(Session, ThePlotRebuildsAsFarBackAsTheHistoryReaches) {
  TSessionFixture f;
  std::vector<TPopulation> byGeneration = {CountPopulation(f.Board)};
  for (int g = 1; g <= 1100; ++g) {
    f.Generation();
    byGeneration.push_back(CountPopulation(f.Board));
  }
  for (int u = 0; u < 900; ++u) {
    f.Undo();
  }
  EXPECT_EQ(f.Count, 200);
  EXPECT_EQ(f.PlotPoints(),
            std::vector<TPopulation>(byGeneration.begin() + 100, byGeneration.begin() + 201));
  for (int u = 0; u < 100; ++u) {
    f.Undo();
  }
  EXPECT_FALSE(f.Session.View().CanUndo);
  EXPECT_EQ(f.PlotPoints(), std::vector<TPopulation>{byGeneration[100]});
}

TEST(Session, RedoGivesTheSavedBoardNotOneRecomputedUnderANewRule) {
  TSessionFixture f;
  f.Generation();
  const TBoard stepped = f.Board;
  f.Undo();
  const TSessionView redone = f.Apply(f.Session.Redo());
  EXPECT_TRUE(SameCurrentPlanes(f.Board, stepped));
  EXPECT_EQ(redone.CountChange, 1);
  // The same undo, then a generation under another rule instead: a board of its own.
  f.Undo();
  f.Generation({0, 7, 7, 7});
  EXPECT_FALSE(SameCurrentPlanes(f.Board, stepped));
}

TEST(Session, AnEditDropsTheRedo) {
  TSessionFixture f;
  f.Generation();
  f.Generation();
  f.Undo();
  ASSERT_TRUE(f.Session.View().CanRedo);
  // Even a stroke still under way: it is closed off before the redo is looked at.
  f.Apply(f.Session.BeginStroke());
  f.Board.CurDown[CellIndex(9, 9)] = csAlive;
  const TSessionView painting = f.Apply(f.Session.StrokeChanged());
  EXPECT_FALSE(painting.CanRedo);
  const TBoard painted = f.Board;
  const TSessionView redo = f.Redo();
  EXPECT_FALSE(redo.BoardChanged);
  EXPECT_TRUE(SameCurrentPlanes(f.Board, painted));
  EXPECT_EQ(f.Count, 1);
}

// A generation in the middle of a stroke closes off what was painted so far as a step of its
// own; the stroke then goes on painting a part that is a step of its own too.
TEST(Session, AStrokeUnderWayIsClosedOffBeforeAGeneration) {
  TSessionFixture f;
  const TBoard start = f.Board;
  f.Apply(f.Session.BeginStroke());
  f.Board.CurUp[CellIndex(4, 10)] = csAlive;
  const TSessionView painting = f.Apply(f.Session.StrokeChanged());
  EXPECT_TRUE(painting.BoardChanged);
  EXPECT_TRUE(painting.CanUndo);  // the stroke, as soon as it is closed off
  const TBoard firstPart = f.Board;
  f.Generation();
  const TBoard stepped = f.Board;
  f.Board.CurUp[CellIndex(5, 10)] = csAlive;
  f.Apply(f.Session.StrokeChanged());
  const TBoard secondPart = f.Board;
  f.Apply(f.Session.EndStroke());

  EXPECT_EQ(f.Undo().CountChange, 0);
  EXPECT_TRUE(SameCurrentPlanes(f.Board, stepped));
  EXPECT_EQ(f.Undo().CountChange, -1);
  EXPECT_TRUE(SameCurrentPlanes(f.Board, firstPart));
  EXPECT_EQ(f.Undo().CountChange, 0);
  EXPECT_TRUE(SameCurrentPlanes(f.Board, start));
  EXPECT_FALSE(f.Session.View().CanUndo);
  for (int r = 0; r < 3; ++r) {
    f.Redo();
  }
  EXPECT_TRUE(SameCurrentPlanes(f.Board, secondPart));
  EXPECT_EQ(f.Count, 1);
}

// A press and release that painted nothing (off the interior) is no step; a press whose
// release never came closes off what it painted when the next press comes.
TEST(Session, OnlyAStrokeThatPaintedIsAStep) {
  TSessionFixture f;
  f.Apply(f.Session.BeginStroke());
  EXPECT_FALSE(f.Apply(f.Session.EndStroke()).CanUndo);

  f.Apply(f.Session.BeginStroke());
  f.Board.CurUp[CellIndex(4, 10)] = csAlive;
  f.Apply(f.Session.StrokeChanged());
  const TBoard lost = f.Board;
  f.Paint(8, 9);
  f.Undo();
  EXPECT_TRUE(SameCurrentPlanes(f.Board, lost));
}

TEST(Session, TheFateFollowsTheBoardThroughChangesAndUndo) {
  TSessionFixture f;
  TRlePattern still;  // four triangles the default rule holds still from their first generation
  still.Board = EmptyBoard();
  still.Board.CurUp[CellIndex(14, 13)] = csAlive;
  still.Board.CurDown[CellIndex(14, 14)] = csAlive;
  still.Board.CurDown[CellIndex(15, 14)] = csAlive;
  still.Board.CurUp[CellIndex(15, 14)] = csAlive;
  EXPECT_EQ(f.Apply(f.Session.Paste(still)).Fate, TFate{});
  f.Generation();
  EXPECT_EQ(f.Generation().Fate, (TFate{fkStill, 1, 1}));
  EXPECT_EQ(f.Undo().Fate, TFate{});
  EXPECT_EQ(f.Redo().Fate, (TFate{fkStill, 1, 1}));

  // A stroke shows what its edit will be: nothing known, or nothing living.
  f.Apply(f.Session.BeginStroke());
  f.Board.CurUp[CellIndex(3, 3)] = csAlive;
  EXPECT_EQ(f.Apply(f.Session.StrokeChanged()).Fate, TFate{});
  EXPECT_EQ(f.Apply(f.Session.Clear()).Fate, (TFate{fkDiesOut, 0, 0}));
  f.Apply(f.Session.BeginStroke());
  f.Board.CurUp[CellIndex(3, 3)] = csAlive;
  f.Apply(f.Session.StrokeChanged());
  f.Board.CurUp[CellIndex(3, 3)] = csEmpty;
  EXPECT_EQ(f.Apply(f.Session.StrokeChanged()).Fate, (TFate{fkDiesOut, 0, 0}));
  EXPECT_EQ(f.Apply(f.Session.EndStroke()).Fate, (TFate{fkDiesOut, 0, 0}));
}

}  // namespace
