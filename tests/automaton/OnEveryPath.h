#pragma once

#include <gtest/gtest.h>

#include <string>

#include "automaton/kernels/VectorPath.h"

// A fixture whose tests run once on every vector path that this processor runs, each taking
// its path for the test and giving the one before back after it.
class TOnEveryPath : public testing::TestWithParam<TVectorPath> {
 protected:
  void SetUp() override { ASSERT_TRUE(SetVectorPath(GetParam())) << VectorPathName(GetParam()); }
  void TearDown() override { SetVectorPath(Before); }

 private:
  TVectorPath Before = ActiveVectorPath();
};

inline std::string PathName(const testing::TestParamInfo<TVectorPath>& info) {
  return VectorPathName(info.param);
}

// Instantiates the TEST_P tests of `fixture`, a class derived from TOnEveryPath, on every path.
#define INSTANTIATE_ON_EVERY_PATH(fixture) \
  INSTANTIATE_TEST_SUITE_P(Paths, fixture, testing::ValuesIn(RunnableVectorPaths()), PathName)
