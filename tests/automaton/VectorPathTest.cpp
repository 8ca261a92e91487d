#include <gtest/gtest.h>

#include <string>

#include "automaton/kernels/VectorPath.h"

namespace {

// The baseline runs everywhere and comes first; the path taken at start-up is one that runs,
// and a path that cannot run is refused without a change.
TEST(VectorPath, ChoosesAmongThePathsThatRun) {
  const auto paths = RunnableVectorPaths();
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ(paths.front(), vpBaseline);
  const TVectorPath active = ActiveVectorPath();
  EXPECT_TRUE(VectorPathRuns(active));
  EXPECT_FALSE(SetVectorPath(static_cast<TVectorPath>(VectorPathCount)));
  EXPECT_EQ(ActiveVectorPath(), active);
  for (const TVectorPath path : paths) {
    ASSERT_TRUE(SetVectorPath(path));
    EXPECT_EQ(ActiveVectorPath(), path);
  }
  SetVectorPath(active);
  EXPECT_EQ(std::string(VectorPathName(vpBaseline)), "baseline");
  EXPECT_EQ(std::string(VectorPathName(vpAvx2)), "avx2");
  EXPECT_EQ(std::string(VectorPathName(vpAvx512)), "avx512");
}

}  // namespace
