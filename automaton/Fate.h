#pragma once

// What becomes of a board's living pattern, the set of triangles that are alive or newborn, as
// generations run under one rule. A newborn counts as alive because the next generation ages
// it first, so the living pattern alone decides the next one.
enum TFateKind {
  fkUnknown,   // no repeat seen (yet)
  fkDiesOut,   // nothing lives
  fkStill,     // the pattern equals the one a generation before: period 1
  fkPeriodic,  // the pattern repeats with a period of two or more generations
};
