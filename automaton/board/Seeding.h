#pragma once

#include "automaton/board/Board.h"
#include "automaton/board/RandomSource.h"

// Start-up fill: seeds the source from the clock, makes every cell of both current planes
// alive with chance 1/3 (ring included, ▼ drawn before ▲), then lays the border ring.
void SeedStart(TBoard& board, TRandomSource& random);

// The start-up fill from a source already seeded, so that a fixed seed gives a fixed board.
void FillStart(TBoard& board, TRandomSource& random);

// Refills the interior of both current planes: each triangle is alive with chance
// 1 / Density and empty otherwise. A Density of 0 or below leaves every one empty.
void SeedByDensity(TBoard& board, TRandomSource& random, int Density);
