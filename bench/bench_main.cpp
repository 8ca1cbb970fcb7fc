// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark: makes seeded OBJ inputs of about 1, 20 and 200 MB, each with CR LF line ends and
// as an LF-only variant, and times, on each, meshfold-cli to standard output and in place, the
// window's loader filling both listings and its write-back (CR LF input), and the references
// cat, cat + sync and mawk running an awk script of the same transform. Every case runs as a
// child process, so its peak memory is its own.
//   meshfold_bench [--data DIR] [--sizes 1,20,200] [--runs N]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/compare_outputs.h"
#include "bench/measurements.h"
#include "bench/obj_generator.h"
#include "bench/report.h"

namespace fs = std::filesystem;
using namespace meshfold::bench;

namespace {

struct Settings {
    std::string dataFolder = MESHFOLD_BENCH_DEFAULT_DATA;
    std::vector<int> sizesMb = {1, 20, 200};
    int runs = 3;
};

Settings parseSettings(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--data") {
            settings.dataFolder = value;
        } else if (name == "--runs") {
            settings.runs = std::max(1, std::atoi(value.c_str()));
        } else if (name == "--sizes") {
            settings.sizesMb.clear();
            std::stringstream list(value);
            for (std::string size; std::getline(list, size, ',');)
                settings.sizesMb.push_back(std::atoi(size.c_str()));
        } else {
            std::fprintf(stderr, "unknown argument %s\n", name.c_str());
            std::exit(2);
        }
    }
    return settings;
}

// A fresh copy of the input, flushed, so every timed write starts from the same disk state.
void freshCopy(const std::string& from, const std::string& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    ::sync();
}

void startClean(const std::string& output) {
    fs::remove(output);
    ::sync();
}

void check(Measurement& measurement, const ChildResult& result, const char* what) {
    if (result.exitStatus == 0) return;
    std::fprintf(stderr, "%s exited with %d\n", what, result.exitStatus);
    measurement.failed = true;
}

struct Inputs {
    std::string model;
    std::string output;
    std::string folder;
    std::string cliWork;     // the copy meshfold-cli condenses in place
    std::string stdoutWork;  // where meshfold-cli -o - writes
    std::string windowName;  // the copy the window's loader and write-back condense
    std::string windowWork() const { return folder + "/" + windowName; }
};

// cat IN > OUT && sync OUT, on whatever OUT is now.
void timeCatAndSync(const Inputs& in, Measurement& measurement) {
    const ChildResult copy = runChild({"cat", in.model}, in.output);
    const ChildResult sync = runChild({"sync", in.output});
    check(measurement, copy, "cat");
    check(measurement, sync, "sync");
    measurement.add(copy.seconds + sync.seconds, std::max(copy.peakMegabytes, sync.peakMegabytes));
}

void timeReferences(const Inputs& in, CaseTimes& times) {
    startClean(in.output);
    const ChildResult cat = runChild({"cat", in.model}, in.output);
    check(times.cat, cat, "cat");
    times.cat.add(cat.seconds, cat.peakMegabytes);

    startClean(in.output);
    timeCatAndSync(in, times.catSync);
    freshCopy(in.model, in.output);
    timeCatAndSync(in, times.catOverSync);

    // Like with like: mawk and meshfold-cli -o - both write a file and neither flushes it.
    startClean(in.output);
    const ChildResult awk =
        runChild({"mawk", "-v", "clean=1", "-f", MESHFOLD_BENCH_AWK, in.model}, in.output);
    check(times.awk, awk, "mawk");
    times.awk.add(awk.seconds, awk.peakMegabytes);
}

