// The rope world's sweeps for every processor of the build's kind, and the
// choice of the widest one the processor runs.

#define ROPE_SWEEPS_TABLE BaselineSweeps
#include "engine/rope/RopeSweeps.inl"

namespace engine {

#if defined(ROPE_SWEEPS_AVX2)
const RopeSweeps& Avx2SweepsTable();
#endif

const RopeSweeps* WideSweeps() {
#if defined(ROPE_SWEEPS_AVX2)
    // The processor's answer also covers the system: AVX2 counts only where
    // the system saves the wide registers.
    static const bool runs = __builtin_cpu_supports("avx2");
    return runs ? &Avx2SweepsTable() : nullptr;
#else
    return nullptr;
#endif
}

const RopeSweeps& Sweeps() {
    static const RopeSweeps& chosen = WideSweeps() ? *WideSweeps() : BaselineSweeps();
    return chosen;
}

} // namespace engine
