/*
 * Holds the session's censuses in a map ordered by census key. Keep replaces, Find, Take and
 * Remove work on an exact key, and FindAny uses the ordering to find some census of a rule.
 * NoteOfCensus reduces one census to what the atlas shows.
 */
#include "automaton/session/CensusBook.h"

#include <optional>

void TCensusBook::Keep(TCensusEntry entry) {
  const TCensusKey key = CensusKeyOf(entry.Options);
  Entries.insert_or_assign(key, std::move(entry));
}

const TCensusEntry* TCensusBook::Find(const TCensusKey& key) const {
  const auto found = Entries.find(key);
  return found == Entries.end() ? nullptr : &found->second;
}

const TCensusEntry* TCensusBook::FindAny(const TRuleBounds& rule) const {
  // Takes the first entry at or after the rule's key with density 0 and ssC1. It counts only when
  // that entry's Stays and Born equal the rule's.
  const TCensusKey key = CensusKeyOf(rule, 0, ssC1);
  const auto found = Entries.lower_bound(key);
  if (found == Entries.end() || found->first.Stays != key.Stays || found->first.Born != key.Born) {
    return nullptr;
  }
  return &found->second;
}

void TCensusBook::Remove(const TCensusKey& key) {
  Entries.erase(key);
}

std::optional<TCensusEntry> TCensusBook::Take(const TCensusKey& key) {
  // Extract unlinks the node, so the entry is moved out rather than copied.
  auto node = Entries.extract(key);
  if (node.empty()) {
    return std::nullopt;
  }
  std::optional<TCensusEntry> taken(std::move(node.mapped()));
  return taken;
}

// An empty census leaves the note at its defaults: no code, count 0 and no spaceships.
TCensusNote NoteOfCensus(const TCensus& census) {
  TCensusNote note;
  // The first in CensusByCount's order.
  std::optional<std::size_t> first;
  for (std::size_t at = 0; at < census.Objects.size(); ++at) {
    if (!first || ComesFirst(census, at, *first)) {
      first = at;
    }
    // Set when any object, not just the first, is a spaceship.
    note.Spaceships = note.Spaceships || census.Objects.ObjectAt(at).Kind == okSpaceship;
  }
  if (first) {
    const TCensusObject object = census.Objects.ObjectAt(*first);
    note.Commonest = census.Objects.CodeAt(*first);
    note.Kind = object.Kind;
    note.Count = object.Count;
  }
  return note;
}
