#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "automaton/board/RuleSettings.h"
#include "automaton/census/Census.h"
#include "automaton/census/CensusSummary.h"
#include "automaton/objects/ObjectCode.h"

// A census as the session keeps it: its rule, seed, density, generations and symmetry, and how
// many soups were asked for, more than it counts when it was stopped.
struct TCensusEntry {
  TCensusOptions Options;
  std::uint64_t SoupsAsked = 0;
  TCensus Census;
  TCensusSummary Summary;  // what a list shows of it, made once

  bool Stopped() const { return Census.Soups() < SoupsAsked; }
};

// The censuses taken in this session, one per census key (the rule's live-neighbour counts, the
// density and the symmetry), in memory only.
class TCensusBook {
 public:
  // Keeps the census under its key, in place of any the key had, whatever its other options.
  void Keep(TCensusEntry entry);
  // The census of the key, or null when it has none; valid until the next Keep or Remove.
  const TCensusEntry* Find(const TCensusKey& key) const;
  // Any census of the rule, at any density and symmetry, the first by key; null when none.
  const TCensusEntry* FindAny(const TRuleBounds& rule) const;
  void Remove(const TCensusKey& key);
  // Takes the census of the key out of the book, to be carried on without a copy kept here.
  std::optional<TCensusEntry> Take(const TCensusKey& key);
  std::size_t Size() const { return Entries.size(); }

 private:
  std::map<TCensusKey, TCensusEntry> Entries;
};

// What the atlas tells of a rule's census: its commonest object and whether any spaceship was
// found.
struct TCensusNote {
  std::string Commonest;  // the code of the most numerous object; empty when none was counted
  TObjectKind Kind = okStill;
  std::uint64_t Count = 0;
  bool Spaceships = false;
};

TCensusNote NoteOfCensus(const TCensus& census);
