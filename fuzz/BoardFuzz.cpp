// Runs a short session on an arbitrary board and checks the board, the step and the drawing
// after every operation.
//
// Input, little-endian, every missing byte taken as 0:
//   0   four int32 rule bounds: LiveLower, LiveUpper, EmptyLower, EmptyUpper
//   16  int32 fill density
//   20  uint32 seed of the random source
//   24  operation count (the byte modulo MaxOperations + 1)
//   25  MaxOperations records of five bytes: the kind (modulo 4: step, fill, clear,
//       stroke), then two uint16 of a pixel (x modulo 640 and y modulo 560, each less 20, so
//       that strokes reach a little past every edge of the board); a stroke is pressed at its
//       record's pixel and dragged to the next record's
//   65  the current interior, CurDown then CurUp, column by column (missing cells: csEmpty)
//   ... the next planes' interior in the same order (missing cells: 0)
// The rings hold what the program keeps there: csBorder in the current planes, 0 in the next.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "automaton/BoardPack.h"
#include "automaton/Population.h"
#include "automaton/RandomSource.h"
#include "automaton/Seeding.h"
#include "automaton/Step.h"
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
  StepPackAndDigest(packed, stepped, PackRule(bounds), digest);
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

// A stroke may only write the interior of the current planes, and only the state its first
// triangle was toggled to; both of its ends hold that state afterwards, and it says whether
// it changed the board.
void CheckStroke(TBoard& board, TPixelPoint from, TPixelPoint to, const std::string& after) {
  const TBoard before = board;
  TBoardStroke stroke;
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
    return;
  }
  if (!IsInterior(first->Col, first->Row)) {
    Fail("InteriorCellAt gave a cell of the ring or off the board", after);
  }
  const TCellState painted = IsLiving(CellAt(before, *first)) ? csEmpty : csAlive;
  if (CellAt(board, *first) != painted) {
    Fail("the press did not toggle the triangle under it", after);
  }
  stroke.MoveTo(board, to);
  if (const std::optional<TCellRef> last = InteriorCellAt(to.X, to.Y);
      last && CellAt(board, *last) != painted) {
    Fail("the stroke's last triangle does not hold the painted state", after);
  }
  if (!board_checks::BoardDifference(board, before).empty() != stroke.End()) {
    Fail("the stroke's End does not say whether it changed the board", after);
  }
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

  // Until a step, fill or clear rewrites it, the interior may hold anything.
  bool sound = false;
  CheckBoard(board, sound, "loading");
  for (int i = 0; i < operationCount; ++i) {
    const TOperation& operation = operations[i];
    const TBoard before = board;
    std::string after = "operation " + std::to_string(i) + " ";
    switch (operation.Kind % 4) {
      case 0: {
        after += "(step, " + BoundsText(bounds) + ")";
        StepGeneration(board, bounds);
        if (sound) {
          if (const auto difference = StepDifference(before, board, bounds)) {
            Fail(*difference, after);
          }
        }
        sound = true;
        break;
      }
      case 1: {
        after += "(fill, density " + std::to_string(density) + ")";
        SeedByDensity(board, random, density);
        if (density <= 0) {
          CheckInteriorAll(board, csEmpty, "a fill below density 1 left a cell alive", after);
        } else if (density == 1) {
          CheckInteriorAll(board, csAlive, "a fill of density 1 left a cell empty", after);
        }
        if (!SameNextPlanes(board, before)) {
          Fail("the fill wrote to the next planes", after);
        }
        sound = true;
        break;
      }
      case 2: {
        after += "(clear)";
        ClearInterior(board);
        CheckInteriorAll(board, csEmpty, "clearing left a cell that is not empty", after);
        if (!SameNextPlanes(board, before)) {
          Fail("clearing wrote to the next planes", after);
        }
        sound = true;
        break;
      }
      default: {
        // A stroke as the mouse makes it, from this operation's point to the next record's.
        const TOperation& to = operations[i + 1 < MaxOperations ? i + 1 : i];
        after += "(stroke from " + std::to_string(operation.X) + ", " +
                 std::to_string(operation.Y) + " to " + std::to_string(to.X) + ", " +
                 std::to_string(to.Y) + ")";
        CheckStroke(board, {operation.X, operation.Y}, {to.X, to.Y}, after);
        break;
      }
    }
    CheckBoard(board, sound, after);
  }
  return 0;
}
