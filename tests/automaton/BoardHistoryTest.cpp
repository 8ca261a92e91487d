#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "automaton/board/IndexGeometry.h"
#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"
#include "automaton/grid/BoardGrid.h"
#include "automaton/history/BoardHistory.h"
#include "automaton/objects/BoardObjects.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/Spaceships.h"
#include "tests/support/TestBoards.h"

void PrintTo(const TFate& fate, std::ostream* out) {
  *out << "{kind " << fate.Kind << ", period " << fate.Period << ", cycle starts "
       << fate.CycleStartsAgo << " ago, moved by (" << fate.Dx << ", " << fate.Dy << ")}";
}

namespace {

using board_checks::CountInterior;
using board_checks::InvariantViolation;

constexpr TRuleBounds Defaults{};

TBoard SeededBoard(std::uint32_t seed, int density) {
  TBoard board{};
  TRandomSource random;
  random.Seed(seed);
  SeedByDensity(board, random, density);
  return board;
}

// A board told apart from every other number by the bits of `number` in the first column.
TBoard NumberedBoard(int number) {
  TBoard board{};
  ClearInterior(board);
  for (int bit = 0; bit < InteriorSide; ++bit) {
    if ((number >> bit & 1) != 0) {
      board.CurDown[CellIndex(InteriorFirst, InteriorFirst + bit)] = csAlive;
    }
  }
  return board;
}

void Fill(TPlane& plane, int value) {
  plane.fill(static_cast<TCellState>(value));
}

// Boards whose fate the rule itself shows, found by running StepGeneration on small and
// seeded boards: the living pattern after FirstRepeat + Period generations is the first to
// equal an earlier one, the one after FirstRepeat.
struct TOscillator {
  const char* Name;
  TBoard Start;
  TRuleBounds Rule;
  int Period;
  int FirstRepeat;
};

TOscillator StillFixture() {
  return {"still", BoardWith({{lyUp, 14, 13}, {lyDown, 14, 14}, {lyDown, 15, 14}, {lyUp, 15, 14}}),
          Defaults, 1, 1};
}

TOscillator PeriodTwoFixture() {
  return {"period 2", BoardWith({{lyDown, 12, 14}, {lyDown, 14, 13}, {lyDown, 15, 15}}), Defaults,
          2, 2};
}

TOscillator PeriodOneHundredTwentyFixture() {
  return {"period 120", SeededBoard(11, 3), {1, 5, 1, 5}, 120, 34};
}

// Runs the board and records each generation until its cycle has been known for a while.
void RunIntoTheCycle(const TOscillator& fixture, TBoard& board, TBoardHistory& history,
                     int extra = 3) {
  for (int g = 0; g < fixture.FirstRepeat + fixture.Period + extra; ++g) {
    StepGeneration(board, fixture.Rule);
    history.RecordGeneration(board, fixture.Rule);
  }
}

TFate Cycle(int period, int startsAgo) {
  return {period == 1 ? fkStill : fkPeriodic, period, startsAgo};
}

TFate Moving(int period, int startsAgo, int dx, int dy) {
  return {fkMoving, period, startsAgo, dx, dy};
}

TEST(BoardHistory, UndoAndRedoGiveBackTheBoardsOfEveryKindOfChange) {
  // A stepped board, so that newborn marks must come back too.
  TBoard start = SeededBoard(5, 3);
  for (int g = 0; g < 4; ++g) {
    StepGeneration(start, Defaults);
  }
  ASSERT_GT(CountInterior(start.CurDown, csNewborn) + CountInterior(start.CurUp, csNewborn), 0);
  TBoard aged = start;
  StepGeneration(aged, {0, 7, 7, 7});  // every living triangle stays, nothing is born

  struct {
    const char* Name;
    TChangeKind Kind;
    TBoard Before;
    bool ChangesTheBoard;
    std::function<void(TBoard&)> Change;
  } const cases[] = {
      {"a generation", ckGeneration, start, true, [](TBoard& b) { StepGeneration(b, Defaults); }},
      {"a generation that changes no byte", ckGeneration, aged, false,
       [](TBoard& b) {
         StepGeneration(b, {0, 7, 7, 7});
       }},
      {"a Create", ckEdit, start, true,
       [](TBoard& b) {
         TRandomSource random;
         random.Seed(8);
         SeedByDensity(b, random, 2);
       }},
      {"a stroke", ckEdit, start, true,
       [](TBoard& b) {
         for (int col = 3; col < 9; ++col) {
           b.CurUp[CellIndex(col, 7)] = csAlive;
         }
       }},
      // A press and release over triangles that already hold the painted state.
      {"a stroke that changes nothing", ckEdit, start, false, [](TBoard&) {}},
      {"clearing", ckEdit, start, true, [](TBoard& b) { ClearInterior(b); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoard board = c.Before;
    TBoardHistory history(board);
    c.Change(board);
    if (c.Kind == ckGeneration) {
      history.RecordGeneration(board, Defaults);
    } else {
      history.RecordEdit(board);
    }
    const TBoard after = board;
    ASSERT_EQ(!board_checks::SameCurrentPlanes(after, c.Before), c.ChangesTheBoard);
    // Undo and redo write the current planes only; the next planes keep what they hold.
    Fill(board.NextDown, 77);
    Fill(board.NextUp, 78);
    TBoard scribbled = board;

    ASSERT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(board), c.Kind);
    EXPECT_TRUE(board_checks::SameCurrentPlanes(board, c.Before));
    EXPECT_FALSE(history.CanUndo());
    ASSERT_TRUE(history.CanRedo());
    EXPECT_EQ(history.Redo(board), c.Kind);
    EXPECT_TRUE(board_checks::SameCurrentPlanes(board, after));
    EXPECT_FALSE(history.CanRedo());
    scribbled.CurDown = board.CurDown;
    scribbled.CurUp = board.CurUp;
    EXPECT_EQ(std::memcmp(&board, &scribbled, sizeof(TBoard)), 0);
  }
}

TEST(BoardHistory, ANewChangeDropsWhatCouldStillBeRedone) {
  for (const TChangeKind newKind : {ckGeneration, ckEdit}) {
    SCOPED_TRACE(newKind == ckGeneration ? "a new generation" : "a new edit");
    TBoard board = NumberedBoard(0);
    TBoardHistory history(board);
    for (int k = 1; k <= 3; ++k) {
      board = NumberedBoard(k);
      history.RecordGeneration(board, Defaults);
    }
    history.Undo(board);
    history.Undo(board);
    ASSERT_TRUE(board_checks::SameCurrentPlanes(board, NumberedBoard(1)));
    board = NumberedBoard(9);
    if (newKind == ckGeneration) {
      history.RecordGeneration(board, Defaults);
    } else {
      history.RecordEdit(board);
    }
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Redo(board), ckEdit);  // nothing to redo: the board stays
    EXPECT_TRUE(board_checks::SameCurrentPlanes(board, NumberedBoard(9)));

    EXPECT_EQ(history.Undo(board), newKind);
    EXPECT_TRUE(board_checks::SameCurrentPlanes(board, NumberedBoard(1)));
    EXPECT_EQ(history.Redo(board), newKind);
    EXPECT_TRUE(board_checks::SameCurrentPlanes(board, NumberedBoard(9)));
  }
}

TEST(BoardHistory, KeepsTheLastThousandChangesAndDropsTheOldest) {
  // Even changes are generations and odd ones edits, so that every slot's kind is checked.
  const auto kindOf = [](int change) { return change % 2 == 0 ? ckGeneration : ckEdit; };
  for (const int changes : {999, 1000, 1001, 2500}) {
    SCOPED_TRACE(std::to_string(changes) + " changes");
    TBoard board = NumberedBoard(0);
    TBoardHistory history(board);
    for (int k = 1; k <= changes; ++k) {
      board = NumberedBoard(k);
      if (kindOf(k) == ckGeneration) {
        history.RecordGeneration(board, Defaults);
      } else {
        history.RecordEdit(board);
      }
    }
    const int oldest = std::max(0, changes - TBoardHistory::Capacity);
    for (int k = changes; k > oldest; --k) {
      ASSERT_TRUE(history.CanUndo()) << "undo of change " << k;
      ASSERT_EQ(history.Undo(board), kindOf(k));
      ASSERT_TRUE(board_checks::SameCurrentPlanes(board, NumberedBoard(k - 1)))
          << "undo of change " << k;
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(board), ckEdit);
    EXPECT_TRUE(board_checks::SameCurrentPlanes(board, NumberedBoard(oldest)));
    for (int k = oldest + 1; k <= changes; ++k) {
      ASSERT_TRUE(history.CanRedo()) << "redo of change " << k;
      ASSERT_EQ(history.Redo(board), kindOf(k));
      ASSERT_TRUE(board_checks::SameCurrentPlanes(board, NumberedBoard(k)))
          << "redo of change " << k;
    }
    EXPECT_FALSE(history.CanRedo());
  }
}

TEST(BoardHistoryFate, DiesOutWheneverNothingLives) {
  TBoard board = BoardWith({{lyDown, 10, 10}});
  TBoardHistory history(board);
  EXPECT_EQ(history.Fate(), TFate{});
  StepGeneration(board, Defaults);  // a lone triangle has no live neighbour
  history.RecordGeneration(board, Defaults);
  EXPECT_EQ(history.Fate(), (TFate{fkDiesOut, 0, 0}));
  StepGeneration(board, Defaults);
  history.RecordGeneration(board, Defaults);
  EXPECT_EQ(history.Fate(), (TFate{fkDiesOut, 0, 0}));

  board = SeededBoard(3, 2);
  history.RecordEdit(board);
  EXPECT_EQ(history.Fate(), TFate{});
  ClearInterior(board);
  history.RecordEdit(board);
  EXPECT_EQ(history.Fate(), (TFate{fkDiesOut, 0, 0}));
  EXPECT_EQ(TBoardHistory(board).Fate(), (TFate{fkDiesOut, 0, 0}));
}

TEST(BoardHistoryFate, FindsTheCyclesThatTheRuleRunsInto) {
  for (const TOscillator& fixture :
       {StillFixture(), PeriodTwoFixture(), PeriodOneHundredTwentyFixture()}) {
    SCOPED_TRACE(fixture.Name);
    TBoard board = fixture.Start;
    TBoardHistory history(board);
    const int found = fixture.FirstRepeat + fixture.Period;
    for (int g = 1; g <= found + 5; ++g) {
      StepGeneration(board, fixture.Rule);
      history.RecordGeneration(board, fixture.Rule);
      const TFate expected = g < found ? TFate{} : Cycle(fixture.Period, g - fixture.FirstRepeat);
      ASSERT_EQ(history.Fate(), expected) << "generation " << g;
    }
  }
}

TEST(BoardHistoryFate, AnEmptyBoardInACycleIsItsFirstState) {
  // Every empty triangle is born, and then every living one dies: empty, full, empty, …
  const TRuleBounds flip{0, 0, 0, 1};
  TBoard board = BoardWith({});
  TBoardHistory history(board);
  const TFate expected[] = {
      {fkUnknown, 0, 0}, {fkDiesOut, 0, 0}, Cycle(2, 3), {fkDiesOut, 0, 0}, Cycle(2, 5)};
  for (const TFate& fate : expected) {
    StepGeneration(board, flip);
    history.RecordGeneration(board, flip);
    EXPECT_EQ(history.Fate(), fate);
  }
}

TEST(BoardHistoryFate, ARuleChangeStartsTheSearchAgainFromTheBoardItFinds) {
  const TOscillator still = StillFixture();
  TBoard board = still.Start;
  TBoardHistory history(board);
  RunIntoTheCycle(still, board, history);
  ASSERT_EQ(history.Fate(), Cycle(1, 4));

  // Wider survival keeps the still board still: the new run finds it still at once.
  const TRuleBounds wider{2, 6, 2, 4};
  const TBoard before = board;
  StepGeneration(board, wider);
  ASSERT_TRUE(board_checks::SameCurrentPlanes(board, before));
  history.RecordGeneration(board, wider);
  EXPECT_EQ(history.Fate(), Cycle(1, 1));
  StepGeneration(board, wider);
  history.RecordGeneration(board, wider);
  EXPECT_EQ(history.Fate(), Cycle(1, 2));
  StepGeneration(board, Defaults);
  history.RecordGeneration(board, Defaults);
  EXPECT_EQ(history.Fate(), Cycle(1, 1));

  // Births with one live neighbour make the period-2 board grow: nothing is known until it
  // repeats under that rule.
  const TOscillator flipper = PeriodTwoFixture();
  board = flipper.Start;
  history.RecordEdit(board);
  RunIntoTheCycle(flipper, board, history);
  ASSERT_EQ(history.Fate().Kind, fkPeriodic);
  const TRuleBounds easyBirths{2, 4, 1, 4};
  StepGeneration(board, easyBirths);
  history.RecordGeneration(board, easyBirths);
  EXPECT_EQ(history.Fate(), TFate{});
}

TEST(BoardHistoryFate, AnEditStartsTheSearchAgainEvenWhenItChangesNothing) {
  const TOscillator still = StillFixture();
  TBoard board = still.Start;
  TBoardHistory history(board);
  RunIntoTheCycle(still, board, history);
  ASSERT_EQ(history.Fate(), Cycle(1, 4));

  history.RecordEdit(board);
  EXPECT_EQ(history.Fate(), TFate{});
  StepGeneration(board, Defaults);
  history.RecordGeneration(board, Defaults);
  EXPECT_EQ(history.Fate(), Cycle(1, 1));  // found against the edited board, not before it

  board.CurUp[CellIndex(3, 3)] = csAlive;  // a stroke far from the still pattern
  history.RecordEdit(board);
  EXPECT_EQ(history.Fate(), TFate{});
}

TEST(BoardHistoryFate, UndoAndRedoBringBackTheFateOfEachState) {
  const TOscillator flipper = PeriodTwoFixture();
  TBoard board = flipper.Start;
  TBoardHistory history(board);
  RunIntoTheCycle(flipper, board, history, 1);  // found at generation 4; now at 5
  ASSERT_EQ(history.Fate(), Cycle(2, 3));

  history.Undo(board);
  EXPECT_EQ(history.Fate(), Cycle(2, 2));
  history.Undo(board);
  EXPECT_EQ(history.Fate(), TFate{});
  history.Redo(board);
  EXPECT_EQ(history.Fate(), Cycle(2, 2));
  history.Redo(board);
  EXPECT_EQ(history.Fate(), Cycle(2, 3));

  // An undone edit gives the run back, and the run goes on as though there had been none.
  board.CurDown[CellIndex(3, 3)] = csAlive;
  history.RecordEdit(board);
  ASSERT_EQ(history.Fate(), TFate{});
  history.Undo(board);
  EXPECT_EQ(history.Fate(), Cycle(2, 3));
  StepGeneration(board, Defaults);
  history.RecordGeneration(board, Defaults);
  EXPECT_EQ(history.Fate(), Cycle(2, 4));
}

// The plain model: every state in one list, and the fate found by going through the whole run
// of the current state in order, with no hash and nothing remembered: the first exact repeat
// makes a cycle; until then a state whose cells are those of an earlier one moved makes a
// motion, which lasts while each state is the one a period before so moved, and then the
// search for a moved repeat begins again from the last state that moved so.
class TReferenceHistory {
 public:
  explicit TReferenceHistory(const TBoard& start) {
    Line.push_back({start, ckEdit, {}, LivingCells(start)});
  }

