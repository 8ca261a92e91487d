// The engines' hot loops once more with 64-byte vectors, the AVX-512 path's width, but under the
// flags of the tests: GCC splits vectors wider than the processor's, so the loops' handling of
// that width is checked on any processor, against the baseline (KernelWidthTest.cpp).
#define KERNEL_TABLE WideTestKernels
#define KERNEL_VECTOR_BYTES 64
#include "automaton/kernels/VectorKernels.inc"
