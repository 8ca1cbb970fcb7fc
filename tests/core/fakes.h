// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stand-ins for the window, the file system and the clock, so the loader and the
// write-back run in a test exactly as they run behind the real window.

#include "tests/support/fake_window.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/memory_file_system.h"
