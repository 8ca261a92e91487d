// Runs a short session on an arbitrary board through TSession, as the main window does, and
// checks the board, the step, the drawing, the undo history, the count, the plot and the fate
// (a cycle or a motion) after every operation against a plain list of every state since loading.
//
// Input, little-endian, every missing byte taken as 0:
//   0   four int32 rule bounds: LiveLower, LiveUpper, EmptyLower, EmptyUpper
//   16  int32 fill density
//   20  uint32 seed of the random source
//   24  operation count (the byte modulo MaxOperations + 1)
//   25  MaxOperations records of five bytes: the kind (modulo 6: step, fill, clear, stroke,
//       undo, redo), then two uint16 of a pixel (x modulo 640 and y modulo 560, each less 20,
//       so that strokes reach a little past every edge of the board); a stroke is pressed at
//       its record's pixel and dragged to the next record's
//   65  the current interior, CurDown then CurUp, column by column (missing cells: csEmpty)
//   ... the next planes' interior in the same order (missing cells: 0)
// The rings hold what the program keeps there: csBorder in the current planes, 0 in the next.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "automaton/board/Population.h"
#include "automaton/board/RandomSource.h"
#include "automaton/board/Step.h"
#include "automaton/grid/BoardGrid.h"
#include "automaton/grid/GridCell.h"
#include "automaton/history/PopulationHistory.h"
#include "automaton/session/Session.h"
#include "automaton/survey/BoardPack.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/ExpectedColor.h"
#include "tests/support/RecordingCanvas.h"
#include "view/BoardEditing.h"
#include "view/BoardView.h"
#include "view/HitTest.h"

namespace {

constexpr int MaxOperations = 8;

// The board's pixel area as the glyphs' top-left corners span it: 30 columns of two triangles
// 10 px apart, the rightmost at half-width position 59, and 30 rows 17 px apart, the ▲ of the
// last row 2 px below its ▼.
constexpr int GlyphLeftmost = 0;
constexpr int GlyphRightmost = HalfWidth * (2 * BoardSize - 1);  // 590
constexpr int GlyphTopmost = DownGlyphTop;
constexpr int GlyphBottommost = RowPitch * (BoardSize - 1) + UpGlyphTop;  // 505

// Hands out the input's bytes in order, and zeros once they run out.
class TInput {
 public:
  TInput(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}

  bool Empty() const { return At >= Size; }

  std::uint8_t Byte() { return At < Size ? Data[At++] : 0; }

  std::uint32_t Word(int bytes) {
    std::uint32_t word = 0;
    for (int i = 0; i < bytes; ++i) {
      word |= std::uint32_t{Byte()} << (8 * i);
    }
    return word;
  }

  int Int32() { return static_cast<int>(Word(4)); }

