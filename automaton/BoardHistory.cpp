/*
 * Keeps board states in rings indexed by a growing 64-bit state number modulo Slots, with Oldest,
 * Current and Newest bounding what undo and redo can reach. Each recorded generation carries its
 * run's start and, once found, the period and cycle start of its living pattern's first repeat.
 * Later generations of the same run under the same rule inherit these instead of searching again.
 * The parallel Hashes ring lets the search pass over slots cheaply before comparing planes.
 */
#include "automaton/BoardHistory.h"

#include <algorithm>
#include <climits>

TBoardHistory::TBoardHistory(const TBoard& start) : Entries(Slots), Hashes(Slots) {
  TEntry& entry = Entries[SlotOf(0)];
  entry.Planes = CurrentPlanes(start);
  entry.Kind = ckStart;
  entry.Population = CountPopulation(start);
  entry.Living = AnyLiving(entry.Planes);
  Hashes[SlotOf(0)] = LivingPatternHash(entry.Planes);
}

// State numbers start at 0 and undo stops at Oldest, so the result is a slot in 0 … Slots − 1; if
// Slots were 8, state 13 would land in slot 5.
std::size_t TBoardHistory::SlotOf(std::int64_t state) {
  return static_cast<std::size_t>(state % Slots);
}

TBoardHistory::TEntry& TBoardHistory::Append(const TBoard& after, TChangeKind kind) {
  // Whatever could still be redone is dropped by moving Newest back; when the store is full,
  // the slot of the oldest state takes the new one.
  const std::int64_t state = Current + 1;
  Current = Newest = state;
  // Oldest trails the new state by at most Capacity: with Capacity 100, state 150 leaves states 50
  // … 150 reachable.
  Oldest = std::max(Oldest, state - Capacity);
  TEntry& entry = Entries[SlotOf(state)];
  entry.Planes.Down = after.CurDown;
  entry.Planes.Up = after.CurUp;
  entry.Kind = kind;
  entry.Rule = {};
  entry.Population = CountPopulation(after);
  entry.RunStart = state;
  entry.Living = AnyLiving(entry.Planes);
  entry.Period = 0;
  entry.CycleStart = 0;
  Hashes[SlotOf(state)] = LivingPatternHash(entry.Planes);
  return entry;
}

void TBoardHistory::RecordGeneration(const TBoard& after, const TRuleBounds& rule) {
  const TEntry& before = Entries[SlotOf(Current)];
  // A generation continues the run only when the state before was a generation under the same
  // rule; otherwise that state before starts a new run as its first pattern.
  const bool sameRun = before.Kind == ckGeneration && before.Rule == rule;
  const std::int64_t runStart = sameRun ? before.RunStart : Current;
  const int knownPeriod = sameRun ? before.Period : 0;
  const std::int64_t knownCycleStart = before.CycleStart;

  TEntry& entry = Append(after, ckGeneration);
  entry.Rule = rule;
  entry.RunStart = runStart;
  // Once a run has found its period it keeps repeating with it, so the search is skipped: period 3
  // with cycle start 7, found at state 10, carries over unchanged to state 11.
  if (knownPeriod > 0) {
    entry.Period = knownPeriod;
    entry.CycleStart = knownCycleStart;
  } else {
    FindFirstRepeat(entry);
  }
}

void TBoardHistory::RecordEdit(const TBoard& after) {
  Append(after, ckEdit);
}

void TBoardHistory::FindFirstRepeat(TEntry& entry) const {
  // No earlier state of the run repeats another (that would have been the first repeat), so
  // at most one matches, and the earliest candidate that matches byte for byte is it.
  const std::uint64_t hash = Hashes[SlotOf(Current)];
  // Starts no earlier than Oldest, since older slots may already hold newer states; a hash
  // collision is settled by SameLivingPattern.
  for (std::int64_t state = std::max(entry.RunStart, Oldest); state < Current; ++state) {
    const std::size_t slot = SlotOf(state);
    if (Hashes[slot] == hash && SameLivingPattern(Entries[slot].Planes, entry.Planes)) {
      // Current 12 matching state 9 gives period 3 and cycle start 9.
      entry.Period = static_cast<int>(Current - state);
      entry.CycleStart = state;
      return;
    }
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
    // Nothing to undo: the board is left as it is.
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
  // A board with nothing alive dies out, whatever period was found.
  if (!entry.Living) {
    return {fkDiesOut, 0, 0};
  }
  if (entry.Period == 0) {
    return {};
  }
  // Generations since the cycle began, capped at INT_MAX.
  const auto ago = static_cast<int>(std::min<std::int64_t>(Current - entry.CycleStart, INT_MAX));
  return {entry.Period == 1 ? fkStill : fkPeriodic, entry.Period, ago};
}

TPopulation TBoardHistory::Population() const {
  return Entries[SlotOf(Current)].Population;
}

bool TBoardHistory::OnPlot(std::int64_t state) const {
  return Entries[SlotOf(state)].Kind != ckEdit;
}

void TBoardHistory::FillPlot(TPopulationHistory& plot) const {
  // Back from the current state to the oldest point that still fits, then forwards.
  std::int64_t first = Current + 1;
  // Counts back until Capacity plot points are found or Oldest is reached, edits giving no point;
  // with Capacity 2 and kinds generation, edit, generation ending at Current, it stops three
  // states back.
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
