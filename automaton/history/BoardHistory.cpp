/*
 * Keeps board states in a ring by sequence number, each with its planes, population, shape hashes
 * and the cycle or motion fixed when it was recorded. RecordGeneration carries a run forward from
 * the state before, then either keeps a confirmed cycle or searches with FindFirstRepeat. Undo and
 * Redo only move Current and copy planes, so each state's fate comes back with it.
 */
#include "automaton/history/BoardHistory.h"

#include <algorithm>
#include <climits>

TBoardHistory::TBoardHistory(const TBoard& start)
    : Entries(Slots), PlacedHashes(Slots), ShapeHashes(Slots) {
  TEntry& entry = Entries[SlotOf(0)];
  entry.Planes = CurrentPlanes(start);
  entry.Kind = ckStart;
  entry.Population = CountPopulation(start);
  Describe(0);
}

std::size_t TBoardHistory::SlotOf(std::int64_t state) {
  // States are never negative, so the slot is 0 … Capacity. Oldest trails the newest state by at
  // most Capacity, so the live states never share a slot.
  return static_cast<std::size_t>(state % Slots);
}

TBoardHistory::TEntry& TBoardHistory::Append(const TBoard& after, TChangeKind kind) {
  // Whatever could still be redone is dropped by moving Newest back; when the store is full,
  // the slot of the oldest state takes the new one.
  const std::int64_t state = Current + 1;
  Current = Newest = state;
  // Example: recording state 1001 raises Oldest to 1, and state 1001 takes slot 0, which held
  // state 0.
  Oldest = std::max(Oldest, state - Capacity);
  TEntry& entry = Entries[SlotOf(state)];
  entry.Planes.Down = after.CurDown;
  entry.Planes.Up = after.CurUp;
  entry.Kind = kind;
  entry.Rule = {};
  entry.Population = CountPopulation(after);
  entry.RunStart = state;
  entry.MotionFrom = state;
  entry.Period = 0;
  entry.CycleStart = 0;
  entry.Dx = 0;
  entry.Dy = 0;
  Describe(state);
  return entry;
}

void TBoardHistory::Describe(std::int64_t state) {
  const std::size_t slot = SlotOf(state);
  TEntry& entry = Entries[slot];
  entry.Shape = LivingShapeOf(entry.Planes);
  entry.Living = entry.Shape.Height > 0;
  ShapeHashes[slot] = ShapeHash(entry.Shape);
  PlacedHashes[slot] = PlacedHash(entry.Shape, ShapeHashes[slot]);
}

void TBoardHistory::RecordGeneration(const TBoard& after, const TRuleBounds& rule) {
  // Read before Append moves Current. The previous state's run and cycle carry on only if a
  // generation under the same rule led to it.
  const TEntry& before = Entries[SlotOf(Current)];
  const bool sameRun = before.Kind == ckGeneration && before.Rule == rule;
  const std::int64_t runStart = sameRun ? before.RunStart : Current;
  const std::int64_t motionFrom = sameRun ? before.MotionFrom : Current;
  const int knownPeriod = sameRun ? before.Period : 0;
  const std::int64_t knownStart = before.CycleStart;
  const int knownDx = before.Dx;
  const int knownDy = before.Dy;
  const bool moving = knownPeriod > 0 && (knownDx != 0 || knownDy != 0);

  TEntry& entry = Append(after, ckGeneration);
  entry.Rule = rule;
  entry.RunStart = runStart;
  entry.MotionFrom = motionFrom;
  const auto keep = [&] {
    entry.Period = knownPeriod;
    entry.CycleStart = knownStart;
    entry.Dx = knownDx;
    entry.Dy = knownDy;
  };
  // An exact cycle lasts the rest of the run, so no search is needed.
  if (knownPeriod > 0 && !moving) {
    keep();
    return;
  }
  if (moving) {
    // Current is now the new state. Example: with Period 4 and displacement (2, 0), the new shape
    // must be the one four states back moved by (2, 0).
    if (IsMovedBy(Entries[SlotOf(Current - knownPeriod)].Shape, entry.Shape, knownDx, knownDy)) {
      keep();  // unless an exact repeat is found below, which outlasts any motion
    } else {
      // Period stays 0 here because Append reset it. The state before this one was the last that
      // moved so.
      entry.MotionFrom = Current - 1;
    }
  }
  // Period is still 0 only when no cycle or motion holds, so only then is a moved repeat sought;
  // an exact repeat is sought either way.
  FindFirstRepeat(entry, entry.Period == 0);
}

