// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/real_files.h"

// The settings store must write into a folder of the test's own: XDG_CONFIG_HOME is set before
// the first QSettings exists, for the whole run.
int main(int argc, char** argv) {
    meshfold::testing::TempFolder configHome;
    ::setenv("XDG_CONFIG_HOME", configHome.path().c_str(), 1);
    // Guard copies of saves written in place, too, go to a folder of the test's own.
    meshfold::testing::TempFolder stateHome;
    ::setenv("XDG_STATE_HOME", stateHome.path().c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
