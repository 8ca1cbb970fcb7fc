// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The vector instructions the byte scans may use, decided once for every scan of the core.
// SSE2 belongs to every x86-64 processor, so its code always runs where it is built. AVX2 code
// lives in sources of its own compiled for it (MESHFOLD_AVX2_SCAN, set by core/CMakeLists.txt)
// and is run only on a processor that reports it (`__builtin_cpu_supports("avx2")`), since a
// program built for one machine runs on many.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define MESHFOLD_HAVE_SSE2 1
#endif