  void Record(const TBoard& after, TChangeKind kind, const TRuleBounds& rule) {
    Line.resize(Current + 1);
    Line.push_back({after, kind, rule, LivingCells(after)});
    ++Current;
  }
  bool CanUndo() const { return Current > 0; }
  bool CanRedo() const { return Current + 1 < Line.size(); }
  TChangeKind Undo() { return Line[Current--].Kind; }
  TChangeKind Redo() { return Line[++Current].Kind; }
  const TBoard& Board() const { return Line[Current].Board; }

  TFate Fate() const {
    if (LivingPattern(Current).find('1') == std::string::npos) {
      return {fkDiesOut, 0, 0};
    }
    const TState& now = Line[Current];
    std::size_t runStart = Current;
    while (runStart > 0 && Line[runStart].Kind == ckGeneration && Line[runStart].Rule == now.Rule) {
      --runStart;
    }
    std::map<std::string, std::size_t> firstSeen;
    std::map<TShapeKey, std::size_t> shapesSeen;
    TFate motion;
    std::size_t motionStart = 0;
    for (std::size_t state = runStart; state <= Current; ++state) {
      const auto [seen, isNew] = firstSeen.emplace(LivingPattern(state), state);
      if (!isNew) {
        const int period = static_cast<int>(state - seen->second);
        return Cycle(period, static_cast<int>(Current - seen->second));
      }
      const TGridPattern& cells = Line[state].Cells;
      if (motion.Kind == fkMoving) {
        const std::size_t before = state - static_cast<std::size_t>(motion.Period);
        if (Displacement(Line[before].Cells, cells) == std::pair{motion.Dx, motion.Dy}) {
          continue;
        }
        motion = {};
        shapesSeen = {{ShapeKey(Line[state - 1].Cells), state - 1}};
      }
      const auto [sameShape, isNewShape] = shapesSeen.emplace(ShapeKey(cells), state);
      if (!isNewShape) {
        const auto moved = Displacement(Line[sameShape->second].Cells, cells);
        motionStart = sameShape->second;
        motion = Moving(static_cast<int>(state - motionStart), 0, moved->first, moved->second);
      }
    }
    motion.CycleStartsAgo = static_cast<int>(Current - motionStart);
    return motion.Kind == fkMoving ? motion : TFate{};
  }