void timeMeshfold(const Inputs& in, CaseTimes& times) {
    startClean(in.stdoutWork);
    const ChildResult toStdout = runChild({MESHFOLD_CLI_PATH, "-o", "-", in.model}, in.stdoutWork);
    check(times.cliStdout, toStdout, "meshfold-cli -o -");
    times.cliStdout.add(toStdout.seconds, toStdout.peakMegabytes);

    freshCopy(in.model, in.cliWork);
    const ChildResult cli = runChild({MESHFOLD_CLI_PATH, in.cliWork});
    check(times.cli, cli, "meshfold-cli");
    times.cli.add(cli.seconds, cli.peakMegabytes);
    if (times.lfOnly) return;

    freshCopy(in.model, in.windowWork());
    const ChildResult converter =
        runChild({MESHFOLD_BENCH_CONVERTER_PATH, in.folder, in.windowName});
    check(times.load, converter, "the converter");
    double load = 0, write = 0;
    std::size_t lines = 0;
    std::sscanf(converter.output.c_str(), "load %lf %zu\nwrite %lf", &load, &lines, &write);
    times.load.add(load, converter.peakMegabytes);
    times.write.add(write, converter.peakMegabytes);
}

std::string ensureModel(const Settings& settings, int sizeMb) {
    const std::string path = settings.dataFolder + "/model-" + std::to_string(sizeMb) + "mb.obj";
    const auto bytes = static_cast<std::uint64_t>(sizeMb) << 20;
    if (fs::exists(path) && fs::file_size(path) >= bytes) return path;
    std::fprintf(stderr, "making %s\n", path.c_str());
    if (!writeSyntheticObj(path, bytes, 20260101 + static_cast<std::uint64_t>(sizeMb))) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

// The model with every CR LF written as LF alone, as most exporters on Linux write it.
std::string ensureLfVariant(const std::string& model) {
    const std::string path = model.substr(0, model.size() - 4) + "-lf.obj";
    if (fs::exists(path) && fs::last_write_time(path) >= fs::last_write_time(model)) return path;
    std::fprintf(stderr, "making %s\n", path.c_str());
    std::FILE* in = std::fopen(model.c_str(), "rb");
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (in == nullptr || out == nullptr) {
        std::fprintf(stderr, "cannot make %s\n", path.c_str());
        std::exit(1);
    }
    std::vector<char> block(std::size_t{1} << 20);
    bool pendingCr = false;
    for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), in)) > 0;) {
        std::string kept;
        kept.reserve(got + 1);
        for (std::size_t i = 0; i < got; ++i) {
            if (pendingCr && block[i] != '\n') kept += '\r';
            pendingCr = block[i] == '\r';
            if (!pendingCr) kept += block[i];
        }
        std::fwrite(kept.data(), 1, kept.size(), out);
    }
    if (pendingCr) std::fputc('\r', out);
    std::fclose(in);
    if (std::fclose(out) != 0) std::exit(1);
    return path;
}

CaseTimes timeInput(const Settings& settings, const std::string& model, int sizeMb, bool lfOnly) {
    Inputs in;
    in.model = model;
    in.output = settings.dataFolder + "/out.obj";
    in.folder = settings.dataFolder;
    in.cliWork = settings.dataFolder + "/work-cli.obj";
    in.stdoutWork = settings.dataFolder + "/work-stdout.obj";
    in.windowName = "work-window.obj";
    CaseTimes times;
    times.inputMegabytes = static_cast<double>(fs::file_size(in.model)) / (1 << 20);
    times.nominalMegabytes = sizeMb;
    times.lfOnly = lfOnly;
    for (int run = 0; run < settings.runs; ++run) {
        timeReferences(in, times);
        timeMeshfold(in, times);
    }
    // All did the same transform; only the date lines of their headers differ.
    times.stdoutAgreesWithAwk = sameIgnoringDateLine(in.stdoutWork, in.output);
    times.cliAgreesWithAwk = sameIgnoringDateLine(in.cliWork, in.output);
    if (!lfOnly) times.windowAgreesWithCli = sameIgnoringDateLine(in.windowWork(), in.cliWork);
    for (const std::string& file : {in.output, in.cliWork, in.stdoutWork, in.windowWork()})
        fs::remove(file);
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    const Settings settings = parseSettings(argc, argv);
    fs::create_directories(settings.dataFolder);
    std::vector<CaseTimes> results;
    for (const int sizeMb : settings.sizesMb) {
        const std::string model = ensureModel(settings, sizeMb);
        results.push_back(timeInput(settings, model, sizeMb, false));
        results.push_back(timeInput(settings, ensureLfVariant(model), sizeMb, true));
    }
    printReport(results, settings.runs);
    return 0;
}
