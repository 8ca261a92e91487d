#pragma once

// What an object does alone on the free plane.
enum TObjectKind {
  okStill,       // a still life: the same cells every generation
  okOscillator,  // the same cells again after Period generations, in place
  okSpaceship,   // the same cells again after Period generations, moved by (Dx, Dy)
  okDies,        // nothing lives after some generations
  okGrows,       // passes the bound of cells or extent
  okNoRepeat,    // none of these within the bound of generations
};

// The kinds that reach a cycle, and so have a period and a code.
constexpr bool HasCycle(TObjectKind kind) {
  return kind == okStill || kind == okOscillator || kind == okSpaceship;
}
