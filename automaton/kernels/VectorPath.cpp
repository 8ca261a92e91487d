/*
 * Chooses which kernel table the engines use. On first use it takes the path named by
 * TRILIFE_VECTORS when this processor and build can run it, and otherwise the fastest runnable
 * path. SetVectorPath may switch later. Path and table sit in two atomics, which ActiveVectorPath
 * and ActiveKernels read separately.
 */
#include "automaton/kernels/VectorPath.h"

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "automaton/kernels/VectorKernels.h"

namespace {

const TVectorKernels* KernelsOf(TVectorPath path) {
#if defined(TRILIFE_VECTOR_PATHS)
  switch (path) {
    case vpAvx2:
      return &Avx2Kernels;
    case vpAvx512:
      return &Avx512Kernels;
    case vpBaseline:
      break;
  }
#else
  // Without the vector paths built, only the baseline table exists, so every path maps to it.
  static_cast<void>(path);
#endif
  return &BaselineKernels;
}

// What the processor says it runs; the loops are built for AVX2 with POPCNT, and for AVX-512's
// F, BW and VL with POPCNT.
bool ProcessorRuns(TVectorPath path) {
#if defined(TRILIFE_VECTOR_PATHS)
  // Readies the processor data that __builtin_cpu_supports reads.
  __builtin_cpu_init();
  switch (path) {
    case vpAvx2:
      return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("popcnt") != 0;
    case vpAvx512:
      return __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512bw") != 0 &&
             __builtin_cpu_supports("avx512vl") != 0 && __builtin_cpu_supports("popcnt") != 0;
    case vpBaseline:
      return true;
  }
  return false;
#else
  return path == vpBaseline;
#endif
}

TVectorPath Fastest() {
  // The last of the runnable paths in enum order.
  return RunnableVectorPaths().back();
}

// TRILIFE_VECTORS when it names a path that runs, else the fastest.
TVectorPath StartPath() {
  const char* asked = std::getenv("TRILIFE_VECTORS");
  // An unset or empty variable names no path.
  if (asked == nullptr || *asked == '\0') {
    return Fastest();
  }
  for (int index = 0; index < VectorPathCount; ++index) {
    const auto path = static_cast<TVectorPath>(index);
    if (std::string_view(asked) == VectorPathName(path)) {
      if (VectorPathRuns(path)) {
        return path;
      }
      // A known name that cannot run here is reported and replaced, not kept.
      std::cerr << "trilife: TRILIFE_VECTORS=" << asked
                << " cannot run on this processor or build; taking " << VectorPathName(Fastest())
                << '\n';
      return Fastest();
    }
  }
  std::cerr << "trilife: TRILIFE_VECTORS=" << asked << " is not baseline, avx2 or avx512; taking "
            << VectorPathName(Fastest()) << '\n';
  return Fastest();
}

struct TActive {
  std::atomic<TVectorPath> Path;
  std::atomic<const TVectorKernels*> Kernels;
};

TActive& Active() {
  // Initialised once, on the first call from any thread, and only then is the environment read.
  static TActive active = [] {
    const TVectorPath path = StartPath();
    return TActive{path, KernelsOf(path)};
  }();
  return active;
}

}  // namespace

const char* VectorPathName(TVectorPath path) {
  switch (path) {
    case vpAvx2:
      return "avx2";
    case vpAvx512:
      return "avx512";
    case vpBaseline:
      break;
  }
  return "baseline";
}

bool VectorPathRuns(TVectorPath path) {
  // The range check keeps values cast from outside the enum away from ProcessorRuns.
  return path >= vpBaseline && path < VectorPathCount && ProcessorRuns(path);
}

std::vector<TVectorPath> RunnableVectorPaths() {
  std::vector<TVectorPath> paths;
  for (int index = 0; index < VectorPathCount; ++index) {
    if (VectorPathRuns(static_cast<TVectorPath>(index))) {
      paths.push_back(static_cast<TVectorPath>(index));
    }
  }
  return paths;
}

TVectorPath ActiveVectorPath() {
  return Active().Path.load(std::memory_order_relaxed);
}

bool SetVectorPath(TVectorPath path) {
  // A path that cannot run is refused, and the active one stays as it was.
  if (!VectorPathRuns(path)) {
    return false;
  }
  // Only paths that passed VectorPathRuns reach these stores, so ActiveKernels always hands out a
  // table this processor can run.
  Active().Kernels.store(KernelsOf(path), std::memory_order_relaxed);
  Active().Path.store(path, std::memory_order_relaxed);
  return true;
}

const TVectorKernels& ActiveKernels() {
  return *Active().Kernels.load(std::memory_order_relaxed);
}