 private:
  const std::uint8_t* Data;
  std::size_t Size;
  std::size_t At = 0;
};

[[noreturn]] void Fail(const std::string& what, const std::string& after) {
  std::fprintf(stderr, "board check failed after %s: %s\n", after.c_str(), what.c_str());
  std::abort();
}

std::string BoundsText(const TRuleBounds& bounds) {
  return "bounds " + std::to_string(bounds.LiveLower) + " " + std::to_string(bounds.LiveUpper) +
         " " + std::to_string(bounds.EmptyLower) + " " + std::to_string(bounds.EmptyUpper);
}

// The rings alone: csBorder in the current planes, 0 in the next ones.
std::optional<std::string> RingViolation(const TBoard& board) {
  for (const TPlane* plane : {&board.CurDown, &board.CurUp, &board.NextDown, &board.NextUp}) {
    for (int col = 0; col < BoardSize; ++col) {
      for (int row = 0; row < BoardSize; ++row) {
        if (!IsInterior(col, row) && (*plane)[CellIndex(col, row)] != csBorder) {
          return "ring cell (" + std::to_string(col) + ", " + std::to_string(row) + ") holds " +
                 std::to_string(int{(*plane)[CellIndex(col, row)]});
        }
      }
    }
  }
  return std::nullopt;
}

bool SameNextPlanes(const TBoard& a, const TBoard& b) {
  return a.NextDown == b.NextDown && a.NextUp == b.NextUp;
}

// The triangle whose glyph GlyphTopLeft puts at each pixel of the board's area, as
// 2 × CellIndex + layer, or -1 where no glyph starts. No two triangles share a position.
class TGlyphLayout {
 public:
  TGlyphLayout() : Cells(std::size_t{Width} * Height, -1) {
    for (TLayer layer : {lyDown, lyUp}) {
      for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
          const TPixelPoint at = GlyphTopLeft(layer, col, row);
          if (!Inside(at.X, at.Y)) {
            Fail("GlyphTopLeft puts a triangle outside the board", "laying out the glyphs");
          }
          int& cell = Cells[Slot(at.X, at.Y)];
          if (cell != -1) {
            Fail("two triangles share a glyph position", "laying out the glyphs");
          }
          cell = 2 * CellIndex(col, row) + (layer == lyUp ? 1 : 0);
        }
      }
    }
  }

  static bool Inside(int x, int y) {
    return x >= GlyphLeftmost && x <= GlyphRightmost && y >= GlyphTopmost && y <= GlyphBottommost;
  }

  // Only for a pixel Inside the area.
  int CellAt(int x, int y) const { return Cells[Slot(x, y)]; }

 private:
  static constexpr int Width = GlyphRightmost - GlyphLeftmost + 1;
  static constexpr int Height = GlyphBottommost - GlyphTopmost + 1;

  static std::size_t Slot(int x, int y) {
    return static_cast<std::size_t>(y - GlyphTopmost) * Width +
           static_cast<std::size_t>(x - GlyphLeftmost);
  }

  std::vector<int> Cells;
};

// DrawBoard must draw every triangle once at its glyph position, inside the board's pixel area,
// in its state's colour, and must leave the colour alone for a state that has none.
void CheckDrawing(const TBoard& board, const std::string& after) {
  static const TGlyphLayout layout;
  TRecordingCanvas canvas;
  canvas.Calls.reserve(std::size_t{4} * PlaneCells);
  SetupBoardCanvas(canvas);
  canvas.Calls.clear();
  DrawBoard(board, canvas);

  std::array<bool, std::size_t{2} * PlaneCells> drawn{};
  int outputs = 0;
  int colourCalls = 0;  // since the last text output
  for (const TCanvasCall& call : canvas.Calls) {
    if (call.Kind == TCanvasCall::ckFontColor) {
      ++colourCalls;
      continue;
    }
    if (call.Kind != TCanvasCall::ckTextOut) {
      Fail("DrawBoard changed the font size or the brush", after);
    }
    ++outputs;
    const auto where = [&call] {
      return "(" + std::to_string(call.X) + ", " + std::to_string(call.Y) + ")";
    };
    if (!TGlyphLayout::Inside(call.X, call.Y)) {
      Fail("text output at " + where() + " lies outside the board", after);
    }
    const int cell = layout.CellAt(call.X, call.Y);
    if (cell < 0) {
      Fail("text output at " + where() + " is no triangle's glyph position", after);
    }
    bool& seen = drawn[static_cast<std::size_t>(cell)];
    if (seen) {
      Fail("two text outputs at " + where(), after);
    }
    seen = true;
    const bool up = cell % 2 == 1;
    if (call.Text != (up ? UpGlyph : DownGlyph)) {
      Fail("wrong glyph at " + where(), after);
    }
    const TCellState state = (up ? board.CurUp : board.CurDown)[static_cast<std::size_t>(cell / 2)];
    const std::optional<TColor> expected = ExpectedColor(state);
    if (expected && call.Color != *expected) {
      Fail("state " + std::to_string(int{state}) + " at " + where() + " drawn in colour " +
               std::to_string(int{call.Color}),
           after);
    }
    if (!expected && colourCalls != 0) {
      Fail(
          "a colour was set for the unknown state " + std::to_string(int{state}) + " at " + where(),
          after);
    }
    colourCalls = 0;
  }
  if (outputs != 2 * PlaneCells) {
    Fail("DrawBoard made " + std::to_string(outputs) + " text outputs", after);
  }
}