 private:
  struct TState {
    TBoard Board;
    TChangeKind Kind;
    TRuleBounds Rule;
    TGridPattern Cells;
  };
  // The cells taken from the first one, and whether that is a ▲: equal for two patterns
  // exactly when one is the other moved with every triangle's orientation kept.
  using TShapeKey = std::pair<bool, TGridPattern>;

  static TShapeKey ShapeKey(const TGridPattern& cells) {
    TShapeKey key;
    for (const TGridCell& cell : cells) {
      key.first = IsUpTriangle(cells[0]);
      key.second.push_back({cell.X - cells[0].X, cell.Y - cells[0].Y});
    }
    return key;
  }

  // How far `later` is `earlier` moved, when it is.
  static std::optional<std::pair<int, int>> Displacement(const TGridPattern& earlier,
                                                         const TGridPattern& later) {
    if (earlier.empty() || earlier.size() != later.size()) {
      return std::nullopt;
    }
    const int dx = later[0].X - earlier[0].X;
    const int dy = later[0].Y - earlier[0].Y;
    if ((dx + dy) % 2 != 0 || Moved(earlier, dx, dy) != later) {
      return std::nullopt;
    }
    return std::pair{dx, dy};
  }
  std::vector<TState> Line;
  std::size_t Current = 0;

