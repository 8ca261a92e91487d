#pragma once

#include <string>

#include "automaton/survey/RunFate.h"

// A fate in words, on one line: "dies out at 5", "still from 12", "period 6 from 212", or
// "no repeat within 1000".
std::string FateLine(const TRunFate& fate);
