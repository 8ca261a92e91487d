/*
 * Checks a search query before any solver exists and returns the first problem as a message, or an
 * empty string when the query passes. The checks run in a fixed order (period, shift parity, box,
 * cell bounds, symmetry, fixed cells), so only the earliest failure is reported.
 */
#include <string>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/search/Search.h"

// The query's checks need no solver: the command and the window refuse a query before the
// search is started, where the solver may not be built.
namespace {

constexpr int MostPeriod = 64;
constexpr int MostSide = 64;

}  // namespace

// Maps the origin and the shift and compares the difference of their images with the shift. Any
// translation in the map cancels out, so only its turn or reflection is tested. A zero shift is
// always kept, since both points map to one image.
bool SymmetryKeepsMotion(int symmetry, int dx, int dy) {
  const TSymmetryMap map(symmetry);
  const TGridCell from = map({0, 0});
  const TGridCell to = map({dx, dy});
  return to.X - from.X == dx && to.Y - from.Y == dy;
}

std::string QueryError(const TSearchQuery& query) {
  const auto inBox = [&](const TGridCell& cell) {
    return cell.X >= 0 && cell.Y >= 0 && cell.X < query.Width && cell.Y < query.Height;
  };
  if (query.Period < 1 || query.Period > MostPeriod) {
    return "the period must be 1 to " + std::to_string(MostPeriod);
  }
  // With a negative odd sum, % gives −1, which is still nonzero, so odd shifts are refused in
  // either direction.
  if ((query.Dx + query.Dy) % 2 != 0) {
    return "the shift's dx + dy must be even";
  }
  if (query.Width < 1 || query.Height < 1 || query.Width > MostSide || query.Height > MostSide) {
    return "the box must be 1 to " + std::to_string(MostSide) + " cells each way";
  }
  // A MaxCells of 0 means no maximum.
  if (query.MinCells < 1 || (query.MaxCells != 0 && query.MaxCells < query.MinCells)) {
    return "the cells must be at least 1, and the maximum no less than the minimum";
  }
  // The range is checked before SymmetryKeepsMotion, so no map is built from an out-of-range
  // symmetry.
  if (query.Symmetry != NoSymmetry && (query.Symmetry < 0 || query.Symmetry >= SymmetryCount ||
                                       !SymmetryKeepsMotion(query.Symmetry, query.Dx, query.Dy))) {
    return "the symmetry must be 0 to 11 and take the shift to itself";
  }
  for (const auto* cells : {&query.Alive, &query.Dead}) {
    for (const TGridCell& cell : *cells) {
      if (!inBox(cell)) {
        return "fixed cells must lie in the box";
      }
    }
  }
  return {};
}
