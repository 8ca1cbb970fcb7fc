// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a large model and a large folder, offscreen, against the targets:
//   loading until both listings are complete and shown: at most 4 x `cat IN > OUT`;
//   peak memory at most 2.5 x the file; the longest gap between two event-loop turns < 50 ms;
//   a folder of 10,000 files listed in under 0.2 s; 100 unchanged pattern ticks under 1 ms;
//   Options > Preview drawn within 1 s of the listings, adding at most 150 MB, a turn redrawn
//   within 50 ms, the event loop never held over 50 ms.
//   a folder of 1,000,000 files on tmpfs read again after a change with the event loop never
//   held 50 ms.
// usage: meshfold_window_bench [--size-mb N] [--data DIR] [--tmpfs DIR] [--reread-files N]
//                              [--only reread]
#include <sys/resource.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/headless_window.h"
#include "bench/window/bench_services.h"
#include "bench/window/folder_reread_bench.h"
#include "bench/window/preview_bench.h"
#include "bench/window/synthetic_model.h"
#include "core/converter.h"
#include "core/converter_window.h"
#include "core/listing.h"
#include "platform/disk_file_system.h"
#include "platform/qt_clock.h"
#include "platform/settings_store.h"
#include "ui/frm_main.h"
#include "ui/message_sink.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Linux reports ru_maxrss in KiB, hence the factor 1024. The figure is the highest since the
// process began and never falls, so it has to be read before any other work that could raise it.
long peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

// Bounds the waiting loops at 60 seconds from `start`, so a view that does not catch up ends the
// wait instead of hanging the run.
bool pastDeadline(Clock::time_point start) {
    return Clock::now() - start > std::chrono::seconds(60);
}

// Keeps the event loop turning for at least `ms` milliseconds, so queued paints and timers get
// their turn; a plain sleep would hold them back. The 5 limits one call to about 5 ms of events
// before the clock is looked at again.
void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The longest time between two turns of the event loop: a 0 ms timer fires once per turn.
class GapProbe {
public:
    GapProbe() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            // A blocked loop delays the next timeout, so the distance between two timeouts shows
            // how long it was held. With the start at 0 and turns at 10, 12 and 75 ms, the longest
            // gap is 63 ms and began at 12 ms.
            if (now - last_ > longest_) {
                longest_ = now - last_;
                longestAt_ = last_ - started_;
            }
            last_ = now;
        });
    }
    void start() {
        // Both start at the same instant, so the wait for the very first turn counts as a gap as
        // well.
        started_ = last_ = Clock::now();
        longest_ = {};
        timer_.start();
    }
    // The time since the last timeout is not included: the loop must turn once more after the
    // measured work, or a hold at its end goes unseen.
    Clock::duration stop() {
        timer_.stop();
        return longest_;
    }
    // How far into the run the longest gap began.
    Clock::duration longestAt() const { return longestAt_; }

private:
    QTimer timer_;
    Clock::time_point started_;
    Clock::time_point last_;
    Clock::duration longest_{};
    Clock::duration longestAt_{};
};

// Remembers when a widget last painted.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    // Starts at the clock's epoch, so a watch that has seen no paint compares as earlier than a
    // reading taken during the run.
    Clock::time_point lastPaint{};

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A filter runs before the widget handles the event, so this is the moment the paint
        // begins. Returning false below lets the widget go on and paint.
        if (event->type() == QEvent::Paint) lastPaint = Clock::now();
        return false;
    }
};

double timeBareLoader(const std::string& model) {
    // The loader without a window, to tell its own time from the window's.
    meshfold::bench::HeadlessWindow bare(model.substr(0, model.rfind('/')),
                                         model.substr(model.rfind('/') + 1));
    meshfold::platform::DiskFileSystem files;
    meshfold::platform::QtClock clock;
    meshfold::Converter converter(bare, files, clock);
    const auto start = Clock::now();
    converter.load();
    return seconds(Clock::now() - start);
}

// The fastest of three runs counts, which leaves out a first run slowed by reading the input from
// disk. The time includes starting the shell. The copy is deleted afterwards.
double timeCat(const std::string& in, const std::string& out) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        const std::string command = "cat '" + in + "' > '" + out + "'";
        if (std::system(command.c_str()) != 0) std::fprintf(stderr, "cat failed\n");
        best = std::min(best, seconds(Clock::now() - start));
    }
    std::remove(out.c_str());
    return best;
}

struct Options {
    std::uint64_t sizeMb = 200;
    std::string data = "/tmp/meshfold-window-bench";
    std::string tmpfs = "/dev/shm";  // where the folder of a million files is made
    int rereadFiles = 1000000;
    std::string only;  // "reread": that part alone
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--size-mb") options.sizeMb = std::strtoull(argv[i + 1], nullptr, 10);
        if (flag == "--data") options.data = argv[i + 1];
        if (flag == "--tmpfs") options.tmpfs = argv[i + 1];
        if (flag == "--reread-files") options.rereadFiles = std::atoi(argv[i + 1]);
        if (flag == "--only") options.only = argv[i + 1];
    }
    return options;
}