void TBoardHistory::RecordEdit(const TBoard& after) {
  Append(after, ckEdit);
}

void TBoardHistory::FindFirstRepeat(TEntry& entry, bool alsoMoved) const {
  // No earlier state of the run repeats another exactly (that would have been the first
  // repeat), so at most one matches, and the earliest candidate that matches is it. Likewise
  // no two states since MotionFrom are one moved, or the motion would have been found.
  const std::size_t now = SlotOf(Current);
  const std::uint64_t placed = PlacedHashes[now];
  const std::uint64_t shape = ShapeHashes[now];
  const TEntry* moved = nullptr;
  std::int64_t movedState = 0;
  for (std::int64_t state = std::max(entry.RunStart, Oldest); state < Current; ++state) {
    const std::size_t slot = SlotOf(state);
    if (PlacedHashes[slot] == placed && IsMovedBy(Entries[slot].Shape, entry.Shape, 0, 0)) {
      entry.Period = static_cast<int>(Current - state);
      entry.CycleStart = state;
      entry.Dx = 0;
      entry.Dy = 0;
      return;
    }
    // Only the earliest moved match is kept, and the scan goes on because an exact match wins. A
    // moved match never has zero displacement: an equal shape at the same place has an equal
    // PlacedHash and passes the exact test first.
    if (alsoMoved && moved == nullptr && state >= entry.MotionFrom && ShapeHashes[slot] == shape &&
        SameShape(Entries[slot].Shape, entry.Shape)) {
      moved = &Entries[slot];
      movedState = state;
    }
  }
  if (moved != nullptr) {
    entry.Period = static_cast<int>(Current - movedState);
    entry.CycleStart = movedState;
    entry.Dx = entry.Shape.Left - moved->Shape.Left;
    entry.Dy = entry.Shape.Top - moved->Shape.Top;
  }
}

bool TBoardHistory::CanUndo() const {
  return Current > Oldest;
}

bool TBoardHistory::CanRedo() const {
  return Current < Newest;
}

TChangeKind TBoardHistory::Undo(TBoard& board) {
  if (!CanUndo()) {
    return ckEdit;
  }
  const TChangeKind undone = Entries[SlotOf(Current)].Kind;
  --Current;
  Restore(board);
  return undone;
}

TChangeKind TBoardHistory::Redo(TBoard& board) {
  if (!CanRedo()) {
    return ckEdit;
  }
  ++Current;
  Restore(board);
  return Entries[SlotOf(Current)].Kind;
}

void TBoardHistory::Restore(TBoard& board) const {
  const TEntry& entry = Entries[SlotOf(Current)];
  board.CurDown = entry.Planes.Down;
  board.CurUp = entry.Planes.Up;
}

TFate TBoardHistory::Fate() const {
  const TEntry& entry = Entries[SlotOf(Current)];
  if (!entry.Living) {
    return {fkDiesOut, 0, 0};
  }
  if (entry.Period == 0) {
    return {};
  }
  // States since the cycle's first state; for example, CycleStart 6 and Current 12 give 6.
  const auto ago = static_cast<int>(std::min<std::int64_t>(Current - entry.CycleStart, INT_MAX));
  if (entry.Dx != 0 || entry.Dy != 0) {
    return {fkMoving, entry.Period, ago, entry.Dx, entry.Dy};
  }
  return {entry.Period == 1 ? fkStill : fkPeriodic, entry.Period, ago};
}

TPopulation TBoardHistory::Population() const {
  return Entries[SlotOf(Current)].Population;
}

bool TBoardHistory::OnPlot(std::int64_t state) const {
  // The start-up state, being ckStart, counts as a point.
  return Entries[SlotOf(state)].Kind != ckEdit;
}

void TBoardHistory::FillPlot(TPopulationHistory& plot) const {
  // Back from the current state to the oldest point that still fits, then forwards.
  std::int64_t first = Current + 1;
  // Stops at the state of the Capacity-th point back, or at Oldest. Example: Current 500 with only
  // generations ends at 141, which gives 360 points.
  for (int points = 0; first > Oldest && points < TPopulationHistory::Capacity;) {
    --first;
    points += OnPlot(first) ? 1 : 0;
  }
  plot.Clear();
  for (std::int64_t state = first; state <= Current; ++state) {
    if (OnPlot(state)) {
      plot.Record(Entries[SlotOf(state)].Population);
    }
  }
}
