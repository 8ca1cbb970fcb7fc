// Loads one file into the two listings and writes it back, through the window's own Converter
// with a window that shows nothing, and prints how long each step took:
//   "load SECONDS LINES" and "write SECONDS".
// The parent runs it as a child process, so its peak memory is the loader's.
#include <chrono>
#include <cstdio>
#include <string>

#include "core/converter.h"
#include "core/converter_window.h"
#include "core/listing.h"
#include "platform/qt_clock.h"
#include "platform/disk_file_system.h"

namespace {

// The values the loader and the write-back read and change, and nothing on screen.
class HeadlessWindow final : public meshfold::ConverterWindow {
public:
    HeadlessWindow(std::string folder, std::string name)
        : folder_(std::move(folder)), name_(std::move(name)) {}

    meshfold::Listing& list1() override { return list1_; }
    meshfold::Listing& list2() override { return list2_; }
    int check1Value() const override { return 1; }  // "Clean File" ticked, as at start-up
    void setCommand1Enabled(bool) override {}
    void setStatusText(std::string_view) override {}
    std::string dir1Path() const override { return folder_; }
    int file1ListIndex() const override { return 0; }
    std::string file1Entry(int index) const override { return index == 0 ? name_ : ""; }
    void refreshListings() override {}
    void processEvents() override {}
    void showError(std::string_view, std::string_view message) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        failed_ = true;
    }
    void closeNow() override {}

    bool failed() const { return failed_; }

private:
    std::string folder_;
    std::string name_;
    meshfold::Listing list1_;
    meshfold::Listing list2_;
    bool failed_ = false;
};

template <typename Step>
double timed(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER NAME\n", argv[0]);
        return 2;
    }
    HeadlessWindow window(argv[1], argv[2]);
    meshfold::platform::DiskFileSystem files;
    meshfold::platform::QtClock clock;
    meshfold::Converter converter(window, files, clock);

    const double load = timed([&] { converter.File1_Click(); });
    if (window.failed()) return 1;
    std::printf("load %.6f %zu\n", load, window.list2().count());
    const double write = timed([&] { converter.Command1_Click(); });
    if (window.failed()) return 1;
    std::printf("write %.6f\n", write);
    return 0;
}