  std::string LivingPattern(std::size_t state) const {
    std::string pattern;
    for (const TPlane* plane : {&Line[state].Board.CurDown, &Line[state].Board.CurUp}) {
      for (const TCellState cell : *plane) {
        pattern += cell == csAlive || cell == csNewborn ? '1' : '0';
      }
    }
    return pattern;
  }
};

// Random boards and rules, with rule changes, edits, undos and redos at random points: after
// every step the history agrees with the reference on the board, the fate and what can be
// undone or redone. Every third trial flies a spaceship under its rule, from a random place,
// and its edits launch others, so that motions begin, end on the ring and are undone.
TEST(BoardHistoryFate, AgreesWithTheReferenceOnRandomRunsEditsAndUndos) {
  std::mt19937 engine(20261216);
  const auto draw = [&](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
  const TSpaceship ships[] = {RightwardShip(), LeftwardShip(), DownwardShip(), PeriodFiveShip()};
  std::map<TFateKind, int> seen;
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const bool flying = trial % 3 == 2;
    const TSpaceship& ship = ships[static_cast<std::size_t>(trial / 3 % 4)];
    const auto launch = [&](TBoard& b) {
      const int dy = draw(17) - 8;
      SetCells(b, Moved(ship.Cells, draw(15) * 2 - 14 + (dy % 2 != 0 ? 1 : 0), dy));
    };
    TBoard board = SeededBoard(static_cast<std::uint32_t>(trial), draw(2) == 0 ? 3 : 10);
    if (flying) {
      board = BoardWith({});
      launch(board);
    }
    TBoardHistory history(board);
    TReferenceHistory reference(board);
    TRandomSource random;
    random.Seed(static_cast<std::uint32_t>(trial));
    // A few rules to return to, so that a run can be broken and begun again under one rule.
    std::array<TRuleBounds, 3> rules{};
    for (TRuleBounds& r : rules) {
      r = {draw(7), draw(7), draw(7), draw(7)};
    }
    if (flying) {
      rules[0] = ship.Rule;
    }
    TRuleBounds rule = rules[0];
    for (int step = 0; step < 400; ++step) {
      const int what = draw(100);
      if (what < 65) {
        if (draw(40) == 0) {
          rule = rules[static_cast<std::size_t>(draw(3))];
        }
        StepGeneration(board, rule);
        history.RecordGeneration(board, rule);
        reference.Record(board, ckGeneration, rule);
      } else if (what < 72) {
        switch (draw(4)) {
          case 0:
            if (flying) {
              ClearInterior(board);
              launch(board);
            } else {
              SeedByDensity(board, random, 1 + draw(10));
            }
            break;
          case 1:
            ClearInterior(board);
            break;
          case 2:
            if (flying) {
              launch(board);
            } else {
              board.CurDown[CellIndex(1 + draw(28), 1 + draw(28))] = csAlive;
            }
            break;
          default:
            break;  // a stroke that changes nothing is still a change
        }
        history.RecordEdit(board);
        reference.Record(board, ckEdit, {});
      } else if (what < 88) {
        ASSERT_EQ(history.CanUndo(), reference.CanUndo()) << "step " << step;
        const TChangeKind undone = history.Undo(board);
        if (reference.CanUndo()) {
          ASSERT_EQ(undone, reference.Undo()) << "step " << step;
        }
      } else {
        ASSERT_EQ(history.CanRedo(), reference.CanRedo()) << "step " << step;
        const TChangeKind redone = history.Redo(board);
        if (reference.CanRedo()) {
          ASSERT_EQ(redone, reference.Redo()) << "step " << step;
        }
      }
      ASSERT_TRUE(board_checks::SameCurrentPlanes(board, reference.Board())) << "step " << step;
      ASSERT_EQ(InvariantViolation(board), "") << "step " << step;
      ASSERT_EQ(history.Fate(), reference.Fate()) << "step " << step;
      ++seen[history.Fate().Kind];
    }
  }
  // The runs met every kind of fate, so that the agreement means something.
  for (const TFateKind kind : {fkUnknown, fkDiesOut, fkStill, fkPeriodic, fkMoving}) {
    EXPECT_GT(seen[kind], 100) << "kind " << kind;
  }
}

// A run longer than the store, with no repeat, then a cycle found across the point where the
// store wraps round: the search never takes a slot that a newer state has taken over.
TEST(BoardHistoryFate, FindsCyclesOnceTheStoreHasWrappedRound) {
  TBoard board = SeededBoard(0, 3);
  TBoardHistory history(board);
  TReferenceHistory reference(board);
  for (int g = 1; g <= 1900; ++g) {
    StepGeneration(board, Defaults);
    history.RecordGeneration(board, Defaults);
    reference.Record(board, ckGeneration, Defaults);
    ASSERT_EQ(history.Fate(), TFate{}) << "generation " << g;
  }
  EXPECT_EQ(reference.Fate(), TFate{});  // the default rule churns a full board for long

  const TOscillator longCycle = PeriodOneHundredTwentyFixture();
  board = longCycle.Start;
  history.RecordEdit(board);
  RunIntoTheCycle(longCycle, board, history);
  EXPECT_EQ(history.Fate(), Cycle(longCycle.Period, longCycle.Period + 3));
}

struct TFlight {
  const char* Name;
  TRuleBounds Rule;
  TGridPattern Cells;
  int Period;
  int Dx;
  int Dy;
  TFateKind Wreck;  // the fate of what the crash leaves, 400 generations on
};

TFlight FlightOf(const TSpaceship& ship, TFateKind wreck) {
  return {ship.Name, ship.Rule, ship.Cells, ship.Period, ship.Dx, ship.Dy, wreck};
}

// Two of the rightward ship, rows apart: the whole pattern moves as one.
TFlight FleetFlight() {
  const TSpaceship ship = RightwardShip();
  TGridPattern cells = Moved(ship.Cells, -12, 8);
  cells.insert(cells.end(), ship.Cells.begin(), ship.Cells.end());
  std::sort(cells.begin(), cells.end());
  return {"a fleet of two", ship.Rule, cells, ship.Period, ship.Dx, ship.Dy, fkUnknown};
}

// Each ship, and a fleet, is seen moving from its first recurrence to the generation where the
// ring first stops it flying as it would on an open plane; then the motion is over, and what
// the crash leaves is searched afresh, as the plain model does, and its own fate found. The
// rightward ship is the same triangles moved by (1, 0) after one generation, but each of them
// turned over: no motion of period 1.
TEST(BoardHistoryMotion, AShipMovesUntilItMeetsTheRingAndThenTheSearchStartsAgain) {
  for (const TFlight& flight :
       {FlightOf(RightwardShip(), fkDiesOut), FlightOf(LeftwardShip(), fkDiesOut),
        FlightOf(DownwardShip(), fkDiesOut), FlightOf(PeriodFiveShip(), fkStill), FleetFlight()}) {
    SCOPED_TRACE(flight.Name);
    TBoard board = BoardWithCells(flight.Cells);
    TBoardHistory history(board);
    TReferenceHistory reference(board);
    // Its phases, in the open middle of the board.
    std::vector<TGridPattern> phases{flight.Cells};
    TBoard ahead = board;
    for (int g = 1; g < flight.Period; ++g) {
      StepGeneration(ahead, flight.Rule);
      phases.push_back(LivingCells(ahead));
    }
    int crash = 0;
    for (int g = 1; g <= 400; ++g) {
      StepGeneration(board, flight.Rule);
      history.RecordGeneration(board, flight.Rule);
      reference.Record(board, ckGeneration, flight.Rule);
      const int periods = g / flight.Period;
      const bool flying =
          crash == 0 &&
          LivingCells(board) == Moved(phases[static_cast<std::size_t>(g % flight.Period)],
                                      periods * flight.Dx, periods * flight.Dy);
      if (flying) {
        const TFate expected =
            g < flight.Period ? TFate{} : Moving(flight.Period, g, flight.Dx, flight.Dy);
        ASSERT_EQ(history.Fate(), expected) << "generation " << g;
      } else if (crash == 0) {
        crash = g;
        EXPECT_EQ(history.Fate(), TFate{}) << "generation " << g;
      }
      ASSERT_EQ(history.Fate(), reference.Fate()) << "generation " << g;
    }
    EXPECT_GT(crash, 3 * flight.Period);
    EXPECT_EQ(history.Fate().Kind, flight.Wreck);
  }
}

// A board of two parts that each move, or stand, on their own, and do not meet within the
// generations looked at: the whole recurs moved at no time.
TEST(BoardHistoryMotion, PartsThatMoveDifferentlyAreNoMotion) {
  const TSpaceship ship = RightwardShip();
  // The 4-triangle still board of the default rule; with fewer births it stays still.
  const TGridPattern still = {{27, 22}, {27, 23}, {28, 23}, {29, 23}};
  const struct {
    const char* Name;
    TGridPattern Other;
  } cases[] = {
      {"a ship flying the other way", Moved(LeftwardShip().Cells, 0, 10)},
      {"a ship flying down", Moved(DownwardShip().Cells, -20, -12)},
      {"a still life", still},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TGridPattern cells = ship.Cells;
    cells.insert(cells.end(), c.Other.begin(), c.Other.end());
    std::sort(cells.begin(), cells.end());
    TBoard board = BoardWithCells(cells);
    TBoard shipAlone = BoardWithCells(ship.Cells);
    TBoard otherAlone = BoardWithCells(c.Other);
    TBoardHistory history(board);
    for (int g = 1; g <= 12; ++g) {
      for (TBoard* b : {&board, &shipAlone, &otherAlone}) {
        StepGeneration(*b, ship.Rule);
      }
      history.RecordGeneration(board, ship.Rule);
      // The parts run as they would alone, so each keeps its own motion.
      TGridPattern parts = LivingCells(shipAlone);
      const TGridPattern other = LivingCells(otherAlone);
      parts.insert(parts.end(), other.begin(), other.end());
      std::sort(parts.begin(), parts.end());
      ASSERT_EQ(LivingCells(board), parts) << "generation " << g;
      ASSERT_EQ(history.Fate(), TFate{}) << "generation " << g;
    }
  }
}

TEST(BoardHistoryMotion, UndoAndRedoBringBackTheMotion) {
  const TSpaceship ship = RightwardShip();
  TBoard board = BoardWithCells(ship.Cells);
  TBoardHistory history(board);
  for (int g = 1; g <= 6; ++g) {
    StepGeneration(board, ship.Rule);
    history.RecordGeneration(board, ship.Rule);
  }
  ASSERT_EQ(history.Fate(), Moving(2, 6, 2, 0));
  for (int g = 5; g >= 1; --g) {
    history.Undo(board);
    EXPECT_EQ(history.Fate(), g < 2 ? TFate{} : Moving(2, g, 2, 0)) << "generation " << g;
  }
  history.Redo(board);
  EXPECT_EQ(history.Fate(), Moving(2, 2, 2, 0));
  history.Redo(board);
  // A generation after an undo goes on with the motion, checked against the state a period
  // before.
  StepGeneration(board, ship.Rule);
  history.RecordGeneration(board, ship.Rule);
  EXPECT_EQ(history.Fate(), Moving(2, 4, 2, 0));

  // An edit ends it, and undoing the edit gives it back.
  board.CurDown[CellIndex(3, 3)] = csAlive;
  history.RecordEdit(board);
  EXPECT_EQ(history.Fate(), TFate{});
  history.Undo(board);
  EXPECT_EQ(history.Fate(), Moving(2, 4, 2, 0));

  // Another rule under which the ship flies too: a new run, moving from the board it found.
  const TRuleBounds other{3, 5, 2, 3};
  StepGeneration(board, other);
  history.RecordGeneration(board, other);
  EXPECT_EQ(history.Fate(), TFate{});
  StepGeneration(board, other);
  history.RecordGeneration(board, other);
  EXPECT_EQ(history.Fate(), Moving(2, 2, 2, 0));
}

// Boards recorded as generations in an order that shows the rules of the search, against the
// plain model too. A motion over, the states before its last one are no candidates for the
// next; and an exact repeat makes a cycle even while a motion goes on.
TEST(BoardHistoryMotion, TheSearchStartsAgainWhereAMotionEndsAndAnExactRepeatOutlastsIt) {
  const TGridPattern a = RightwardShip().Cells;
  const TGridPattern b = LeftwardShip().Cells;
  const TGridPattern q = PeriodFiveShip().Cells;
  const TGridPattern z = {{3, 3}};
  const struct {
    const char* Name;
    std::vector<std::pair<TGridPattern, TFate>> States;  // the first is the start
  } sequences[] = {
      {"restart",
       {{a, {}},
        {Moved(a, 1, 0), {}},  // the same cells, each turned over
        {Moved(a, 2, 0), Moving(2, 2, 2, 0)},
        {Moved(a, 3, 0), Moving(2, 3, 2, 0)},
        {z, {}},
        // The state before last moved on; states 0 and 1 would give another period.
        {Moved(a, 5, 0), Moving(2, 2, 2, 0)}}},
      {"an exact repeat",
       {{Moved(a, 4, 0), {}},
        {q, {}},
        {Moved(q, 0, 2), Moving(1, 1, 0, 2)},
        {z, {}},
        {a, {}},  // state 0 moved, but before the end of the last motion
        {b, {}},
        {Moved(a, 2, 0), Moving(2, 2, 2, 0)},
        {Moved(b, 2, 0), Moving(2, 3, 2, 0)},
        {Moved(a, 4, 0), Cycle(8, 8)},  // both the state 2 before moved and state 0 again
        {Moved(b, 4, 0), Cycle(8, 9)}}},
  };
  for (const auto& sequence : sequences) {
    SCOPED_TRACE(sequence.Name);
    TBoardHistory history(BoardWithCells(sequence.States[0].first));
    TReferenceHistory reference(BoardWithCells(sequence.States[0].first));
    for (std::size_t g = 1; g < sequence.States.size(); ++g) {
      const TBoard board = BoardWithCells(sequence.States[g].first);
      history.RecordGeneration(board, Defaults);
      reference.Record(board, ckGeneration, Defaults);
      EXPECT_EQ(history.Fate(), sequence.States[g].second) << "state " << g;
      EXPECT_EQ(reference.Fate(), sequence.States[g].second) << "state " << g;
    }
  }
}

}  // namespace
