#pragma once
// Floats handled kWidth at a time as one value: the rope world's sweeps over
// particles and over the elements of a rope work on a register's worth at
// once. The width is the processor's: eight with AVX2, four with SSE2 (every
// x86-64 processor), and four plain floats elsewhere.
//
// Every operation is the IEEE operation of each lane, with no fused or
// approximate instructions, so a lane gives exactly the bits the same
// arithmetic on one float gives: the width changes the speed, never the result.
//
// Each width lives in a namespace of its own, so that units built for
// different widths (RopeSweeps.h) never share a function of this header.

#if defined(__AVX2__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#else
#include <cmath>
#endif

namespace engine::lanes {

#if defined(__AVX2__)
inline namespace avx2 {

inline constexpr int kWidth = 8;
struct Floats {
    __m256 v;
};
// One all-ones or all-zeros word per lane.
struct Mask {
    __m256 v;
};

inline Floats Load(const float* p) { return {_mm256_loadu_ps(p)}; }
inline void Store(float* p, Floats a) { _mm256_storeu_ps(p, a.v); }
inline Floats Splat(float s) { return {_mm256_set1_ps(s)}; }
// base, base + step, ... base + (kWidth - 1) step.
inline Floats Ramp(float base, float step) {
    return {_mm256_setr_ps(base, base + step, base + 2.0f * step, base + 3.0f * step, base + 4.0f * step,
                           base + 5.0f * step, base + 6.0f * step, base + 7.0f * step)};
}
inline Floats operator+(Floats a, Floats b) { return {_mm256_add_ps(a.v, b.v)}; }
inline Floats operator-(Floats a, Floats b) { return {_mm256_sub_ps(a.v, b.v)}; }
inline Floats operator*(Floats a, Floats b) { return {_mm256_mul_ps(a.v, b.v)}; }
inline Floats operator/(Floats a, Floats b) { return {_mm256_div_ps(a.v, b.v)}; }
inline Floats Sqrt(Floats a) { return {_mm256_sqrt_ps(a.v)}; }
inline Mask operator<(Floats a, Floats b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_LT_OQ)}; }
inline Mask operator<=(Floats a, Floats b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_LE_OQ)}; }
inline Mask operator>(Floats a, Floats b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_GT_OQ)}; }
inline Mask operator>=(Floats a, Floats b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_GE_OQ)}; }
inline Mask operator&(Mask a, Mask b) { return {_mm256_and_ps(a.v, b.v)}; }
inline Mask operator|(Mask a, Mask b) { return {_mm256_or_ps(a.v, b.v)}; }
// Where a holds and b does not.
inline Mask AndNot(Mask a, Mask b) { return {_mm256_andnot_ps(b.v, a.v)}; }
inline bool Any(Mask m) { return _mm256_movemask_ps(m.v) != 0; }
inline bool All(Mask m) { return _mm256_movemask_ps(m.v) == 0xFF; }
// a where the mask is set, else b (bit for bit).
inline Floats Select(Mask m, Floats a, Floats b) { return {_mm256_blendv_ps(b.v, a.v, m.v)}; }
// even[j] = p[2j], odd[j] = p[2j + 1] for the 2 kWidth floats at p.
inline void LoadPairs(const float* p, Floats& even, Floats& odd) {
    const __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
    // Within each 128-bit half: a0 a2 b0 b2 | a4 a6 b4 b6, then the halves put in order.
    const __m256 e = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
    const __m256 o = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    even = {_mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(e), _MM_SHUFFLE(3, 1, 2, 0)))};
    odd = {_mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(o), _MM_SHUFFLE(3, 1, 2, 0)))};
}
inline void StorePairs(float* p, Floats even, Floats odd) {
    const __m256 lo = _mm256_unpacklo_ps(even.v, odd.v), hi = _mm256_unpackhi_ps(even.v, odd.v);
    _mm256_storeu_ps(p, _mm256_permute2f128_ps(lo, hi, 0x20));
    _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
}
// The last lane of `before`, then every lane of a but its last.
inline Floats ShiftIn(Floats a, Floats before) {
    // [before 4..7, a 0..3], then each 128-bit half moved along by one float.
    const __m256i t = _mm256_castps_si256(_mm256_permute2f128_ps(before.v, a.v, 0x21));
    return {_mm256_castsi256_ps(_mm256_alignr_epi8(_mm256_castps_si256(a.v), t, 12))};
}
// Every lane of a but its first, then the last lane of `after`.
inline Floats ShiftOut(Floats a, Floats after) {
    return {_mm256_blend_ps(_mm256_permutevar8x32_ps(a.v, _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 0)), after.v, 0x80)};
}
// Stores the first lane alone.
inline void StoreFirst(float* p, Floats a) { _mm_store_ss(p, _mm256_castps256_ps128(a.v)); }
// p[index[j]] in lane j: eight loads, which the processors we run on do
// sooner than their gather instruction.
inline Floats Gather(const float* p, const int* index) {
    return {_mm256_setr_ps(p[index[0]], p[index[1]], p[index[2]], p[index[3]], p[index[4]], p[index[5]],
                           p[index[6]], p[index[7]])};
}
// From the four floats at q + 4 index[j]: the first in lane j of a, the
// second in b, and so on (eight loads of four and a transpose).
inline void GatherQuads(const float* q, const int* index, Floats& a, Floats& b, Floats& c, Floats& d) {
    const auto rows = [q, index](int j) {
        return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(q + 4 * index[j])),
                                    _mm_loadu_ps(q + 4 * index[j + 4]), 1);
    };
    const __m256 r0 = rows(0), r1 = rows(1), r2 = rows(2), r3 = rows(3);
    // a0 a1 b0 b1 | a4 a5 b4 b5, and so on.
    const __m256 t0 = _mm256_unpacklo_ps(r0, r1), t1 = _mm256_unpacklo_ps(r2, r3);
    const __m256 t2 = _mm256_unpackhi_ps(r0, r1), t3 = _mm256_unpackhi_ps(r2, r3);
    a = {_mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(1, 0, 1, 0))};
    b = {_mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(3, 2, 3, 2))};
    c = {_mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(1, 0, 1, 0))};
    d = {_mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(3, 2, 3, 2))};
}
inline Floats Max(Floats a, Floats b) { return {_mm256_max_ps(a.v, b.v)}; }
// Where a > b does not hold (also where either is not a number).
inline Mask NotGreater(Floats a, Floats b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_NGT_UQ)}; }
// Bit j set where lane j of the mask is.
inline int Bits(Mask m) { return _mm256_movemask_ps(m.v); }

} // namespace avx2
#elif defined(__SSE2__)
inline namespace sse2 {

inline constexpr int kWidth = 4;
struct Floats {
    __m128 v;
};
struct Mask {
    __m128 v;
};

inline Floats Load(const float* p) { return {_mm_loadu_ps(p)}; }
inline void Store(float* p, Floats a) { _mm_storeu_ps(p, a.v); }
inline Floats Splat(float s) { return {_mm_set1_ps(s)}; }
inline Floats Ramp(float base, float step) {
    return {_mm_setr_ps(base, base + step, base + 2.0f * step, base + 3.0f * step)};
}
inline Floats operator+(Floats a, Floats b) { return {_mm_add_ps(a.v, b.v)}; }
inline Floats operator-(Floats a, Floats b) { return {_mm_sub_ps(a.v, b.v)}; }
inline Floats operator*(Floats a, Floats b) { return {_mm_mul_ps(a.v, b.v)}; }
inline Floats operator/(Floats a, Floats b) { return {_mm_div_ps(a.v, b.v)}; }
inline Floats Sqrt(Floats a) { return {_mm_sqrt_ps(a.v)}; }
inline Mask operator<(Floats a, Floats b) { return {_mm_cmplt_ps(a.v, b.v)}; }
inline Mask operator<=(Floats a, Floats b) { return {_mm_cmple_ps(a.v, b.v)}; }
inline Mask operator>(Floats a, Floats b) { return {_mm_cmpgt_ps(a.v, b.v)}; }
inline Mask operator>=(Floats a, Floats b) { return {_mm_cmpge_ps(a.v, b.v)}; }
inline Mask operator&(Mask a, Mask b) { return {_mm_and_ps(a.v, b.v)}; }
inline Mask operator|(Mask a, Mask b) { return {_mm_or_ps(a.v, b.v)}; }
inline Mask AndNot(Mask a, Mask b) { return {_mm_andnot_ps(b.v, a.v)}; }
inline bool Any(Mask m) { return _mm_movemask_ps(m.v) != 0; }
inline bool All(Mask m) { return _mm_movemask_ps(m.v) == 0xF; }
inline Floats Select(Mask m, Floats a, Floats b) { return {_mm_or_ps(_mm_and_ps(m.v, a.v), _mm_andnot_ps(m.v, b.v))}; }
inline void LoadPairs(const float* p, Floats& even, Floats& odd) {
    const __m128 a = _mm_loadu_ps(p), b = _mm_loadu_ps(p + 4);
    even = {_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))};
    odd = {_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))};
}
inline void StorePairs(float* p, Floats even, Floats odd) {
    _mm_storeu_ps(p, _mm_unpacklo_ps(even.v, odd.v));
    _mm_storeu_ps(p + 4, _mm_unpackhi_ps(even.v, odd.v));
}
inline Floats ShiftIn(Floats a, Floats before) {
    // [before 3, before 3, a 0, a 0], then [that 0, that 2, a 1, a 2].
    const __m128 t = _mm_shuffle_ps(before.v, a.v, _MM_SHUFFLE(0, 0, 3, 3));
    return {_mm_shuffle_ps(t, a.v, _MM_SHUFFLE(2, 1, 2, 0))};
}
inline Floats ShiftOut(Floats a, Floats after) {
    // [a 3, a 3, after 3, after 3], then [a 1, a 2, that 0, that 2].
    const __m128 t = _mm_shuffle_ps(a.v, after.v, _MM_SHUFFLE(3, 3, 3, 3));
    return {_mm_shuffle_ps(a.v, t, _MM_SHUFFLE(2, 0, 2, 1))};
}
inline void StoreFirst(float* p, Floats a) { _mm_store_ss(p, a.v); }
inline Floats Gather(const float* p, const int* index) {
    return {_mm_setr_ps(p[index[0]], p[index[1]], p[index[2]], p[index[3]])};
}
inline void GatherQuads(const float* q, const int* index, Floats& a, Floats& b, Floats& c, Floats& d) {
    const __m128 r0 = _mm_loadu_ps(q + 4 * index[0]), r1 = _mm_loadu_ps(q + 4 * index[1]);
    const __m128 r2 = _mm_loadu_ps(q + 4 * index[2]), r3 = _mm_loadu_ps(q + 4 * index[3]);
    const __m128 t0 = _mm_unpacklo_ps(r0, r1), t1 = _mm_unpacklo_ps(r2, r3);
    const __m128 t2 = _mm_unpackhi_ps(r0, r1), t3 = _mm_unpackhi_ps(r2, r3);
    a = {_mm_movelh_ps(t0, t1)};
    b = {_mm_movehl_ps(t1, t0)};
    c = {_mm_movelh_ps(t2, t3)};
    d = {_mm_movehl_ps(t3, t2)};
}
inline Floats Max(Floats a, Floats b) { return {_mm_max_ps(a.v, b.v)}; }
inline Mask NotGreater(Floats a, Floats b) { return {_mm_cmpngt_ps(a.v, b.v)}; }
inline int Bits(Mask m) { return _mm_movemask_ps(m.v); }

} // namespace sse2
#else
inline namespace scalar {

inline constexpr int kWidth = 4;
struct Floats {
    float v[kWidth];
};
struct Mask {
    bool v[kWidth];
};

template <typename Op>
inline Floats Each(Op op) {
    Floats r;
    for (int i = 0; i < kWidth; ++i) r.v[i] = op(i);
    return r;
}
template <typename Op>
inline Mask EachMask(Op op) {
    Mask r;
    for (int i = 0; i < kWidth; ++i) r.v[i] = op(i);
    return r;
}

inline Floats Load(const float* p) { return Each([p](int i) { return p[i]; }); }
inline void Store(float* p, Floats a) {
    for (int i = 0; i < kWidth; ++i) p[i] = a.v[i];
}
inline Floats Splat(float s) { return Each([s](int) { return s; }); }
inline Floats Ramp(float base, float step) {
    return Each([base, step](int i) { return base + static_cast<float>(i) * step; });
}
inline Floats operator+(Floats a, Floats b) { return Each([&](int i) { return a.v[i] + b.v[i]; }); }
inline Floats operator-(Floats a, Floats b) { return Each([&](int i) { return a.v[i] - b.v[i]; }); }
inline Floats operator*(Floats a, Floats b) { return Each([&](int i) { return a.v[i] * b.v[i]; }); }
inline Floats operator/(Floats a, Floats b) { return Each([&](int i) { return a.v[i] / b.v[i]; }); }
inline Floats Sqrt(Floats a) { return Each([&](int i) { return std::sqrt(a.v[i]); }); }
inline Mask operator<(Floats a, Floats b) { return EachMask([&](int i) { return a.v[i] < b.v[i]; }); }
inline Mask operator<=(Floats a, Floats b) { return EachMask([&](int i) { return a.v[i] <= b.v[i]; }); }
inline Mask operator>(Floats a, Floats b) { return EachMask([&](int i) { return a.v[i] > b.v[i]; }); }
inline Mask operator>=(Floats a, Floats b) { return EachMask([&](int i) { return a.v[i] >= b.v[i]; }); }
inline Mask operator&(Mask a, Mask b) { return EachMask([&](int i) { return a.v[i] && b.v[i]; }); }
inline Mask operator|(Mask a, Mask b) { return EachMask([&](int i) { return a.v[i] || b.v[i]; }); }
inline Mask AndNot(Mask a, Mask b) { return EachMask([&](int i) { return a.v[i] && !b.v[i]; }); }
inline bool Any(Mask m) {
    for (int i = 0; i < kWidth; ++i)
        if (m.v[i]) return true;
    return false;
}
inline bool All(Mask m) {
    for (int i = 0; i < kWidth; ++i)
        if (!m.v[i]) return false;
    return true;
}
inline Floats Select(Mask m, Floats a, Floats b) { return Each([&](int i) { return m.v[i] ? a.v[i] : b.v[i]; }); }
inline void LoadPairs(const float* p, Floats& even, Floats& odd) {
    even = Each([p](int i) { return p[2 * i]; });
    odd = Each([p](int i) { return p[2 * i + 1]; });
}
inline void StorePairs(float* p, Floats even, Floats odd) {
    for (int i = 0; i < kWidth; ++i) {
        p[2 * i] = even.v[i];
        p[2 * i + 1] = odd.v[i];
    }
}
inline Floats ShiftIn(Floats a, Floats before) {
    return Each([&](int i) { return i == 0 ? before.v[kWidth - 1] : a.v[i - 1]; });
}
inline Floats ShiftOut(Floats a, Floats after) {
    return Each([&](int i) { return i == kWidth - 1 ? after.v[kWidth - 1] : a.v[i + 1]; });
}
inline void StoreFirst(float* p, Floats a) { p[0] = a.v[0]; }
inline Floats Gather(const float* p, const int* index) { return Each([&](int i) { return p[index[i]]; }); }
inline void GatherQuads(const float* q, const int* index, Floats& a, Floats& b, Floats& c, Floats& d) {
    a = Each([&](int i) { return q[4 * index[i]]; });
    b = Each([&](int i) { return q[4 * index[i] + 1]; });
    c = Each([&](int i) { return q[4 * index[i] + 2]; });
    d = Each([&](int i) { return q[4 * index[i] + 3]; });
}
inline Floats Max(Floats a, Floats b) { return Each([&](int i) { return a.v[i] > b.v[i] ? a.v[i] : b.v[i]; }); }
inline Mask NotGreater(Floats a, Floats b) { return EachMask([&](int i) { return !(a.v[i] > b.v[i]); }); }
inline int Bits(Mask m) {
    int bits = 0;
    for (int i = 0; i < kWidth; ++i) bits |= m.v[i] ? 1 << i : 0;
    return bits;
}

} // namespace scalar
#endif

} // namespace engine::lanes
