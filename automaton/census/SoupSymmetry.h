#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "automaton/grid/GridCell.h"

// The symmetries a census's soups can be made with. Each is a group of the tiling's symmetries
// about one point near the middle of the soup's patch: a vertex (v), a triangle's centre (t) or
// an edge's midpoint (e). Cn turns by 360° / n; Dn adds mirrors, n being the group's order. A
// mirror's axis runs either along edges or across triangles through their centres, so D2 and
// the D6 about a vertex come in two kinds, named by their axes (e, t).
enum TSoupSymmetry {
  ssC1,    // none: the patch as drawn
  ssC2v,   // a half turn about a vertex
  ssC2e,   // a half turn about an edge's midpoint
  ssC3v,   // turns by 120° about a vertex
  ssC3t,   // turns by 120° about a triangle's centre
  ssC6v,   // turns by 60° about a vertex
  ssD2e,   // a mirror whose axis runs along edges
  ssD2t,   // a mirror whose axis runs across triangles
  ssD4v,   // a half turn and both mirrors about a vertex
  ssD4e,   // a half turn and both mirrors about an edge's midpoint
  ssD6ve,  // turns by 120° about a vertex, mirrors along edges
  ssD6vt,  // turns by 120° about a vertex, mirrors across triangles
  ssD6t,   // turns by 120° and the three mirrors of a triangle
  ssD12v,  // every turn and mirror about a vertex
};
inline constexpr int SoupSymmetryCount = ssD12v + 1;

// Its name in files and on the command line: "C1", "C2_v", …, "D12_v".
std::string_view SoupSymmetryName(TSoupSymmetry symmetry);
std::optional<TSoupSymmetry> SoupSymmetryNamed(std::string_view name);

// One symmetry of the tiling placed: Transform by Turn (0–11, as TriangleSymmetry numbers
// them), then moved by Shift, which keeps every triangle's orientation.
struct TPlacedSymmetry {
  int Turn = 0;
  TGridCell Shift;

  TGridCell operator()(TGridCell cell) const;
};

// The group's elements, the identity first.
std::vector<TPlacedSymmetry> SoupSymmetryGroup(TSoupSymmetry symmetry);

// The living cells of a patch made symmetric: every cell of the patch's region and of its
// images is alive when the first cell of the patch, row by row, that the group takes it to is
// alive in `patch`. Every cell is thus alive with the patch's own chance, and a C1 patch is
// left as it is. `region` is every cell the patch could hold (sorted), `patch` its living ones.
TGridPattern MadeSymmetric(const TGridPattern& region, const TGridPattern& patch,
                           TSoupSymmetry symmetry);
