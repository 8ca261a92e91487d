/*
 * Tests that atlas summaries become CSV rows with the fields in header order, that a whole atlas
 * is written as the header followed by one row per rule set, and that FateLine puts a run's fate
 * on one line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "survey/AtlasCsv.h"
#include "survey/FateLine.h"

namespace {

// Only the median and the mean living vary, so each expected row differs from the others in its
// last two fields alone.
TRuleSummary Summary(double median, double meanLiving) {
  TRuleSummary summary;
  summary.Rule = {2, 4, 3, 6};
  summary.DiesOut = 1;
  summary.Still = 12;
  summary.Periodic = 2;
  summary.NoRepeat = 1;
  summary.CommonPeriod = 6;
  summary.MedianGeneration = median;
  summary.MeanLiving = meanLiving;
  return summary;
}

TEST(AtlasCsvRow, WritesTheFieldsInHeaderOrder) {
  // The median is written in its shortest form (212, 35.5, 0), the mean always with four decimals
  // (1/3 gives 0.3333), and NoMedian gives an empty field.
  EXPECT_EQ(AtlasCsvRow(Summary(212, 0.25)), "2,4,3,6,1,12,2,1,6,212,0.2500");
  EXPECT_EQ(AtlasCsvRow(Summary(35.5, 1.0 / 3)), "2,4,3,6,1,12,2,1,6,35.5,0.3333");
  EXPECT_EQ(AtlasCsvRow(Summary(0, 1)), "2,4,3,6,1,12,2,1,6,0,1.0000");
  EXPECT_EQ(AtlasCsvRow(Summary(NoMedian, 0)), "2,4,3,6,1,12,2,1,6,,0.0000");
}

TEST(WriteAtlasCsv, WritesTheHeaderThenARowPerRuleSet) {
  const std::vector<TRuleSummary> atlas = {Summary(1, 0.5), Summary(2, 0.5)};
  std::ostringstream out;
  // The classic locale keeps the decimal point a '.' whatever the machine's locale is.
  out.imbue(std::locale::classic());
  WriteAtlasCsv(out, atlas);
  EXPECT_EQ(out.str(),
            "live_lower,live_upper,empty_lower,empty_upper,dies,still,periodic,no_repeat,"
            "common_period,median_generation,mean_living\n"
            "2,4,3,6,1,12,2,1,6,1,0.5000\n"
            "2,4,3,6,1,12,2,1,6,2,0.5000\n");
}

TEST(FateLine, SaysTheFateOnOneLine) {
  EXPECT_EQ(FateLine({fkDiesOut, 0, 5, 0}), "dies out at 5");
  EXPECT_EQ(FateLine({fkStill, 1, 12, 40}), "still from 12");
  EXPECT_EQ(FateLine({fkPeriodic, 6, 212, 40}), "period 6 from 212");
  // For an unknown fate, the third field is read as the generation limit that was reached.
  EXPECT_EQ(FateLine({fkUnknown, 0, 1000, 600}), "no repeat within 1000");
}

}  // namespace