void CheckPopulation(const TBoard& board, const std::string& after) {
  const TPopulation population = CountPopulation(board);
  const int newborn = board_checks::CountNewborn(board);
  const int living = board_checks::CountLiving(board);
  if (population.Living != living || population.Newborn != newborn) {
    Fail("CountPopulation gave " + std::to_string(population.Living) + " living, " +
             std::to_string(population.Newborn) + " newborn; the board holds " +
             std::to_string(living) + " and " + std::to_string(newborn),
         after);
  }
}

// Checks every interior cell of both current planes against `expected`.
void CheckInteriorAll(const TBoard& board, TCellState expected, const std::string& what,
                      const std::string& after) {
  for (const TPlane* plane : {&board.CurDown, &board.CurUp}) {
    if (board_checks::CountInterior(*plane, expected) != InteriorSide * InteriorSide) {
      Fail(what, after);
    }
  }
}

void CheckBoard(const TBoard& board, bool sound, const std::string& after) {
  if (const auto ring = RingViolation(board)) {
    Fail(*ring, after);
  }
  if (sound) {
    const std::string violation = board_checks::InvariantViolation(board);
    if (!violation.empty()) {
      Fail(violation, after);
    }
  }
  CheckPopulation(board, after);
  CheckDrawing(board, after);
}

// The step held against the survey engine, which counts the neighbours its own way: the same
// living pattern, and newborn exactly where nothing lived before. `before` must be sound.
std::optional<std::string> StepDifference(const TBoard& before, const TBoard& after,
                                          const TRuleBounds& bounds) {
  TPackState packed;
  PackLane(packed, 0, before);
  TPackState stepped;
  TPackDigest digest;
  StepPackAndDigest(packed, stepped, CountRule(bounds), digest);
  TPackState got;
  PackLane(got, 0, after);
  if (!SameLane(got, stepped, 0)) {
    return "StepGeneration's living pattern differs from the survey engine's";
  }
  for (const auto& [name, was, is] : {std::tuple{"CurDown", &before.CurDown, &after.CurDown},
                                      std::tuple{"CurUp", &before.CurUp, &after.CurUp}}) {
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        const int at = CellIndex(col, row);
        if (((*is)[at] == csNewborn) != (IsLiving((*is)[at]) && !IsLiving((*was)[at]))) {
          return board_checks::CellName(name, col, row) + " is marked newborn wrongly";
        }
      }
    }
  }
  return std::nullopt;
}

void ReadInterior(TInput& input, TPlane& plane, std::uint8_t missing) {
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      plane[CellIndex(col, row)] = static_cast<TCellState>(input.Empty() ? missing : input.Byte());
    }
  }
}

// A stroke as the mouse handlers make it, told to the session. It may only write the interior
// of the current planes, and only the state its first triangle was toggled to; both of its
// ends hold that state afterwards, and it says whether it changed the board. True when it
// began, and so painted.
bool CheckStroke(TSession& session, TBoard& board, TPixelPoint from, TPixelPoint to,
                 const std::string& after) {
  const TBoard before = board;
  TBoardStroke stroke;
  session.BeginStroke();
  const std::optional<TCellRef> first = InteriorCellAt(from.X, from.Y);
  if (stroke.Begin(board, from) != first.has_value()) {
    Fail("a stroke began where there is no interior triangle, or did not where there is one",
         after);
  }
  if (!first) {
    if (stroke.MoveTo(board, to) || stroke.End() ||
        !board_checks::BoardDifference(board, before).empty()) {
      Fail("a stroke that never began changed the board", after);
    }
    session.EndStroke();
    return false;
  }
  session.StrokeChanged();
  if (!IsInterior(first->Col, first->Row)) {
    Fail("InteriorCellAt gave a cell of the ring or off the board", after);
  }
  const TCellState painted = IsLiving(CellAt(before, *first)) ? csEmpty : csAlive;
  if (CellAt(board, *first) != painted) {
    Fail("the press did not toggle the triangle under it", after);
  }
  if (stroke.MoveTo(board, to)) {
    session.StrokeChanged();
  }
  if (const std::optional<TCellRef> last = InteriorCellAt(to.X, to.Y);
      last && CellAt(board, *last) != painted) {
    Fail("the stroke's last triangle does not hold the painted state", after);
  }
  if (!board_checks::BoardDifference(board, before).empty() != stroke.End()) {
    Fail("the stroke's End does not say whether it changed the board", after);
  }
  session.EndStroke();
  for (TLayer layer : {lyDown, lyUp}) {
    for (int col = 0; col < BoardSize; ++col) {
      for (int row = 0; row < BoardSize; ++row) {
        const TCellRef cell{layer, col, row};
        if (CellAt(board, cell) != CellAt(before, cell) &&
            (!IsInterior(col, row) || CellAt(board, cell) != painted)) {
          Fail("the stroke wrote " + std::to_string(int{CellAt(board, cell)}) + " into " +
                   board_checks::CellName(layer == lyDown ? "CurDown" : "CurUp", col, row),
               after);
        }
      }
    }
  }
  if (!SameNextPlanes(board, before)) {
    Fail("the stroke wrote to the next planes", after);
  }
  return true;
}