void verdict(const char* what, double value, const char* unit, double target, bool atMost = true) {
    const bool met = atMost ? value <= target : value < target;
    std::printf("  %-44s %10.3f %-3s target %s %.3g %s  %s\n", what, value, unit,
                atMost ? "<=" : "<", target, unit, met ? "met" : "MISSED");
}

void benchLoad(meshfold::ui::frmMain& window, const Options& options) {
    const QString folder = QString::fromStdString(options.data) + "/model";
    QDir().mkpath(folder);
    const std::string model = (folder + "/benchmark.obj").toStdString();
    const std::uint64_t bytes = options.sizeMb * 1000 * 1000;
    if (!QFile::exists(QString::fromStdString(model)) ||
        QFileInfo(QString::fromStdString(model)).size() < qint64(bytes)) {
        if (!meshfold::bench::writeModel(model, bytes, 20261222)) {
            std::fprintf(stderr, "cannot write %s\n", model.c_str());
            std::exit(1);
        }
    }
    const double fileBytes = double(QFileInfo(QString::fromStdString(model)).size());
    const double cat = timeCat(model, model + ".cat");

    auto* dir1 = window.findChild<meshfold::widgets::FolderList*>("Dir1");
    auto* file1 = window.findChild<meshfold::widgets::FileList*>("File1");
    auto* list1 = window.findChild<QAbstractItemView*>("List1");
    auto* list2 = window.findChild<QAbstractItemView*>("List2");
    QString error;
    dir1->setPath(folder, error);
    settle(50);
    file1->selectEntry(QStringLiteral("benchmark.obj"));
    GapProbe gaps;
    const long before = peakResidentBytes();

    // Three loads of the same file (each click starts afresh); the best and the worst count.
    Clock::duration best = Clock::duration::max();
    Clock::duration worst{};
    Clock::duration returned{};
    Clock::duration longestGap{};
    for (int run = 0; run < 3; ++run) {
        gaps.start();
        const auto start = Clock::now();
        emit file1->entryClicked();  // as a click does; returns when the load has ended
        const auto loaded = Clock::now();
        const auto complete = [&] {
            return list1->model()->rowCount() == int(window.summaryListing().count()) &&
                   list2->model()->rowCount() == int(window.outputListing().count());
        };
        while (!complete() && !pastDeadline(start)) QCoreApplication::processEvents();
        // The views take their last rows and paint what changed on the page in the next turn.
        QCoreApplication::processEvents();
        const auto shown = Clock::now();
        if (!complete()) std::printf("  the views did not catch up with the listings!\n");
        const auto gap = gaps.stop();
        std::printf("  run %d: %.3f s, longest gap %.1f ms, %.0f ms into the load\n", run + 1,
                    seconds(shown - start), seconds(gap) * 1000, seconds(gaps.longestAt()) * 1000);
        longestGap = std::max(longestGap, gap);
        if (shown - start < best) returned = loaded - start;
        best = std::min(best, shown - start);
        worst = std::max(worst, shown - start);
    }
    const long peak = peakResidentBytes();
    const double bare = timeBareLoader(model);

    std::printf("Loading %.0f MB (%zu output lines) in the window\n", fileBytes / 1e6,
                window.outputListing().count());
    std::printf("  cat IN > OUT (best of 3)                     %10.3f s\n", cat);
    std::printf("  the loader alone, without a window           %10.3f s\n", bare);
    std::printf("  load returned (best run)                     %10.3f s\n", seconds(returned));
    std::printf("  both listings complete and shown, best of 3  %10.3f s\n", seconds(best));
    std::printf("  both listings complete and shown, worst of 3 %10.3f s\n", seconds(worst));
    verdict("load time / cat time (best)", seconds(best) / cat, "x", 4.0);
    verdict("load time / cat time (worst)", seconds(worst) / cat, "x", 4.0);
    std::printf("  peak resident memory %.0f MB (before the load %.0f MB)\n", double(peak) / 1e6,
                double(before) / 1e6);
    verdict("peak memory / file size", double(peak) / fileBytes, "x", 2.5);
    verdict("longest gap between event-loop turns, 3 loads", seconds(longestGap) * 1000, "ms", 50,
            false);
    QFile::remove(QString::fromStdString(model));
}

