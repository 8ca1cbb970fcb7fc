// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/save_property_tally.h"

#include <cctype>
#include <set>

namespace meshfold::testing {

namespace {

// Boils the findings of many cases down to a report short enough to read. Each added case has its
// findings turned into kinds by taking out what varies between runs, and a kind keeps one example,
// the one cut at the earliest call. The report then walks the gathered kinds property by property.
// The counts and the kinds are filled together, so a property found in one map is also in the
// other.
constexpr std::size_t kKindsShown = 8;
constexpr std::size_t kTraceLinesShown = 60;
constexpr std::size_t kRandomLetters = 8;

const char* propertyName(char property) {
    switch (property) {
        case 'u':
            return "(uncut) the way's own run succeeds";
        case 'a':
            return "(a) wholly old, wholly new, or marked with a copy that restores it";
        case 'b':
            return "(b) nobody gains access through a file the save names";
        case 'B':
            return "(b') a settle trusts no file another user could have made";
        case 'c':
            return "(c) nothing is left after the next save";
        case 'd':
            return "(d) the words say what is on the disk";
    }
    return "?";
}

std::string traceText(const std::vector<CallRecord>& trace) {
    // Only the last calls are kept, those nearest the cut: of 100 calls, from is 40 and calls 40
    // to 99 are printed. The comparison comes first because the unsigned subtraction would wrap
    // for a short trace.
    const std::size_t from = trace.size() > kTraceLinesShown ? trace.size() - kTraceLinesShown : 0;
    std::string text = from > 0 ? "      (" + std::to_string(from) + " calls before)\n" : "";
    for (std::size_t i = from; i < trace.size(); ++i) text += "      " + describe(trace[i]) + "\n";
    return text;
}

// The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
bool isNameLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string cutKind(const Interruption& cut) {
    switch (cut.cut) {
        case Cut::None:
            return "uncut";
        case Cut::Stop:
            return std::string("stopped after ") + nameOf(cut.primitive);
        // Where the power goes matters less than what was not yet flushed by then.
        case Cut::PowerLoss:
            return "power lost";
        case Cut::Fault:
            return std::string(nameOf(cut.primitive)) + " failing";
    }
    return "?";
}

// The words of a planted fault, whichever it was.
std::string withoutFaultNames(std::string text) {
    static const std::string kPlanted = "simulated fault: ";
    // The replacement has no colon, so the search cannot find it again and the loop ends.
    // "simulated fault: flush failed" becomes "simulated fault failed".
    for (std::size_t at = text.find(kPlanted); at != std::string::npos;
         at = text.find(kPlanted, at + 1)) {
        std::size_t end = at + kPlanted.size();
        while (end < text.size() && isNameLetter(text[end])) ++end;
        text.replace(at, end - at, "simulated fault");
    }
    return text;
}

}  // namespace

std::string kindOf(const std::string& words, const Interruption& cut) {
    const std::string finding = withoutFaultNames(words);
    // The cut goes in before the loop, so its own words are not reduced.
    std::string kind = "[" + cutKind(cut) + "] ";
    for (std::size_t i = 0; i < finding.size(); ++i) {
        // The random part of a made file's name: the letters after its role's dash.
        if (finding[i] == '-' && i + kRandomLetters < finding.size() + 1) {
            std::size_t letters = 0;
            while (i + 1 + letters < finding.size() && isNameLetter(finding[i + 1 + letters]))
                ++letters;
            // The whole run of letters and digits must be eight long: "-a1b2c3d4.tmp" becomes
            // "-R.tmp", while a run of nine is copied with only its digits reduced.
            if (letters == kRandomLetters) {
                kind += "-R";
                // Leaves i on the last letter; the loop's own step moves past it.
                i += letters;
                continue;
            }
        }
        if (std::isdigit(static_cast<unsigned char>(finding[i])) != 0) {
            // A run of digits gives a single '#', so "at 12" and "at 4096" are the same kind.
            if (kind.empty() || kind.back() != '#') kind += '#';
            continue;
        }
        kind += finding[i];
    }
    return kind;
}

void Tally::add(const std::string& caseText, const CaseRun& run, const Interruption& cut) {
    const std::uint64_t cutCall = cut.call;
    ++cases_;
    if (!run.findings.all().empty()) ++failedCases_;
    std::set<std::pair<char, std::string>> seen;
    for (const Violation& violation : run.findings.all()) {
        const std::string kind = kindOf(violation.what, cut);
        // A case counts once for each kind it shows, however often it shows it.
        if (!seen.insert({violation.property, kind}).second) continue;
        ++counts_[violation.property];
        Example& example = kinds_[violation.property][kind];
        ++example.count;
        // The first example is taken whatever its cut, as the default cutCall of 0 would otherwise
        // beat it. With cuts at 7, 3 and 3 the second replaces the first and the third changes
        // nothing.
        if (example.count > 1 && example.cutCall <= cutCall) continue;
        example.cutCall = cutCall;
        example.caseText = caseText;
        // The place is shown here but is not part of the kind, so the same words found at two
        // places fall together.
        example.finding = violation.where + ": " + violation.what;
        example.trace = traceText(run.trace);
        example.files = run.files;
    }
}

std::vector<std::string> Tally::failures() const {
    std::vector<std::string> texts;
    for (const auto& [property, kinds] : kinds_) {
        std::string text = std::string(propertyName(property)) + " fails in " +
                           std::to_string(counts_.at(property)) + " cases, " +
                           std::to_string(kinds.size()) + " kinds:\n";
        std::size_t shown = 0;
        for (const auto& [kind, example] : kinds) {
            // Compared before it is raised: of 11 kinds, eight are printed and the ninth pass
            // writes "3 kinds more". The map's order decides which are shown, not their counts.
            if (shown++ == kKindsShown) {
                text += "  ... and " + std::to_string(kinds.size() - kKindsShown) + " kinds more\n";
                break;
            }
            text += "  * " + kind + " (" + std::to_string(example.count) + " cases)\n" +
                    "    smallest case: " + example.caseText + "\n    finding: " + example.finding +
                    "\n    calls of the cut run:\n" + example.trace + "    files after it:\n" +
                    example.files;
        }
        texts.push_back(text);
    }
    return texts;
}

}  // namespace meshfold::testing
