// SPDX-License-Identifier: GPL-3.0-or-later
// A folder too large to read in a moment is read again off the window's thread: the window
// keeps answering meanwhile, and the lists change in one step, keeping the selection.
#include <fcntl.h>
#include <unistd.h>

#include <QTimer>
#include <set>

#include "tests/ui/window_fixture.h"

namespace meshfold::ui::testing {
namespace {

constexpr int kFiles = 200000;  // about half a second to read twice, on tmpfs

class LargeFolder : public WindowTest {};

TEST_F(LargeFolder, IsReadAgainOffTheWindowsThreadAndShownInOneStep) {
    QTemporaryDir shm(QStringLiteral("/dev/shm/meshfold-ui-XXXXXX"));
    if (!shm.isValid()) GTEST_SKIP() << "no tmpfs at /dev/shm";
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray name =
            QFile::encodeName(shm.filePath(QStringLiteral("part_%1.obj").arg(i)));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    openWindow();
    QString error;
    ASSERT_TRUE(dir1().setPath(shm.path(), error)) << error.toStdString();
    ASSERT_EQ(file1().listCount(), kFiles);
    ASSERT_TRUE(file1().selectEntry(QStringLiteral("part_100.obj")));
    writeFile(shm.filePath(QStringLiteral("a_new.obj")), "g a\n");

    int turns = 0;
    std::set<int> counts;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        ++turns;
        counts.insert(file1().listCount());
    });
    probe.start();
    QTest::keyClick(window_.get(), Qt::Key_F5);
    EXPECT_TRUE(frmMainTestPeer::rereadingFolder(*window_))
        << "read in place, holding the window up";
    ASSERT_TRUE(waitUntil([&] { return !frmMainTestPeer::rereadingFolder(*window_); }, 60000));
    probe.stop();
    EXPECT_GT(turns, 10) << "the window's event loop stood still during the read";
    EXPECT_EQ(counts, (std::set<int>{kFiles, kFiles + 1})) << "the list changed in one step";
    EXPECT_EQ(file1().entry(file1().listIndex()), "part_100.obj");
    EXPECT_EQ(file1().entry(0), "a_new.obj");
    EXPECT_TRUE(messages_.messages.isEmpty());
}

}  // namespace
}  // namespace meshfold::ui::testing
