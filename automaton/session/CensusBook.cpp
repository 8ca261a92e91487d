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
  // The most numerous, and of equals the first code, as CensusByCount orders them.
  for (const auto& [code, object] : census.Objects) {
    if (object.Count > note.Count) {
      note.Commonest = code;
      note.Kind = object.Kind;
      note.Count = object.Count;
    }
    note.Spaceships = note.Spaceships || object.Kind == okSpaceship;
  }
  return note;
}
