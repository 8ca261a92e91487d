/*
 * Turns a run's fate into one line of words; the unknown and moving kinds have no wording of their
 * own and fall through to the no-repeat line.
 */
#include "survey/FateLine.h"

std::string FateLine(const TRunFate& fate) {
  const std::string generation = std::to_string(fate.Generation);
  switch (fate.Kind) {
    case fkDiesOut:
      return "dies out at " + generation;
    case fkStill:
      return "still from " + generation;
    case fkPeriodic:
      return "period " + std::to_string(fate.Period) + " from " + generation;
    case fkUnknown:
    case fkMoving:  // the survey's search looks for no motion
      break;
  }
  return "no repeat within " + generation;
}
