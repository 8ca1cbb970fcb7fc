// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shared stand-ins for the window, the files and the clock, for running the loader and the
// write-back on fuzzed bytes without a disk or a screen.

#include "tests/support/fake_window.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/memory_byte_source.h"
#include "tests/support/memory_file_system.h"

namespace meshfold::fuzz {

using testing::FakeWindow;
using testing::FixedClock;
using testing::MemoryByteSource;
using testing::MemoryFileSystem;
using testing::ReadSettings;
using testing::YieldSnapshot;

}  // namespace meshfold::fuzz
