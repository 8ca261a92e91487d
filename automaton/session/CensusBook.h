#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "automaton/board/RuleSettings.h"
#include "automaton/census/Census.h"
#include "automaton/census/CensusSummary.h"
#include "automaton/objects/ObjectCode.h"

// A census as the session keeps it: its rule, seed, density and generations, and how many soups
// were asked for, more than it counts when it was stopped.
struct TCensusEntry {
  TCensusOptions Options;
  std::uint64_t SoupsAsked = 0;
  TCensus Census;
  TCensusSummary Summary;  // what a list shows of it, made once

  bool Stopped() const { return Census.Soups() < SoupsAsked; }
};

// The censuses taken in this session, one per rule, in memory only. A rule is the live-neighbour
// counts its bounds admit, so bounds that admit the same counts share one census: (2, 7) and
// (2, 9) both admit 2 to 6, (4, 4) and (6, 1) none.
class TCensusBook {
 public:
  // Keeps the census of its rule, in place of any the rule had, whatever its other options.
  void Keep(TCensusEntry entry);
  // The census of the rule, or null when it has none; valid until the next Keep.
  const TCensusEntry* Find(const TRuleBounds& rule) const;
  std::size_t Size() const { return Entries.size(); }

 private:
  // The counts admitted for survival and for birth, a bit each for 0 … 6.
  using TRuleKey = std::pair<unsigned, unsigned>;
  static TRuleKey KeyOf(const TRuleBounds& rule);

  std::map<TRuleKey, TCensusEntry> Entries;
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
