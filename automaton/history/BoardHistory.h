#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "automaton/board/Board.h"
#include "automaton/board/Fate.h"
#include "automaton/board/LivingPattern.h"
#include "automaton/board/Population.h"
#include "automaton/board/RuleSettings.h"
#include "automaton/history/LivingShape.h"
#include "automaton/history/PopulationHistory.h"

// What led to a state. An edit is anything but a generation: Create, a mouse stroke,
// clearing, a paste. The start-up board is led to by nothing.
enum TChangeKind { ckGeneration, ckEdit, ckStart };

// The board as it was before and after each change, for undo and redo, and what is known of
// its fate. A fixed store allocated once, at construction: at least Capacity changes can be
// undone; when it is full the oldest change goes. A state is the 1,800 current cells; the
// next planes are never kept nor written. Each state keeps its population too, for the plot.
//
// The fate of a state is decided once, when it is recorded, from the states before it, and
// undo and redo bring it back with the state. A run is the unbroken stretch of generations
// under one rule with no edit since, together with the state it started from; a state
// repeats when its living pattern equals that of an earlier state of its run still in the
// store. The first repeat fixes the cycle's period and first state, and the following
// generations of the run keep them: under one rule the living pattern alone decides the next.
//
// Until a cycle is known, a state may recur moved: its living pattern is that of an earlier
// state moved by a translation that keeps every triangle's orientation. Motion does not keep by
// itself, because the pattern meets the ring, so each later generation of the run must again
// be the state a period before moved by the same displacement. When it is not, the motion is
// over, and the search for a moved repeat starts again from the last state that moved so; the
// search for an exact repeat goes on over the whole run throughout.
class TBoardHistory {
 public:
  static constexpr int Capacity = 1000;

  // The board at start-up: nothing to undo.
  explicit TBoardHistory(const TBoard& start);

  // After one StepGeneration with `rule`.
  void RecordGeneration(const TBoard& after, const TRuleBounds& rule);
  void RecordEdit(const TBoard& after);

  bool CanUndo() const;
  bool CanRedo() const;

  // Writes the current planes of the state before the last change into `board` and returns
  // what that change was. With nothing to undo it changes nothing and returns ckEdit.
  TChangeKind Undo(TBoard& board);

  // Writes back the state the last undo left, as it was saved, and returns what led to it.
  // With nothing to redo it changes nothing and returns ckEdit.
  TChangeKind Redo(TBoard& board);

  // Of the current state: fkDiesOut whenever nothing lives.
  TFate Fate() const;

  TPopulation Population() const;

  // Refills `plot` with the populations of the start-up board and of every state a
  // generation led to, up to the current state and oldest first: the newest that the plot
  // holds, as far back as the store reaches. Edits have no point of their own.
  void FillPlot(TPopulationHistory& plot) const;

 private:
  struct TEntry {
    TCurrentPlanes Planes;
    TChangeKind Kind = ckEdit;  // the change that led here
    TRuleBounds Rule;           // of that change, when it was a generation
    TPopulation Population;
    std::int64_t RunStart = 0;  // the state the run began from
    // The first state that the search for a moved repeat looks at: the run's start, or the last
    // state of a motion that is over.
    std::int64_t MotionFrom = 0;
    TLivingShape Shape;
    bool Living = false;
    // The cycle or the motion known at this state, kept even while nothing lives. Period 0: none
    // yet; a displacement other than (0, 0): a motion.
    int Period = 0;
    std::int64_t CycleStart = 0;
    int Dx = 0;
    int Dy = 0;
  };

  // A state is known by its sequence number, counted from the start-up board; it is kept in
  // the slot of that number modulo Slots.
  static constexpr int Slots = Capacity + 1;

  std::vector<TEntry> Entries;
  // Apart from the entries, so that the search for a repeat reads them densely: a hash of each
  // living pattern where it lies, and one of its shape wherever it lies.
  std::vector<std::uint64_t> PlacedHashes;
  std::vector<std::uint64_t> ShapeHashes;
  std::int64_t Oldest = 0;
  std::int64_t Current = 0;
  std::int64_t Newest = 0;

  static std::size_t SlotOf(std::int64_t state);
  TEntry& Append(const TBoard& after, TChangeKind kind);
  bool OnPlot(std::int64_t state) const;
  // The shape, the hashes and whether anything lives, from the planes of `state`.
  void Describe(std::int64_t state);
  void FindFirstRepeat(TEntry& entry, bool alsoMoved) const;
  void Restore(TBoard& board) const;
};
