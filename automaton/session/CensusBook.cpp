#include "automaton/session/CensusBook.h"

namespace {

unsigned CountSet(int lower, int upper) {
  const TCountRange counts = AdmittedCounts(lower, upper);
  unsigned set = 0;
  for (std::int64_t count = counts.First; count <= counts.Last; ++count) {
    set |= 1u << static_cast<unsigned>(count);
  }
  return set;
}

}  // namespace

TCensusBook::TRuleKey TCensusBook::KeyOf(const TRuleBounds& rule) {
  return {CountSet(rule.LiveLower, rule.LiveUpper), CountSet(rule.EmptyLower, rule.EmptyUpper)};
}

void TCensusBook::Keep(TCensusEntry entry) {
  const TRuleKey key = KeyOf(entry.Options.Rule);
  Entries.insert_or_assign(key, std::move(entry));
}

const TCensusEntry* TCensusBook::Find(const TRuleBounds& rule) const {
  const auto found = Entries.find(KeyOf(rule));
  return found == Entries.end() ? nullptr : &found->second;
}

TCensusNote NoteOfCensus(const TCensus& census) {
  TCensusNote note;
  // The first in CensusByCount's order.
  const std::pair<const std::string, TCensusObject>* first = nullptr;
  for (const auto& entry : census.Objects) {
    if (first == nullptr || ComesFirst(entry.first, entry.second, first->first, first->second)) {
      first = &entry;
    }
    note.Spaceships = note.Spaceships || entry.second.Kind == okSpaceship;
  }
  if (first != nullptr) {
    note.Commonest = first->first;
    note.Kind = first->second.Kind;
    note.Count = first->second.Count;
  }
  return note;
}
