// Finds the objects of any board that ReadRle accepts, under any rule, within small bounds,
// and checks what they must always keep:
// - a rule with births on zero neighbours gives no objects; any other gives objects whose cells
//   are the board's living cells, each once, in the order of the objects' top-left cells;
// - every code decodes, to the kind and period of its object, and to cells that are classified
//   with the same code again; for an object in its cycle as it stands the decoded cells are an
//   image of one of its phases;
// - a symmetric image of a still life, moved, gets the same code.
//
// Input: four bytes for the rule's bounds (each byte b gives b % 10 − 2, so −2 … 7), one byte
// choosing the symmetry and the move, then the RLE text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/rle/Rle.h"

namespace {

// Small enough that a whole board takes milliseconds under any rule.
constexpr TObjectLimits Limits{60, 400, 120};

[[noreturn]] void Fail(const std::string& what, std::string_view text) {
  std::fprintf(stderr, "objects check failed: %s\ntext (%zu bytes):\n%.*s\n", what.c_str(),
               text.size(), static_cast<int>(text.size()), text.data());
  std::abort();
}

TGridPattern Moved(TGridPattern cells, int dx, int dy) {
  for (TGridCell& cell : cells) {
    cell.X += dx;
    cell.Y += dy;
  }
  return cells;
}

// Whether `decoded` is some symmetric image of one of the phases of `cells`, normalised.
bool IsImageOfAPhase(const TGridPattern& decoded, const TGridPattern& cells, int period,
                     const TRuleBounds& rule) {
  TFreePlane plane(cells);
  for (int phase = 0; phase < period; ++phase) {
    const TGridPattern now = plane.Cells();
    for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
      TGridPattern image = Transform(now, symmetry);
      Normalise(image);
      if (image == decoded) {
        return true;
      }
    }
    plane.Step(CountRule(rule));
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) {
    return 0;
  }
  const auto bound = [&](std::size_t at) { return static_cast<int>(data[at] % 10) - 2; };
  const TRuleBounds rule{bound(0), bound(1), bound(2), bound(3)};
  const int choice = data[4];
  const std::string_view text(reinterpret_cast<const char*>(data + 5), size - 5);
  const auto read = ReadRle(text);
  if (std::holds_alternative<TRleError>(read)) {
    return 0;
  }
  const TBoard& board = std::get<TRlePattern>(read).Board;
  const auto objects = FindObjects(board, rule, Limits);
  if (!RuleMakesObjects(rule)) {
    if (!objects.empty()) {
      Fail("a rule with births on zero gave objects", text);
    }
    return 0;
  }

  TGridPattern all;
  for (std::size_t at = 0; at < objects.size(); ++at) {
    const TBoardObject& object = objects[at];
    if (object.Cells.empty() || !std::is_sorted(object.Cells.begin(), object.Cells.end())) {
      Fail("object " + std::to_string(at) + " is empty or unsorted", text);
    }
    if (at > 0 && !(objects[at - 1].Cells.front() < object.Cells.front())) {
      Fail("objects out of the order of their top-left cells", text);
    }
    all.insert(all.end(), object.Cells.begin(), object.Cells.end());

    const TObjectClass& c = object.Class;
    const bool cycle = c.Kind == okStill || c.Kind == okOscillator || c.Kind == okSpaceship;
    if (cycle != !c.Code.empty()) {
      Fail("object " + std::to_string(at) + " has a cycle but no code, or the other way", text);
    }
    if (!cycle) {
      continue;
    }
    const auto decoded = DecodeObjectCode(c.Code);
    if (!decoded || decoded->Kind != c.Kind || decoded->Period != c.Period) {
      Fail("code " + c.Code + " does not decode to its kind and period", text);
    }
    if (ClassifyObject(decoded->Cells, rule, Limits).Code != c.Code) {
      Fail("code " + c.Code + " decodes to cells with another code", text);
    }
    if (c.SettlesAfter == 0 && !IsImageOfAPhase(decoded->Cells, object.Cells, c.Period, rule)) {
      Fail("code " + c.Code + " decodes to no image of the object's phases", text);
    }
    if (c.Kind == okStill) {
      TGridPattern image = Transform(object.Cells, choice % SymmetryCount);
      const int dx = (choice / SymmetryCount) % 9 - 4;
      image = Moved(image, dx, dx % 2 == 0 ? -6 : 7);  // dx + dy even keeps orientation
      if (ClassifyObject(image, rule, Limits).Code != c.Code) {
        Fail("an image of still life " + c.Code + " has another code", text);
      }
    }
  }
  const std::size_t held = all.size();
  std::sort(all.begin(), all.end());
  if (all != LivingCells(board) || held != all.size()) {
    Fail("the objects do not hold the living cells once each", text);
  }
  return 0;
}
