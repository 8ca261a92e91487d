#pragma once

#include <string>
#include <vector>

#include "automaton/grid/GridCell.h"
#include "automaton/objects/BoardObjects.h"

// A board's objects counted by kind: one entry per distinct object, for a list of them.
struct TObjectTally {
  // Objects with the same key are the same object: the code, or for kinds without one the
  // kind and the cells moved to the grid's corner (Normalise).
  std::string Key;
  TObjectClass Class;  // of the first of them
  // The object as a drawing shows it: the code's canonical phase and orientation, or the
  // normalised cells of the first of them when there is no code.
  TGridPattern Drawing;
  std::vector<TGridPattern> Instances;  // each one's cells on the board, in the board's order
  int ByWall = 0;                       // how many of them are by the wall
};

// The objects tallied in the order of kinds as TObjectKind lists them, the most numerous first
// within a kind, then by key.
std::vector<TObjectTally> TallyObjects(const std::vector<TBoardObject>& objects);

// A spaceship's speed as a fraction of the fastest a pattern can move, written "kc/p": k is
// its displacement in steps between neighbouring triangles of the same orientation (there
// are six, (±2, 0) and (±1, ±1)), p its period, reduced; c is one such step per
// generation: nothing travels faster. {0, 1} for no displacement.
struct TShipSpeed {
  int Steps = 0;
  int Generations = 1;
  friend bool operator==(const TShipSpeed&, const TShipSpeed&) = default;
};
TShipSpeed ShipSpeed(int dx, int dy, int period);