// Every state of the board since loading, the plain way: what undo and redo must give back.
struct TModelState {
  TBoard Board;     // its current planes
  bool Generation;  // a generation led here
  bool Sound;       // as a step, fill or clear leaves a board
};

class TModelHistory {
 public:
  explicit TModelHistory(const TBoard& loaded) : States{{loaded, false, false}} {}

  void Record(const TBoard& board, bool generation, bool sound) {
    States.resize(At + 1);
    States.push_back({board, generation, sound});
    ++At;
  }
  // What the count moves by; 0 with nothing to undo or redo.
  int Undo() {
    if (At == 0) {
      return 0;
    }
    return States[At--].Generation ? -1 : 0;
  }
  int Redo() {
    if (At + 1 == States.size()) {
      return 0;
    }
    return States[++At].Generation ? 1 : 0;
  }

  const TModelState& Now() const { return States[At]; }
  bool CanUndo() const { return At > 0; }
  bool CanRedo() const { return At + 1 < States.size(); }

  // The loaded board and every state a generation led to, up to now.
  std::vector<TPopulation> PlotPoints() const {
    std::vector<TPopulation> points;
    for (std::size_t state = 0; state <= At; ++state) {
      if (state == 0 || States[state].Generation) {
        const TBoard& board = States[state].Board;
        points.push_back({board_checks::CountLiving(board), board_checks::CountNewborn(board)});
      }
    }
    return points;
  }

  // The run is the generations back to the last state no generation led to, with that state.
  // Its states are taken in order: the first that has the living triangles of an earlier one
  // gives the cycle, which then lasts. Until then a state that is an earlier one moved, every
  // triangle the same way up, gives a motion, which lasts while each state is again the one a
  // period before moved as far; the first that is not ends it, and a new motion is looked for
  // from the state before that one on.
  TFate Fate() const {
    if (board_checks::CountLiving(Now().Board) == 0) {
      return {fkDiesOut, 0, 0};
    }
    std::size_t runStart = At;
    while (States[runStart].Generation) {
      --runStart;
    }
    std::vector<TGridPattern> living;
    for (std::size_t state = runStart; state <= At; ++state) {
      living.push_back(LivingGridCells(States[state].Board));
    }
    const auto cells = [&](std::size_t state) -> const TGridPattern& {
      return living[state - runStart];
    };
    TFate fate;
    std::size_t first = 0;  // the cycle's or the motion's first state
    std::size_t motionFrom = runStart;
    for (std::size_t later = runStart + 1; later <= At; ++later) {
      if (fate.Kind == fkStill || fate.Kind == fkPeriodic) {
        continue;
      }
      if (fate.Kind == fkMoving && !MovedBy(cells(later - static_cast<std::size_t>(fate.Period)),
                                            cells(later), fate.Dx, fate.Dy)) {
        fate = {};
        motionFrom = later - 1;
      }
      for (std::size_t earlier = runStart; earlier < later; ++earlier) {
        if (cells(earlier) == cells(later)) {
          const auto period = static_cast<int>(later - earlier);
          fate = {period == 1 ? fkStill : fkPeriodic, period, 0};
          first = earlier;
          break;
        }
      }
      for (std::size_t earlier = motionFrom; fate.Kind == fkUnknown && earlier < later; ++earlier) {
        const int dx = BoxOf(cells(later)).MinX - BoxOf(cells(earlier)).MinX;
        const int dy = BoxOf(cells(later)).MinY - BoxOf(cells(earlier)).MinY;
        if (MovedBy(cells(earlier), cells(later), dx, dy)) {
          fate = {fkMoving, static_cast<int>(later - earlier), 0, dx, dy};
          first = earlier;
        }
      }
    }
    if (fate.Kind != fkUnknown) {
      fate.CycleStartsAgo = static_cast<int>(At - first);
    }
    return fate;
  }

