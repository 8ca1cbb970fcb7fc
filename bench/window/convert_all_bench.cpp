// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Convert All Listed Files in the real window, offscreen, against meshfold-cli on the
// same files: 10 models of 88 MB, and 1,000 small models. Each run starts from the same
// content, flushed; the window is timed from the click on Convert to the run's end, the tool
// from its start to its exit. Target: the window at most 1.3 x the tool; the window's event
// loop never held 50 ms.
// usage: meshfold_convert_all_bench [--data DIR] [--runs N] [--only large|small]
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/window/bench_services.h"
#include "platform/disk_file_system.h"
#include "platform/qt_clock.h"
#include "platform/settings_store.h"
#include "ui/convert_all/convert_all_run.h"
#include "ui/convert_all/convert_question.h"
#include "ui/frm_main.h"
#include "ui/message_sink.h"
#include "widgets/folder_list.h"

namespace fs = std::filesystem;

namespace {

constexpr double kTargetRatio = 1.3;

// A model of about `bytes`, its groups every 64 lines, with CR LF line ends.
std::string model(std::size_t bytes, int seed) {
    std::string text = "# model " + std::to_string(seed) + "\r\nmtllib m.mtl\r\n";
    for (int line = 0; text.size() < bytes; ++line) {
        if (line % 64 == 0) text += "g part" + std::to_string(line / 64) + "\r\n";
        text += "v " + std::to_string(line % 997) + ".125 " + std::to_string(seed) +
                ".5 -1.25\r\nf 1 2 3\r\n";
    }
    return text;
}

struct Folder {
    std::string label;
    fs::path path;
    std::vector<std::string> names;
    std::vector<std::string> contents;
};

Folder makeFolder(const fs::path& data, const std::string& label, int count, std::size_t bytes) {
    Folder folder{label, data / label, {}, {}};
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "m%04d.obj", i);
        folder.names.emplace_back(name);
        folder.contents.push_back(model(bytes, i));
    }
    return folder;
}

// The folder as it was made, flushed, so each timed run starts from the same disk state.
void reset(const Folder& folder) {
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
    for (std::size_t i = 0; i < folder.names.size(); ++i)
        std::ofstream(folder.path / folder.names[i], std::ios::binary) << folder.contents[i];
    ::sync();
}

double cliSeconds(const Folder& folder) {
    std::vector<std::string> command{MESHFOLD_CLI_PATH};
    for (const std::string& name : folder.names) command.push_back((folder.path / name).string());
    const auto result = meshfold::bench::runChild(command, "/dev/null");
    if (result.exitStatus != 0) {
        std::fprintf(stderr, "meshfold-cli failed in %s\n", folder.path.c_str());
        std::exit(1);
    }
    return result.seconds;
}

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct WindowRun {
    double seconds = 0;
    qint64 longestPauseMs = 0;
};

WindowRun windowRun(meshfold::ui::frmMain& window, const Folder& folder) {
    using meshfold::ui::convert_all::ConvertQuestion;
    auto* dir1 = window.findChild<meshfold::widgets::FolderList*>("Dir1");
    QString error;
    dir1->setPath(QDir::tempPath(), error);
    dir1->setPath(QString::fromStdString(folder.path.string()), error);
    settle(50);
    window.findChild<QAction*>("mnuOptionsConvertAll")->trigger();
    ConvertQuestion* question = nullptr;
    while (!(question = window.findChild<ConvertQuestion*>())) settle(1);

    // The pauses are seen by a tick every few milliseconds; the run is waited for in an event
    // loop that sleeps between events, as the program's own does. (Polling for the end would
    // keep a processor busy that the run's threads need, on a machine of two.)
    QElapsedTimer sinceLast;
    QTimer ticks;
    ticks.setInterval(5);
    ticks.setTimerType(Qt::PreciseTimer);
    WindowRun run;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        run.longestPauseMs = std::max(run.longestPauseMs, sinceLast.restart());
    });
    QElapsedTimer clock;
    clock.start();
    sinceLast.start();
    ticks.start();
    question->control<QPushButton>("cmdConvert")->click();
    if (auto* converting = window.findChild<meshfold::ui::convert_all::ConvertAllRun*>()) {
        QEventLoop untilEnded;
        QObject::connect(converting, &meshfold::ui::convert_all::ConvertAllRun::ended, &untilEnded,
                         &QEventLoop::quit, Qt::QueuedConnection);
        untilEnded.exec();
    }
    run.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    ticks.stop();
    // The word on the run (all saved) is closed before the next one.
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown != &window && shown->isVisible()) shown->close();
    settle(20);
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void bench(meshfold::ui::frmMain& window, const Folder& folder, int runs) {
    std::vector<double> cli, shown;
    qint64 longestPause = 0;
    for (int i = 0; i < runs; ++i) {
        reset(folder);
        cli.push_back(cliSeconds(folder));
        reset(folder);
        const WindowRun run = windowRun(window, folder);
        shown.push_back(run.seconds);
        longestPause = std::max(longestPause, run.longestPauseMs);
    }
    const double ratio = median(shown) / median(cli);
    std::printf("%s, median of %d runs:\n", folder.label.c_str(), runs);
    std::printf("  meshfold-cli                 %8.3f s\n", median(cli));
    std::printf("  the window's Convert All     %8.3f s\n", median(shown));
    std::printf("  window / meshfold-cli        %8.2f x   (target <= %.1f x: %s)\n", ratio,
                kTargetRatio, ratio <= kTargetRatio ? "met" : "NOT MET");
    std::printf("  longest event-loop pause     %8lld ms  (target < 50 ms: %s)\n",
                static_cast<long long>(longestPause), longestPause < 50 ? "met" : "NOT MET");
    fs::remove_all(folder.path);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string data = MESHFOLD_BENCH_DEFAULT_DATA;
    int runs = 5;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--data") data = argv[i + 1];
        if (name == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        if (name == "--only") only = argv[i + 1];
    }
    QApplication application(argc, argv);
    meshfold::bench::BenchWindow harness;
    meshfold::ui::frmMain& window = harness.window;
    window.show();
    settle(100);
    if (only != "small")
        bench(window, makeFolder(data, "convert-all-10-of-88MB", 10, std::size_t{88} << 20), runs);
    if (only.empty()) std::printf("\n");
    if (only != "large")
        bench(window, makeFolder(data, "convert-all-1000-small", 1000, 4096), runs);
    return 0;
}
