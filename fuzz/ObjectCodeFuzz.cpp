// Feeds arbitrary text to DecodeObjectCode and checks what it accepts:
// - the kind and period agree with the prefix, and the cells are sorted, normalised, within
//   the bounds, and as many as an xs prefix says;
// - ObjectCode of the cells as the decoded kind (one phase for a still life, the cells as
//   every phase otherwise, up to a period of MostPhases) writes the text back exactly, so that
//   it decodes to the same cells; past that period the encoding after the prefix is the same;
// - for a still life, a symmetric image of the cells moved by a translation that keeps the
//   orientation, both picked from a hash of the text, gets the same code.
// The same bytes are also read as cells, a byte of x and a byte of y each: their code must
// decode to one of their own normalised images and be given again by that image.
//
// Input: the text itself, any bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/ObjectCode.h"

namespace {

constexpr int MostPhases = 64;

[[noreturn]] void Fail(const std::string& what, std::string_view text) {
  std::fprintf(stderr, "object code check failed: %s\ntext (%zu bytes):\n%.*s\n", what.c_str(),
               text.size(), static_cast<int>(text.size()), text.data());
  std::abort();
}

std::uint64_t Hash(std::string_view text) {
  std::uint64_t h = 14695981039346656037u;  // FNV-1a
  for (const char c : text) {
    h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
  }
  return h;
}

TGridPattern Moved(TGridPattern pattern, TGridCell by) {
  for (TGridCell& cell : pattern) {
    cell.X += by.X;
    cell.Y += by.Y;
  }
  return pattern;
}

void CheckAccepted(const TDecodedObject& object, std::string_view text) {
  const char kindLetter = text[1];
  const bool kindAgrees =
      (kindLetter == 's' && object.Kind == okStill && object.Period == 1) ||
      (kindLetter == 'p' && object.Kind == okOscillator && object.Period >= 2) ||
      (kindLetter == 'q' && object.Kind == okSpaceship && object.Period >= 1);
  if (!text.starts_with('x') || !kindAgrees || object.Period > ObjectCodeMaxNumber) {
    Fail("the kind or period does not agree with the prefix", text);
  }
  const std::size_t encodingStart = text.find('_') + 1;
  if (object.Kind == okStill &&
      text.substr(2, encodingStart - 3) != std::to_string(object.Cells.size())) {
    Fail("the cells are not as many as the prefix says", text);
  }
  if (object.Cells.empty() || object.Cells.size() > std::size_t{ObjectCodeMaxCells} ||
      !std::is_sorted(object.Cells.begin(), object.Cells.end()) ||
      std::adjacent_find(object.Cells.begin(), object.Cells.end()) != object.Cells.end()) {
    Fail("the cells are empty, too many, unsorted or repeated", text);
  }
  TGridPattern normalised = object.Cells;
  if (Normalise(normalised) != TGridCell{0, 0}) {
    Fail("the cells are not normalised", text);
  }

  if (object.Period <= MostPhases) {
    const std::vector<TGridPattern> phases(
        static_cast<std::size_t>(object.Kind == okStill ? 1 : object.Period), object.Cells);
    const std::string again = ObjectCode(object.Kind, phases);
    if (again != text) {
      Fail("the cells as that kind write back as " + again, text);
    }
  }
  const std::string stillCode = ObjectCode(okStill, {object.Cells});
  if (stillCode.substr(stillCode.find('_') + 1) != text.substr(encodingStart)) {
    Fail("the cells' encoding writes back as " + stillCode, text);
  }

  if (object.Kind == okStill) {
    const std::uint64_t h = Hash(text);
    const int symmetry = static_cast<int>(h % SymmetryCount);
    const int dy = static_cast<int>((h >> 8) % 2001) - 1000;
    const int dx = 2 * static_cast<int>((h >> 24) % 2001) - 2000 + (dy & 1);
    const std::string image =
        ObjectCode(okStill, {Moved(Transform(object.Cells, symmetry), {dx, dy})});
    if (image != text) {
      Fail("symmetry " + std::to_string(symmetry) + " moved by " + std::to_string(dx) + "," +
               std::to_string(dy) + " gives " + image,
           text);
    }
  }
}

// The bytes as cells of a box of 256 × 256, two bytes a cell.
void CheckCellsOfBytes(std::string_view text) {
  TGridPattern cells;
  for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
    cells.push_back(
        {static_cast<unsigned char>(text[at]), static_cast<unsigned char>(text[at + 1])});
  }
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  const std::string code = ObjectCode(okStill, {cells});
  if (cells.empty()) {
    if (!code.empty()) {
      Fail("no cells give the code " + code, text);
    }
    return;
  }
  const auto decoded = DecodeObjectCode(code);
  if (!decoded) {
    Fail("the bytes' cells give the code " + code + ", which is refused", text);
  }
  bool anImage = false;
  for (int s = 0; s < SymmetryCount && !anImage; ++s) {
    TGridPattern image = Transform(cells, s);
    Normalise(image);
    anImage = image == decoded->Cells;
  }
  if (!anImage || ObjectCode(okStill, {decoded->Cells}) != code) {
    Fail("the bytes' code " + code + " decodes to no image of their cells", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto object = DecodeObjectCode(text)) {
    CheckAccepted(*object, text);
  }
  CheckCellsOfBytes(text);
  return 0;
}
