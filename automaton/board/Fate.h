#pragma once

// What becomes of a board's living pattern, the set of triangles that are alive or newborn, as
// generations run under one rule. A newborn counts as alive because the next generation ages
// it first, so the living pattern alone decides the next one.
enum TFateKind {
  fkUnknown,   // no repeat seen (yet)
  fkDiesOut,   // nothing lives
  fkStill,     // the pattern equals the one a generation before: period 1
  fkPeriodic,  // the pattern repeats with a period of two or more generations
  fkMoving,    // the pattern recurs moved, every Period generations so far (a spaceship)
};

// The fate of one state of the board, as far as it is known.
struct TFate {
  TFateKind Kind = fkUnknown;
  int Period = 0;          // 1 for fkStill, the period for fkPeriodic and fkMoving, 0 otherwise
  int CycleStartsAgo = 0;  // generations from the cycle's (or the motion's) first state to this
  // The displacement per period of a moving pattern, in the RLE grid (x + y odd is a ▲): dx + dy
  // is even, as a move that keeps every triangle's orientation. 0 for every other kind.
  int Dx = 0;
  int Dy = 0;

  friend bool operator==(const TFate&, const TFate&) = default;
};
