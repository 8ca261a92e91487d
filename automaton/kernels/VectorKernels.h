#pragma once

#include <cstdint>

#include "automaton/kernels/CountRule.h"

// The engines' hot loops, one table of them for each instruction set. They are built from one
// source, VectorKernels.inc, once per set with that set's compiler flags, and take plain words
// only: nothing inline from elsewhere runs inside them, so no code built for one set can end up
// in the loops of another.

// A board pack as the loops see it: PackKernelRows rows of PackKernelLanes words for each layer,
// row after row.
inline constexpr int PackKernelLanes = 16;
inline constexpr int PackKernelRows = 30;

struct TPackWords {
  const std::uint32_t* Down;
  const std::uint32_t* Up;
};

struct TPackOut {
  std::uint32_t* Down;
  std::uint32_t* Up;
};

// A free plane's frame: Rows rows of Words words, row after row; FirstRowOdd says whether its
// first row has an odd y.
struct TFrameWords {
  const std::uint64_t* Bits;
  int Rows;
  int Words;
  bool FirstRowOdd;
};

// What a frame holds: the number of living cells, and the rows and the bits (from bit 0 of the
// frame's first word) of the first and last of them; LastRow < FirstRow when none lives.
struct TFrameMeasure {
  int Population;
  int FirstRow;
  int LastRow;
  int FirstBit;
  int LastBit;
};

struct TVectorKernels {
  // One generation of every lane of a pack, its interior rows.
  void (*StepPack)(TPackWords current, TPackOut next, TCountRule rule);
  // The same, and the hash of each lane's result, 0 when it is empty.
  void (*StepPackAndDigest)(TPackWords current, TPackOut next, TCountRule rule,
                            std::uint32_t* hash);
  // Per lane, 1 + the last of `count` rows of PackKernelLanes hashes whose word equals that
  // lane's word of `target`; 0 when none does.
  void (*FindLatest)(const std::uint32_t* hashes, int count, const std::uint32_t* target,
                     std::uint32_t* latest);
  // One generation of every word of a frame into `out`, which holds as many words.
  void (*StepFrame)(TFrameWords frame, std::uint64_t* out, TCountRule rule);
  TFrameMeasure (*MeasureFrame)(TFrameWords frame);
};

extern const TVectorKernels BaselineKernels;
#if defined(TRILIFE_VECTOR_PATHS)
extern const TVectorKernels Avx2Kernels;
extern const TVectorKernels Avx512Kernels;
#endif

// The table of the active path (see VectorPath.h).
const TVectorKernels& ActiveKernels();
