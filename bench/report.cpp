// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/report.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace meshfold::bench {

namespace {

// Prints the gathered timings as text, one block per input: a row for each command, whether the
// outputs agreed, and the ratios of the medians beside their limits. printReport first looks for
// the largest nominal size, as that decides which blocks are judged, and then formats each block
// through printRow and printTargets. Nothing is returned, so a missed target or a failed command
// shows only in the text.
struct Row {
    const char* name;
    // Refers to the caller's measurement, which must outlive the row; rows are temporaries made
    // for a single printRow call.
    const Measurement& measurement;
};

void printRow(const Row& row, double megabytes) {
    const double seconds = row.measurement.median();
    // 200 MB in 0.25 s prints as 800.0 MB/s. A median of zero, as when nothing was timed, prints
    // 0.0 instead of dividing by it.
    std::printf("  %-30s %9.3f s %9.1f MB/s %8.1f MB%s\n", row.name, seconds,
                seconds > 0 ? megabytes / seconds : 0.0, row.measurement.peakMegabytes,
                row.measurement.failed ? "   FAILED" : "");
}

// One target: the figure, the limit, and whether it is met.
void printTarget(const char* what, double figure, const char* unit, const char* relation,
                 double limit, bool judged) {
    // The first character of `relation` alone picks the direction. A ratio over a zero median is
    // infinite or not a number, which fails `<=` and so counts as missed.
    const bool met = relation[0] == '<' ? figure <= limit : figure >= limit;
    std::printf("  %-46s %8.2f%s  target %s %g%s%s\n", what, figure, unit, relation, limit, unit,
                judged ? (met ? "   met" : "   MISSED") : "");
}

void printTargets(const CaseTimes& t, bool judged) {
    const double catTime = t.cat.median();
    const double catSyncTime = t.catSync.median();
    const double cliTime = t.cli.median();
    const double stdoutTime = t.cliStdout.median();
    // Every line of an LF model gets a CR written: more work than a copy, so more time.
    printTarget(t.lfOnly ? "meshfold-cli -o - / cat (LF input)" : "meshfold-cli -o - / cat",
                stdoutTime / catTime, "x", "<=", t.lfOnly ? 1.5 : 1.15, judged);
    printTarget("meshfold-cli in place / (cat && sync)", cliTime / catSyncTime, "x", "<=", 1.2,
                judged);
    std::printf("  %-46s %8.2fx  (both free an old file as large)\n",
                "meshfold-cli in place / (cat over it && sync)", cliTime / t.catOverSync.median());
    std::printf("  %-46s %8.2fx  (about 8 when -o - runs at 1.15x cat)\n",
                "mawk / meshfold-cli -o -", t.awk.median() / stdoutTime);
    // The larger of the two peaks is taken, so one verdict covers both ways of running the tool.
    printTarget("meshfold-cli peak memory",
                std::max(t.cli.peakMegabytes, t.cliStdout.peakMegabytes), " MB", "<", 32, judged);
    // The window is not timed on LF input, so its medians are 0; going on would print ratios of
    // 0.00x that pass as met.
    if (t.lfOnly) return;
    printTarget("loader / cat", t.load.median() / catTime, "x", "<=", 3, judged);
    printTarget("loader peak memory / file size", t.load.peakMegabytes / t.inputMegabytes, "x",
                "<=", 2, judged);
    printTarget("write-back / (cat && sync)", t.write.median() / catSyncTime, "x", "<=", 2, judged);
}

}  // namespace

void printReport(const std::vector<CaseTimes>& results, int runs) {
    std::printf("Median of %d runs; MB = 2^20 bytes; peak = largest resident set of the process.\n",
                runs);
    // With sizes 1, 20 and 200 both blocks of the 200 MB model are judged; with 1 and 20 none is;
    // with 200 and 400 only those of 400.
    int largest = 0;
    for (const CaseTimes& t : results) largest = std::max(largest, t.nominalMegabytes);
    for (const CaseTimes& t : results) {
        // The targets are set for the 200 MB input; smaller ones mostly time starting a process.
        const bool judged = t.nominalMegabytes == largest && largest >= 200;
        std::printf("\nInput %.1f MB, %s line ends\n", t.inputMegabytes, t.lfOnly ? "LF" : "CR LF");
        printRow({"cat IN > OUT", t.cat}, t.inputMegabytes);
        printRow({"cat IN > OUT && sync OUT", t.catSync}, t.inputMegabytes);
        printRow({"  the same over a copy of IN", t.catOverSync}, t.inputMegabytes);
        printRow({"mawk -f condense.awk IN > OUT", t.awk}, t.inputMegabytes);
        printRow({"meshfold-cli -o - IN > OUT", t.cliStdout}, t.inputMegabytes);
        printRow({"meshfold-cli IN (in place)", t.cli}, t.inputMegabytes);
        if (!t.lfOnly) {
            printRow({"loader filling both listings", t.load}, t.inputMegabytes);
            printRow({"write-back of the listing", t.write}, t.inputMegabytes);
            std::printf("  (loader and write-back peak: one process doing both)\n");
        }
        const auto same = [](bool agree) { return agree ? "==" : "DIFFERS FROM"; };
        std::printf("  outputs: -o - %s mawk, in place %s mawk", same(t.stdoutAgreesWithAwk),
                    same(t.cliAgreesWithAwk));
        if (!t.lfOnly) std::printf(", the window %s meshfold-cli", same(t.windowAgreesWithCli));
        std::printf("\n");
        if (!judged) std::printf("  ratios (the targets are judged on the 200 MB input):\n");
        printTargets(t, judged);
    }
}

}  // namespace meshfold::bench
