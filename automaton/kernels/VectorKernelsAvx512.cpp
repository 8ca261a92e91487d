// The engines' hot loops for the avx512 path; its compiler flags are set in CMakeLists.txt.
#define KERNEL_TABLE Avx512Kernels
#define KERNEL_VECTOR_BYTES 64
#include "automaton/kernels/VectorKernels.inc"
