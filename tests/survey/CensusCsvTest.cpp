#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "survey/CensusCsv.h"

namespace {

TEST(CensusCsvRow, WritesEveryFieldInItsPlace) {
  EXPECT_EQ(CensusCsvRow("xq2_2105", {okSpaceship, 2, -1, -1, 4, 12}),
            "xq2_2105,spaceship,2,-1,-1,4,12");
  EXPECT_EQ(CensusCsvRow("xs6_0333", {okStill, 1, 0, 0, 6, 18446744073709551615u}),
            "xs6_0333,still,1,0,0,6,18446744073709551615");
}

// The most numerous first, ties by code, then the three soup counts with only a kind and a
// count, so that summing the count column adds objects and soups alike.
TEST(WriteCensusCsv, WritesObjectsByCountThenTheSoups) {
  TCensus census;
  census.Settled = 7;
  census.Exploded = 2;
  census.Unresolved = 1;
  census.Objects["xs4_33"] = {okStill, 1, 0, 0, 4, 3};
  census.Objects["xp2_0121"] = {okOscillator, 2, 0, 0, 3, 3};
  census.Objects["xs6_0333"] = {okStill, 1, 0, 0, 6, 11};
  std::ostringstream out;
  WriteCensusCsv(out, census);
  EXPECT_EQ(out.str(),
            "code,kind,period,dx,dy,cells,count\n"
            "xs6_0333,still,1,0,0,6,11\n"
            "xp2_0121,oscillator,2,0,0,3,3\n"
            "xs4_33,still,1,0,0,4,3\n"
            ",exploded,,,,,2\n"
            ",unresolved,,,,,1\n"
            ",settled,,,,,7\n");
  std::ostringstream empty;
  WriteCensusCsv(empty, {});
  EXPECT_EQ(empty.str(),
            "code,kind,period,dx,dy,cells,count\n,exploded,,,,,0\n,unresolved,,,,,0\n"
            ",settled,,,,,0\n");
}

}  // namespace
