#include "bench/report.h"

#include <cstdio>
#include <string>

namespace meshfold::bench {

namespace {

struct Row {
    const char* name;
    const Measurement& measurement;
};

void printRow(const Row& row, double megabytes) {
    const double seconds = row.measurement.median();
    std::printf("  %-30s %9.3f s %9.1f MB/s %8.1f MB%s\n", row.name, seconds,
                seconds > 0 ? megabytes / seconds : 0.0, row.measurement.peakMegabytes,
                row.measurement.failed ? "   FAILED" : "");
}

// One target: the figure, the limit, and whether it is met.
void printTarget(const char* what, double figure, const char* unit, const char* relation,
                 double limit, bool judged) {
    const bool met = relation[0] == '<' ? figure <= limit : figure >= limit;
    std::printf("  %-46s %8.2f%s  target %s %g%s%s\n", what, figure, unit, relation, limit, unit,
                judged ? (met ? "   met" : "   MISSED") : "");
}

void printTargets(const CaseTimes& t, bool judged) {
    const double catTime = t.cat.median();
    const double catSyncTime = t.catSync.median();
    const double cliTime = t.cli.median();
    printTarget("meshfold-cli / (cat && sync)", cliTime / catSyncTime, "x", "<=", 1.5, judged);
    printTarget("awk / meshfold-cli", t.awk.median() / cliTime, "x", ">=", 10, judged);
    printTarget("meshfold-cli peak memory", t.cli.peakMegabytes, " MB", "<", 32, judged);
    printTarget("loader / cat", t.load.median() / catTime, "x", "<=", 3, judged);
    printTarget("loader peak memory / file size", t.load.peakMegabytes / t.inputMegabytes, "x",
                "<=", 2, judged);
    printTarget("write-back / (cat && sync)", t.write.median() / catSyncTime, "x", "<=", 2, judged);
}

}  // namespace

void printReport(const std::vector<CaseTimes>& results, int runs) {
    std::printf("Median of %d runs; MB = 2^20 bytes; peak = largest resident set of the process.\n",
                runs);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const CaseTimes& t = results[i];
        // The targets are set for the 200 MB input; smaller ones mostly time starting a process.
        const bool judged = i + 1 == results.size() && t.inputMegabytes >= 199;
        std::printf("\nInput %.1f MB\n", t.inputMegabytes);
        printRow({"cat IN > OUT", t.cat}, t.inputMegabytes);
        printRow({"cat IN > OUT && sync OUT", t.catSync}, t.inputMegabytes);
        printRow({"awk script", t.awk}, t.inputMegabytes);
        printRow({"meshfold-cli IN (in place)", t.cli}, t.inputMegabytes);
        printRow({"loader filling both listings", t.load}, t.inputMegabytes);
        printRow({"write-back of the listing", t.write}, t.inputMegabytes);
        std::printf("  (loader and write-back peak: one process doing both)\n");
        std::printf("  outputs: meshfold-cli %s awk, the window %s meshfold-cli\n",
                    t.cliAgreesWithAwk ? "==" : "DIFFERS FROM",
                    t.windowAgreesWithCli ? "==" : "DIFFERS FROM");
        if (!judged) std::printf("  ratios (the targets are judged on the 200 MB input):\n");
        printTargets(t, judged);
    }
}

}  // namespace meshfold::bench
