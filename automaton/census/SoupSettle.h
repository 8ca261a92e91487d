#pragma once

#include <cstdint>
#include <stop_token>

#include "automaton/census/Census.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectClassCache.h"
#include "automaton/survey/BoardPack.h"

// What the census's settling logic needs of the plane that a soup runs on, so that the same
// logic runs on the free plane's bit rows and on a plane stepped cell by cell.
class TSoupPlane {
 public:
  TSoupPlane() = default;
  TSoupPlane(const TSoupPlane&) = delete;
  TSoupPlane& operator=(const TSoupPlane&) = delete;
  virtual ~TSoupPlane() = default;

  virtual void Reset(const TGridPattern& cells) = 0;
  virtual void Step(const TCountRule& rule) = 0;
  virtual int Population() const = 0;
  virtual TGridBox Box() const = 0;
  virtual TGridPattern Cells() const = 0;  // sorted
  // The same cells on the free plane in bit rows.
  virtual TFreePlane FreePlane() const { return TFreePlane(Cells()); }
  // The same for the same cells in the same places; equal hashes, not always equal cells.
  virtual std::uint64_t PlacedHash() const = 0;
  virtual TPlaneGaps Gaps() const;  // from Cells(), unless a plane knows better
};

// The free plane in bit rows, as the census runs its soups.
class TFreeSoupPlane final : public TSoupPlane {
 public:
  void Reset(const TGridPattern& cells) override;
  void Step(const TCountRule& rule) override;
  int Population() const override { return Plane.Population(); }
  TGridBox Box() const override { return Plane.Box(); }
  TGridPattern Cells() const override { return Plane.Cells(); }
  TFreePlane FreePlane() const override { return Plane; }
  std::uint64_t PlacedHash() const override;
  TPlaneGaps Gaps() const override;

 private:
  TFreePlane Plane;
  TFreePlane Next;
};

// The classes of a census's objects, kept by whoever runs the soups of one rule, one for each
// thread: the soups' small objects are classified through it once.
TObjectClassCache SoupClassCache(const TRuleBounds& rule);

// Runs the soup on `plane` under the options' rule until it settles, explodes or reaches the
// options' generations, classifying through `cache`, a SoupClassCache of the options' rule; the
// rule must make objects. Stops early, unresolved, when `stop` is requested.
TSoupRun SettleSoup(TSoupPlane& plane, const TGridPattern& soup, const TCensusOptions& options,
                    TObjectClassCache& cache, const std::stop_token& stop);

// The bounds past which a soup has exploded.
inline constexpr int ExplodedCells = 1200;
inline constexpr int ExplodedExtent = 256;
