#include <gtest/gtest.h>

TEST(RuleRange, Probe) {}
