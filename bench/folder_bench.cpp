// SPDX-License-Identifier: GPL-3.0-or-later
// What a save of a small model costs: meshfold-cli saves 100 small models in a folder of 100
// files and in one of 20,000, and the per-file times are compared (a save's cost must not grow
// with its folder); and beside the least a safe replace does (safe_replace.c), run in turns
// with it on the same folder, so the machine's load falls on both alike.
//   meshfold_folder_bench [--data DIR] [--runs N]

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_process.h"

namespace fs = std::filesystem;
using meshfold::bench::runChild;

namespace {

// Times how meshfold-cli saves small models, in two experiments. The first saves the same 100
// names in a folder of 100 files and in one of 20,000 and compares the median times per file. The
// second, againstThePeer, alternates the tool with a plain safe replace on one folder and takes
// the median of the paired ratios. The saved files are rewritten and flushed before every timed
// run. The targets only choose the word printed beside a ratio; the exit status does not depend on
// them.
constexpr int kSaved = 100;
constexpr double kTargetRatio = 1.3;
constexpr double kPeerTarget = 1.3;
constexpr int kPeerRuns = 10;

// One comment line and four groups of ten lines (a g, eight v, an f) make 41 lines. The index
// changes only the first line, so the models are nearly equal in size.
std::string modelText(int index) {
    std::string text = "# model " + std::to_string(index) + "\n";
    for (int g = 0; g < 4; ++g) {
        text += "g part" + std::to_string(g) + "\n";
        for (int v = 0; v < 8; ++v) text += "v " + std::to_string(v) + " 0.5 -1.25\n";
        text += "f 1 2 3\n";
    }
    return text;
}

// Padded to five digits: index 7 gives m00007.obj, and all 20,000 names have the same length.
std::string modelName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "m%05d.obj", index);
    return name;
}

// A folder of `total` models, the first kSaved of which are saved.
void fillFolder(const fs::path& folder, int total) {
    // Files left by an earlier run would change the number of entries, which is the very thing
    // compared.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int i = 0; i < total; ++i) std::ofstream(folder / modelName(i)) << modelText(i);
}

// Each stream is a temporary that closes at the end of its statement, so the text has left the
// program before the sync. The sync runs outside the timed part, which keeps these writes from
// being charged to the next child.
void resetSaved(const fs::path& folder) {
    for (int i = 0; i < kSaved; ++i) std::ofstream(folder / modelName(i)) << modelText(i);
    ::sync();
}

double medianSecondsPerFile(const fs::path& folder, int runs) {
    std::vector<std::string> command{MESHFOLD_CLI_PATH};
    // One process saves all the files, so the time per file includes a hundredth of its start-up:
    // a run of 250 ms counts as 2.5 ms per file.
    for (int i = 0; i < kSaved; ++i) command.push_back((folder / modelName(i)).string());
    std::vector<double> perFile;
    for (int run = 0; run < runs; ++run) {
        resetSaved(folder);
        const auto result = runChild(command, "/dev/null");
        if (result.exitStatus != 0) {
            std::fprintf(stderr, "meshfold-cli failed in %s\n", folder.c_str());
            std::exit(1);
        }
        perFile.push_back(result.seconds / kSaved);
    }
    std::sort(perFile.begin(), perFile.end());
    return perFile[perFile.size() / 2];
}

// The list must not be empty. An even count gives the upper of the two middle values: for ten
// runs, index 5, the sixth smallest. The copy leaves the caller's list in run order.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// meshfold-cli and the plain safe replace in turns on the same 100 three-line models.
void againstThePeer(const fs::path& folder) {
    fillFolder(folder, kSaved);
    std::vector<std::string> cli{MESHFOLD_CLI_PATH};
    std::vector<std::string> peer{MESHFOLD_SAFE_REPLACE_PATH, folder.string()};
    for (int i = 0; i < kSaved; ++i) {
        cli.push_back((folder / modelName(i)).string());
        peer.push_back(modelName(i));
    }
    std::vector<double> cliSeconds;
    std::vector<double> peerSeconds;
    std::vector<double> ratios;
    for (int run = 0; run < kPeerRuns; ++run) {
        resetSaved(folder);
        const auto ours = runChild(cli, "/dev/null");
        // The tool has just rewritten these files; without a second reset the peer would start
        // from different input.
        resetSaved(folder);
        const auto plain = runChild(peer, "/dev/null");
        if (ours.exitStatus != 0 || plain.exitStatus != 0) {
            std::fprintf(stderr, "a save of the small models failed in %s\n", folder.c_str());
            std::exit(1);
        }
        cliSeconds.push_back(ours.seconds);
        peerSeconds.push_back(plain.seconds);
        // Dividing within a pair lets a slow spell that covers both runs largely cancel out. The
        // median of these ratios need not equal the quotient of the two medians printed above it.
        ratios.push_back(ours.seconds / plain.seconds);
    }
    const double ratio = median(ratios);
    std::printf("saving %d three-line models, median of %d paired runs:\n", kSaved, kPeerRuns);
    std::printf("  the least safe replace (C)    %8.2f ms\n", median(peerSeconds) * 1000);
    std::printf("  meshfold-cli                  %8.2f ms\n", median(cliSeconds) * 1000);
    std::printf("  meshfold-cli / least          %8.2f x   (target <= %.1f x: %s)\n", ratio,
                kPeerTarget, ratio <= kPeerTarget ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = MESHFOLD_BENCH_DEFAULT_DATA;
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--data") data = argv[i + 1];
        // At least one run, as the medians need a value; text that is not a number reads as 0 and
        // so gives 1.
        if (name == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const fs::path small = fs::path(data) / "folder-100";
    const fs::path large = fs::path(data) / "folder-20000";
    fillFolder(small, 100);
    fillFolder(large, 20000);
    ::sync();
    const double inSmall = medianSecondsPerFile(small, runs);
    const double inLarge = medianSecondsPerFile(large, runs);
    const double ratio = inLarge / inSmall;
    std::printf("meshfold-cli saving %d small models, median of %d runs, per file:\n", kSaved,
                runs);
    std::printf("  in a folder of 100 files      %8.2f ms\n", inSmall * 1000);
    std::printf("  in a folder of 20,000 files   %8.2f ms\n", inLarge * 1000);
    std::printf("  20,000 / 100                  %8.2f x   (target <= %.1f x: %s)\n", ratio,
                kTargetRatio, ratio <= kTargetRatio ? "met" : "NOT MET");
    fs::remove_all(small);
    fs::remove_all(large);
    const fs::path peerFolder = fs::path(data) / "folder-peer";
    againstThePeer(peerFolder);
    fs::remove_all(peerFolder);
    return 0;
}
