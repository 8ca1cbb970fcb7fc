// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QApplication>
#include <QByteArray>
#include <string>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings store lives in a folder of this run only, fixed before any QSettings exists.
    std::string config = "/tmp/meshfold-window-test-XXXXXX";
    if (!mkdtemp(config.data())) return 2;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config));
    // So do the guard copies and records of saves written in place.
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(config + "/state"));
    // Without a runtime folder Qt makes $TMPDIR/runtime-USER, which would outlive the run.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const std::string runtime = config + "/runtime";
        if (::mkdir(runtime.c_str(), 0700) != 0) return 2;
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const std::string remove = "rm -rf '" + config + "'";
    if (std::system(remove.c_str()) != 0) return status == 0 ? 3 : status;
    return status;
}