void benchFolder(meshfold::ui::frmMain& window, const Options& options) {
    const QString folder = QString::fromStdString(options.data) + "/folder";
    QDir().mkpath(folder);
    for (int i = 0; i < 10000; ++i) {
        QFile file(folder + QStringLiteral("/part_%1.obj").arg(i));
        // Opening for writing creates an empty file, which the destructor closes. Files that exist
        // already are left as they are.
        if (!file.exists() && !file.open(QIODevice::WriteOnly)) std::exit(1);
    }
    auto* dir1 = window.findChild<meshfold::widgets::FolderList*>("Dir1");
    auto* file1 = window.findChild<meshfold::widgets::FileList*>("File1");
    auto* timer1 = window.findChild<QTimer*>("Timer1");
    QString error;
    // Starts from another folder, so that the timed setPath below really changes the path.
    dir1->setPath(QDir::tempPath(), error);
    settle(50);
    PaintWatch painted(file1->viewport());
    const auto start = Clock::now();
    dir1->setPath(folder, error);  // raises Dir1_Change, which fills File1
    // Only a paint that began after this moment ends the wait below; an earlier one would have
    // shown the list before it was filled.
    const auto filled = Clock::now();
    while (painted.lastPaint < filled && !pastDeadline(start)) QCoreApplication::processEvents();
    const auto shown = Clock::now();
    std::printf("A folder of %d files\n", file1->listCount());
    verdict("File1 filled", seconds(filled - start), "s", 0.2);
    verdict("File1 filled and painted", seconds(shown - start), "s", 0.2);

    file1->selectEntry(QStringLiteral("part_5000.obj"));
    const QString pattern = file1->pattern();
    // Stopped so that the timer's own ticks do not mix with the hundred counted ones; it is
    // started again after the check.
    timer1->stop();
    const auto tickStart = Clock::now();
    // QTimer's timeout is a private signal that outside code cannot emit, so it is invoked by
    // name. Timer and caller share a thread, so the connected code runs within the call and the
    // loop measures its full cost.
    for (int tick = 0; tick < 100; ++tick) QMetaObject::invokeMethod(timer1, "timeout");
    const auto ticks = Clock::now() - tickStart;
    // The ticks must leave both the pattern and the selected entry alone; otherwise the time would
    // be that of refilling the list.
    if (file1->pattern() != pattern || file1->entry(file1->listIndex()) != "part_5000.obj")
        std::printf("  the ticks changed the list!\n");
    verdict("100 unchanged pattern ticks", seconds(ticks) * 1000, "ms", 1.0, false);
    timer1->start();
    QDir(folder).removeRecursively();
}

// One line of 300 MB: the window holds it once, in the output listing, and paints a bounded
// start of it, so memory stays near the file's size and painting costs what it always does.
void benchLongLine(meshfold::ui::frmMain& window, const Options& options) {
    const QString folder = QString::fromStdString(options.data) + "/long";
    QDir().mkpath(folder);
    const std::string model = (folder + "/line.obj").toStdString();
    {
        std::FILE* out = std::fopen(model.c_str(), "wb");
        if (out == nullptr) {
            std::fprintf(stderr, "cannot write %s\n", model.c_str());
            std::exit(1);
        }
        const std::string block(std::size_t{1} << 20, '7');
        std::fputs("v ", out);
        for (int i = 0; i < 300; ++i) std::fwrite(block.data(), 1, block.size(), out);
        std::fputs("\r\n", out);
        std::fclose(out);
    }
    const double fileBytes = double(QFileInfo(QString::fromStdString(model)).size());
    auto* dir1 = window.findChild<meshfold::widgets::FolderList*>("Dir1");
    auto* file1 = window.findChild<meshfold::widgets::FileList*>("File1");
    auto* list2 = window.findChild<QAbstractItemView*>("List2");
    QString error;
    dir1->setPath(folder, error);
    settle(50);
    file1->selectEntry(QStringLiteral("line.obj"));
    const long before = peakResidentBytes();
    const auto start = Clock::now();
    emit file1->entryClicked();
    settle(50);
    list2->viewport()->repaint();
    const auto paintStart = Clock::now();
    list2->viewport()->repaint();
    const double paint = seconds(Clock::now() - paintStart);
    const double load = seconds(paintStart - start);
    const long peak = peakResidentBytes();
    std::printf("A single line of %.0f MB in the window (%zu output lines)\n", fileBytes / 1e6,
                window.outputListing().count());
    std::printf("  loaded and shown                             %10.3f s\n", load);
    std::printf("  one repaint of the output list               %10.3f s\n", paint);
    std::printf("  peak resident memory %.0f MB (before the load %.0f MB)\n", double(peak) / 1e6,
                double(before) / 1e6);
    verdict("peak memory / file size, one long line", double(peak) / fileBytes, "x", 1.5);
    // The next load gives the line's storage back.
    QFile::remove(QString::fromStdString(model));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const Options options = parse(argc, argv);
    QApplication application(argc, argv);
    meshfold::bench::BenchWindow harness;
    meshfold::ui::frmMain& window = harness.window;
    window.show();
    settle(100);
    meshfold::bench::benchFolderReread(window, options.tmpfs, options.rereadFiles);
    if (options.only == "reread") return 0;
    std::printf("\n");
    benchFolder(window, options);
    std::printf("\n");
    benchLongLine(window, options);
    std::printf("\n");
    benchLoad(window, options);
    std::printf("\n");
    meshfold::bench::benchPreview(window, options.data, options.sizeMb);
    return 0;
}
