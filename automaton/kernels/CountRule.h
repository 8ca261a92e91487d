#pragma once

// The four bounds of a rule as the loops take them: live counts brought into 0 … 7. Six
// neighbours give a count of 0 … 6, so a bound below 0 acts as 0 and one above 7 as 7, and every
// int bound is taken exactly; each is then the index of a thermometer word. A plain struct with
// nothing inline, so that the kernels built for each instruction set can take it.
struct TCountRule {
  int LiveLower = 0;
  int LiveUpper = 0;
  int EmptyLower = 0;
  int EmptyUpper = 0;
};
