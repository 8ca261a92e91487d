#include <gtest/gtest.h>

#include "automaton/session/CensusBook.h"

namespace {

TCensusKey KeyOf(const TRuleBounds& rule) {
  return CensusKeyOf(rule, TCensusOptions{}.Density, ssC1);
}

TCensusEntry EntryOf(const TRuleBounds& rule, std::uint64_t settled) {
  TCensusEntry entry;
  entry.Options.Rule = rule;
  entry.SoupsAsked = settled;
  entry.Census.Settled = settled;
  entry.Census.Objects.Add("xs6_0333", {okStill, 1, 0, 0, 6, 3 * settled, {}});
  return entry;
}

}  // namespace

// Bounds are one rule when they admit the same counts; another count is another rule.
TEST(CensusBook, KeepsOneCensusPerSetOfAdmittedCounts) {
  TCensusBook book;
  EXPECT_EQ(book.Find(KeyOf({2, 4, 2, 4})), nullptr);
  book.Keep(EntryOf({2, 7, 6, 1}, 10));

  struct {
    const char* Name;
    TRuleBounds Rule;
    bool Same;
  } const cases[] = {
      {"the same bounds", {2, 7, 6, 1}, true},
      {"an upper bound past 6", {2, 9, 6, 1}, true},
      {"another way to admit no birth", {2, 7, 3, 3}, true},
      {"a negative lower bound that admits no birth", {2, 7, -4, 0}, true},
      {"survival on 2 to 5 only", {2, 6, 6, 1}, false},
      {"births on 3", {2, 7, 3, 4}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TCensusEntry* found = book.Find(KeyOf(c.Rule));
    EXPECT_EQ(found != nullptr, c.Same);
    if (found) {
      EXPECT_EQ(found->Census.Settled, 10u);
      EXPECT_EQ(found->Options.Rule, (TRuleBounds{2, 7, 6, 1}));
    }
  }

  // A census taken again under equal bounds takes the place of the first.
  book.Keep(EntryOf({2, 8, 5, 5}, 20));
  EXPECT_EQ(book.Size(), 1u);
  EXPECT_EQ(book.Find(KeyOf({2, 7, 6, 1}))->Census.Settled, 20u);
  EXPECT_FALSE(book.Find(KeyOf({2, 7, 6, 1}))->Stopped());
}

TEST(CensusBook, AStoppedCensusCountsFewerSoupsThanAsked) {
  TCensusEntry entry = EntryOf({2, 4, 2, 4}, 10);
  entry.SoupsAsked = 100;
  EXPECT_TRUE(entry.Stopped());
}

// The note names the most numerous object (the first code of equals) and whether any
// spaceship was counted, however rare.
TEST(CensusBook, TheNoteNamesTheCommonestObjectAndAnySpaceship) {
  TCensus census;
  EXPECT_EQ(NoteOfCensus(census).Commonest, "");
  EXPECT_FALSE(NoteOfCensus(census).Spaceships);

  census.Objects.Add("xs6_0333", {okStill, 1, 0, 0, 6, 40, {}});
  census.Objects.Add("xp2_0121", {okOscillator, 2, 0, 0, 3, 40, {}});
  census.Objects.Add("xs4_33", {okStill, 1, 0, 0, 4, 7, {}});
  TCensusNote note = NoteOfCensus(census);
  EXPECT_EQ(note.Commonest, "xp2_0121");
  EXPECT_EQ(note.Kind, okOscillator);
  EXPECT_EQ(note.Count, 40u);
  EXPECT_FALSE(note.Spaceships);
  EXPECT_EQ(note.Commonest, CensusByCount(census).front().first);

  census.Objects.Add("xq2_254", {okSpaceship, 2, 1, -1, 4, 1, {}});
  note = NoteOfCensus(census);
  EXPECT_EQ(note.Commonest, "xp2_0121");
  EXPECT_TRUE(note.Spaceships);
}

// The density and the symmetry make censuses of one rule apart; any of them tells the atlas
// about the rule, and one can be removed without the others.
TEST(CensusBook, KeepsOneCensusPerDensityAndSymmetry) {
  TCensusBook book;
  TCensusEntry denser = EntryOf({2, 4, 3, 4}, 5);
  denser.Options.Density = 10;
  TCensusEntry mirrored = EntryOf({2, 4, 3, 4}, 6);
  mirrored.Options.Symmetry = ssD2e;
  book.Keep(denser);
  EXPECT_EQ(book.Find(KeyOf({2, 4, 3, 4})), nullptr);
  ASSERT_NE(book.FindAny({2, 4, 3, 4}), nullptr);
  book.Keep(EntryOf({2, 4, 3, 4}, 7));
  book.Keep(mirrored);
  EXPECT_EQ(book.Size(), 3u);
  EXPECT_EQ(book.Find(CensusKeyOf(denser.Options))->Census.Settled, 5u);
  EXPECT_EQ(book.Find(CensusKeyOf(mirrored.Options))->Census.Settled, 6u);
  EXPECT_EQ(book.Find(KeyOf({2, 4, 3, 4}))->Census.Settled, 7u);
  EXPECT_EQ(book.FindAny({2, 5, 3, 4}), nullptr);
  book.Remove(CensusKeyOf(denser.Options));
  EXPECT_EQ(book.Find(CensusKeyOf(denser.Options)), nullptr);
  EXPECT_EQ(book.Size(), 2u);
  ASSERT_NE(book.FindAny({2, 4, 3, 4}), nullptr);
}

// A census taken out to be carried on leaves the book, with nothing of it kept there.
TEST(CensusBook, TakesACensusOut) {
  TCensusBook book;
  book.Keep(EntryOf({2, 4, 3, 4}, 5));
  book.Keep(EntryOf({2, 4, 3, 5}, 6));
  EXPECT_FALSE(book.Take(KeyOf({2, 4, 2, 4})).has_value());
  const std::optional<TCensusEntry> taken = book.Take(KeyOf({2, 4, 3, 4}));
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->Census.Settled, 5u);
  EXPECT_EQ(book.Find(KeyOf({2, 4, 3, 4})), nullptr);
  EXPECT_EQ(book.Size(), 1u);
  EXPECT_FALSE(book.Take(KeyOf({2, 4, 3, 4})).has_value());
}
