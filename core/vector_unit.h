// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The vector instructions the byte scans may use, decided once for every scan of the core.
// SSE2 belongs to every x86-64 processor, so its code always runs where it is built. AVX2 code
// is built wherever the compiler can target it and is run only on a processor that reports it
// (`__builtin_cpu_supports("avx2")`), since a program built for one machine runs on many.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define MESHFOLD_HAVE_SSE2 1
#endif
#if defined(MESHFOLD_HAVE_SSE2) && defined(__GNUC__)
#include <immintrin.h>
#define MESHFOLD_HAVE_AVX2 1
#endif
