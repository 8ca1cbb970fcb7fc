// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/preview_check.h"

#include <string>

#include "core/preview/model_reader.h"

namespace meshfold::fuzz {

namespace {

using preview::PreviewModel;
using preview::View;

// Checks that the preview reads a loaded window's listings as it reads plain text. The listings
// are read once, and that one model is compared under two views: as read against the source, and
// as written against the output lines joined again. Totals and triangles are compared before the
// part of each triangle, so a finding names the coarsest difference first.
void expectCount(std::string_view what, std::uint64_t actual, std::uint64_t expected,
                 Findings& findings) {
    findings.expectEqual(what, std::to_string(actual), std::to_string(expected));
}

void expectSameReading(const PreviewModel& listed, const PreviewModel& alone, View view,
                       std::string_view what, Findings& findings) {
    const std::string prefix = "preview " + std::string(what) + ": ";
    expectCount(prefix + "vertices", listed.counts.vertices, alone.counts.vertices, findings);
    expectCount(prefix + "faces", listed.counts.faces, alone.counts.faces, findings);
    expectCount(prefix + "bad faces", listed.counts.badFaces, alone.counts.badFaces, findings);
    expectCount(prefix + "parts", listed.counts.readings[view].parts,
                alone.counts.readings[view].parts, findings);
    findings.expectTrue(listed.triangles == alone.triangles, prefix + "the same triangles");
    // The loop uses one index for both run lists, so lists of different lengths must not reach it.
    if (!findings.clean() || listed.triangleRun.size() != alone.triangleRun.size()) return;
    for (std::size_t t = 0; t < listed.triangleRun.size(); ++t) {
        // Each model maps its own run number to a part; the run numbers themselves are not
        // compared.
        if (listed.partOf(view, listed.triangleRun[t]) == alone.partOf(view, alone.triangleRun[t]))
            continue;
        findings.fail(prefix + "triangle " + std::to_string(t) + " in another part");
        return;
    }
}

}  // namespace

void checkPreview(const FakeWindow& window, std::string_view source, Findings& findings) {
    const std::optional<PreviewModel> listed =
        preview::readModel(window.output, preview::sourceOrderOf(window.summary, window.places));
    if (!listed) return findings.fail("preview: the reading gave nothing, uncancelled");
    std::string written;
    for (std::size_t i = 0; i < window.output.count(); ++i) {
        written.append(window.output.at(i));
        // Lines in the listing carry no terminator, so the text gets CR LF back.
        written.append("\r\n");
    }
    expectSameReading(*listed, preview::readText(source), preview::AsRead, "as read", findings);
    expectSameReading(*listed, preview::readText(written), preview::AsWritten, "as written",
                      findings);
}

}  // namespace meshfold::fuzz
