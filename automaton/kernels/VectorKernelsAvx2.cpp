// The engines' hot loops for the avx2 path; its compiler flags are set in CMakeLists.txt.
#define KERNEL_TABLE Avx2Kernels
#define KERNEL_VECTOR_BYTES 32
#include "automaton/kernels/VectorKernels.inc"