 private:
  // The living triangles in the RLE grid, sorted.
  static TGridPattern LivingGridCells(const TBoard& board) {
    TGridPattern cells;
    for (int x = 0; x < BoardGridWidth; ++x) {
      for (int y = 0; y < BoardGridHeight; ++y) {
        if (IsLiving(CellAt(board, RleCellAt(x, y)))) {
          cells.push_back({x, y});
        }
      }
    }
    std::sort(cells.begin(), cells.end());
    return cells;
  }

  // Whether `later` is `earlier` moved by (dx, dy) other than (0, 0), every triangle the same way
  // up.
  static bool MovedBy(const TGridPattern& earlier, const TGridPattern& later, int dx, int dy) {
    if ((dx == 0 && dy == 0) || (dx + dy) % 2 != 0 || earlier.size() != later.size()) {
      return false;
    }
    for (std::size_t i = 0; i < earlier.size(); ++i) {
      if (later[i].X != earlier[i].X + dx || later[i].Y != earlier[i].Y + dy) {
        return false;
      }
    }
    return true;
  }

  std::vector<TModelState> States;
  std::size_t At = 0;
};

std::string FateName(const TFate& fate) {
  return "{kind " + std::to_string(fate.Kind) + ", period " + std::to_string(fate.Period) + ", " +
         std::to_string(fate.CycleStartsAgo) + " ago, moved " + std::to_string(fate.Dx) + ", " +
         std::to_string(fate.Dy) + "}";
}

// What the session shows against the list of states: the board, the count's change, the
// population, the plot, the fate and whether undo and redo can go on.
void CheckSession(const TSessionView& view, bool boardChanged, int countChange, const TBoard& board,
                  const TPopulationHistory& plot, const TModelHistory& model,
                  const std::string& after) {
  if (!board_checks::SameCurrentPlanes(board, model.Now().Board)) {
    Fail("the board is not the state undo and redo should have reached", after);
  }
  if (view.BoardChanged != boardChanged || view.CountChange != countChange) {
    Fail("the session said board changed " + std::to_string(view.BoardChanged) + ", count " +
             std::to_string(view.CountChange) + "; expected " + std::to_string(boardChanged) +
             ", " + std::to_string(countChange),
         after);
  }
  if (view.Population.Living != board_checks::CountLiving(board) ||
      view.Population.Newborn != board_checks::CountNewborn(board)) {
    Fail("the session's population is not the board's", after);
  }
  if (view.CanUndo != model.CanUndo() || view.CanRedo != model.CanRedo()) {
    Fail("undo or redo is offered when it should not be, or not when it should", after);
  }
  const std::vector<TPopulation> points = model.PlotPoints();
  bool samePlot = plot.Size() == static_cast<int>(points.size());
  for (int i = 0; samePlot && i < plot.Size(); ++i) {
    samePlot = plot.At(i) == points[static_cast<std::size_t>(i)];
  }
  if (!samePlot) {
    Fail("the plot holds " + std::to_string(plot.Size()) + " points, not the " +
             std::to_string(points.size()) + " generations that lead to the board",
         after);
  }
  if (const TFate expected = model.Fate(); view.Fate != expected) {
    Fail("the fate is " + FateName(view.Fate) + ", not " + FateName(expected), after);
  }
}

