// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QByteArray>
#include <string>

int main(int argc, char** argv) {
    // gtest_discover_tests runs this binary at build time, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder Qt makes $TMPDIR/runtime-USER, which would outlive the run: it
    // gets one of this run only.
    std::string runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime = "/tmp/meshfold-about-test-XXXXXX";
        if (!mkdtemp(runtime.data())) return 2;
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    }
    int status = 0;
    {
        QApplication app(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    if (!runtime.empty() && std::system(("rm -rf '" + runtime + "'").c_str()) != 0)
        return status == 0 ? 3 : status;
    return status;
}
