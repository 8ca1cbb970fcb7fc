// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window/folder_reread_bench.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string>

#include "ui/frm_main.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"

namespace meshfold::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Measures how soon the window's file list shows a file added to a large folder, and how long the
// event loop stalls meanwhile. A fresh folder is filled with empty files and the window browses
// into it. Then each of three rounds adds one file and turns the event loop by hand until the
// list's count has grown by one. A zero-interval timer on the same thread sees the stalls: while
// something holds the loop, the timer cannot fire, so the gap between two firings is the pause.
double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

bool makeEmptyFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

// Turns the event loop until `done` holds or 120 s pass; gives the longest time between two
// turns, which a 0 ms timer measures by firing once per turn.
template <typename Done>
Clock::duration longestPauseUntil(const Done& done, bool& held) {
    Clock::duration longest{};
    auto last = Clock::now();
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    });
    probe.start();
    const auto start = Clock::now();
    // `held` is assigned before the clock is read, so on return it tells whether the condition was
    // met or the 120 s ran out.
    while (!(held = done()) && Clock::now() - start < std::chrono::seconds(120))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The list lays itself out and paints once it has the rows: count that too.
    const auto shown = Clock::now();
    // This tail runs in full on every call, so a caller that times the whole call has to take 300
    // ms off.
    while (Clock::now() - shown < std::chrono::milliseconds(300))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    probe.stop();
    return longest;
}

}  // namespace

void benchFolderReread(ui::frmMain& window, const std::string& tmpfs, int files) {
    const std::string folder = tmpfs + "/meshfold-reread-bench";
    QDir(QString::fromStdString(folder)).removeRecursively();
    QDir().mkpath(QString::fromStdString(folder));
    const auto made = Clock::now();
    for (int i = 0; i < files; ++i) {
        if (!makeEmptyFile(folder + "/part_" + std::to_string(i) + ".obj")) {
            std::fprintf(stderr, "cannot make file %d in %s\n", i, folder.c_str());
            return;
        }
    }
    std::printf("A folder of %d files on %s (made in %.1f s)\n", files, tmpfs.c_str(),
                milliseconds(Clock::now() - made) / 1000);
    auto* dir1 = window.findChild<widgets::FolderList*>("Dir1");
    auto* file1 = window.findChild<widgets::FileList*>("File1");
    QString error;
    const auto opened = Clock::now();
    dir1->setPath(QString::fromStdString(folder), error);  // read here, as browsing into it is
    std::printf("  browsed into, read on the window's thread      %10.1f ms\n",
                milliseconds(Clock::now() - opened));
    bool held = false;
    // The condition never holds, so the loop turns for the full 120 s and the tail; the pause
    // returned is dropped.
    longestPauseUntil([] { return false; }, held);  // settled

    for (int round = 0; round < 3; ++round) {
        // Taken before the file is made, since the wait below looks for exactly one entry more
        // than this.
        const int before = file1->listCount();
        const auto changed = Clock::now();
        makeEmptyFile(folder + "/new_" + std::to_string(round) + ".obj");
        const Clock::duration pause =
            longestPauseUntil([&] { return file1->listCount() == before + 1; }, held);
        // The 300 ms tail is subtracted: 340 ms on the clock is printed as 40 ms.
        std::printf("  a file added, the list shows it after         %10.1f ms%s\n",
                    milliseconds(Clock::now() - changed) - 300, held ? "" : " (never shown!)");
        std::printf(
            "  longest pause of the event loop meanwhile     %10.1f ms  target < 50 ms  %s\n",
            milliseconds(pause), milliseconds(pause) < 50 && held ? "met" : "MISSED");
    }
    // The window is moved to another folder before this one is deleted under it.
    dir1->setPath(QDir::tempPath(), error);
    QDir(QString::fromStdString(folder)).removeRecursively();
}

}  // namespace meshfold::bench