struct TOperation {
  std::uint8_t Kind;
  int X;
  int Y;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TInput input(data, size);
  TRuleBounds bounds;
  bounds.LiveLower = input.Int32();
  bounds.LiveUpper = input.Int32();
  bounds.EmptyLower = input.Int32();
  bounds.EmptyUpper = input.Int32();
  const int density = input.Int32();
  const std::uint32_t seed = input.Word(4);
  const int operationCount = input.Byte() % (MaxOperations + 1);
  TOperation operations[MaxOperations];
  for (TOperation& operation : operations) {
    operation.Kind = input.Byte();
    operation.X = static_cast<int>(input.Word(2) % 640) - 20;
    operation.Y = static_cast<int>(input.Word(2) % 560) - 20;
  }

  TBoard board{};  // every cell csBorder, and 0 in the next planes
  ReadInterior(input, board.CurDown, csEmpty);
  ReadInterior(input, board.CurUp, csEmpty);
  ReadInterior(input, board.NextDown, 0);
  ReadInterior(input, board.NextUp, 0);

  TRandomSource random;
  random.Seed(seed);
  TPopulationHistory plot;
  TSession session(board, plot);
  TModelHistory model(board);

  // Until a step, fill or clear rewrites it, the interior may hold anything.
  CheckBoard(board, false, "loading");
  CheckSession(session.View(), false, 0, board, plot, model, "loading");
  for (int i = 0; i < operationCount; ++i) {
    const TOperation& operation = operations[i];
    const TBoard before = board;
    std::string after = "operation " + std::to_string(i) + " ";
    TSessionView view;
    bool changed = true;
    int counted = 0;
    switch (operation.Kind % 6) {
      case 0: {
        after += "(step, " + BoundsText(bounds) + ")";
        view = session.Generation(bounds);
        if (model.Now().Sound) {
          if (const auto difference = StepDifference(before, board, bounds)) {
            Fail(*difference, after);
          }
        }
        model.Record(board, true, true);
        counted = 1;
        break;
      }
      case 1: {
        after += "(fill, density " + std::to_string(density) + ")";
        view = session.Create(random, density);
        if (density <= 0) {
          CheckInteriorAll(board, csEmpty, "a fill below density 1 left a cell alive", after);
        } else if (density == 1) {
          CheckInteriorAll(board, csAlive, "a fill of density 1 left a cell empty", after);
        }
        if (!SameNextPlanes(board, before)) {
          Fail("the fill wrote to the next planes", after);
        }
        model.Record(board, false, true);
        break;
      }
      case 2: {
        after += "(clear)";
        view = session.Clear();
        CheckInteriorAll(board, csEmpty, "clearing left a cell that is not empty", after);
        if (!SameNextPlanes(board, before)) {
          Fail("clearing wrote to the next planes", after);
        }
        model.Record(board, false, true);
        break;
      }
      case 3: {
        // A stroke as the mouse makes it, from this operation's point to the next record's.
        const TOperation& to = operations[i + 1 < MaxOperations ? i + 1 : i];
        after += "(stroke from " + std::to_string(operation.X) + ", " +
                 std::to_string(operation.Y) + " to " + std::to_string(to.X) + ", " +
                 std::to_string(to.Y) + ")";
        if (CheckStroke(session, board, {operation.X, operation.Y}, {to.X, to.Y}, after)) {
          model.Record(board, false, model.Now().Sound);
        }
        view = session.View();
        changed = false;  // told to the windows as it painted
        break;
      }
      case 4:
        after += "(undo)";
        view = session.Undo();
        changed = model.CanUndo();
        counted = model.Undo();
        if (!SameNextPlanes(board, before)) {
          Fail("undo wrote to the next planes", after);
        }
        break;
      default:
        after += "(redo)";
        view = session.Redo();
        changed = model.CanRedo();
        counted = model.Redo();
        if (!SameNextPlanes(board, before)) {
          Fail("redo wrote to the next planes", after);
        }
        break;
    }
    CheckBoard(board, model.Now().Sound, after);
    CheckSession(view, changed, counted, board, plot, model, after);
  }
  return 0;
}
