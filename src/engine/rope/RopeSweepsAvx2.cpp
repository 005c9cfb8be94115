// The rope world's sweeps eight floats at a time, for processors with AVX2.
// The build compiles this unit alone with AVX2 enabled (and without
// precompiled headers), on x86-64 only.

#if !defined(__AVX2__)
#error "this unit is built with AVX2 enabled"
#endif

#define ROPE_SWEEPS_TABLE Avx2SweepsTable
#include "engine/rope/RopeSweeps.inl"
