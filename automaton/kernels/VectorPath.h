#pragma once

#include <string>
#include <vector>

// The instruction sets that the engines' hot loops are compiled for. The same source is built
// once for each; the fastest one that the processor runs is chosen once at start-up, and
// TRILIFE_VECTORS=baseline|avx2|avx512 in the environment asks for another. Builds for other
// processors than x86-64 have the baseline only, the portable code.
enum TVectorPath { vpBaseline, vpAvx2, vpAvx512 };
inline constexpr int VectorPathCount = 3;

const char* VectorPathName(TVectorPath path);

// Compiled into this build, and run by this processor.
bool VectorPathRuns(TVectorPath path);
std::vector<TVectorPath> RunnableVectorPaths();  // fastest last

// The path the engines take now. The first call chooses it, from TRILIFE_VECTORS or else the
// fastest; a path asked for that cannot run is refused with one line on standard error.
TVectorPath ActiveVectorPath();

// Takes `path` from now on, for every thread; false, and nothing changed, when it cannot run.
// For tests and benchmarks that compare the paths: set it while no engine runs.
bool SetVectorPath(TVectorPath path);
