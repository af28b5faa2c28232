// What the processor running the program offers beyond the baseline the library is compiled for,
// asked once: the kernels with a faster form for it choose that form at run time. Not part of the
// public interface.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BASECONV_HAS_AVX2_KERNELS 1
#endif

namespace baseconv::decimal::detail {

// Whether the processor has AVX2 (false where no kernel has an AVX2 form).
inline bool hasAvx2() {
#ifdef BASECONV_HAS_AVX2_KERNELS
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

} // namespace baseconv::decimal::detail
