// The engines' hot loops for the baseline path; its compiler flags are set in CMakeLists.txt.
#define KERNEL_TABLE BaselineKernels
#define KERNEL_VECTOR_BYTES 16
#include "automaton/kernels/VectorKernels.inc"
