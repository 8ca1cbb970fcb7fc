#include "tests/fuzz/condense_model.h"

namespace meshfold::fuzz {

std::vector<SourceLine> splitLines(std::string_view bytes) {
    std::vector<SourceLine> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        const bool crLf = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        const std::size_t size = crLf ? 2 : 1;
        lines.push_back({bytes.substr(start, i - start), i, size});
        i += size;
        start = i;
    }
    if (start < bytes.size()) lines.push_back({bytes.substr(start), bytes.size(), 0});
    return lines;
}

std::vector<std::string_view> linesBeforeFailure(const std::vector<SourceLine>& lines,
                                                 std::size_t failAt) {
    std::vector<std::string_view> delivered;
    for (const SourceLine& line : lines)
        if (line.terminatorSize > 0 && line.terminatorAt < failAt) delivered.push_back(line.text);
    return delivered;
}

std::vector<std::string_view> textsOf(const std::vector<SourceLine>& lines) {
    std::vector<std::string_view> texts;
    texts.reserve(lines.size());
    for (const SourceLine& line : lines) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> headerBlock(const std::string& date, const std::string& time) {
    return {"# Wavefront OBJ file ", "# Converted by Quorvel's", "# Meshfold ",
            "# " + date + " " + time};
}

ModelListings condenseModel(const std::vector<std::string_view>& lines, const ModelRun& run) {
    ModelListings result;
    result.summary = {run.path, " "};
    bool groupSeen = false;
    bool headerWritten = false;
    std::size_t laterComments = 0;
    for (const std::string_view line : lines) {
        const char first = line.empty() ? '\0' : line.front();
        if (first == '#') {
            if (!headerWritten) {
                for (std::string& header : headerBlock(run.date, run.time))
                    result.output.push_back(std::move(header));
                headerWritten = true;
            } else if (!run.dropLaterComment(laterComments++)) {
                result.output.emplace_back(line);
            }
            result.summary.emplace_back(line);
        } else if (first == 'g' || first == 'G' || (first == 'o' && run.foldObjects)) {
            if (!groupSeen) {
                result.output.emplace_back(first == 'G' ? "G Main" : "g Main");
                groupSeen = true;
            }
            result.summary.emplace_back(line);
        } else {
            result.output.emplace_back(line);
        }
    }
    if (run.complete) {
        result.summary.emplace_back(" ");
        result.summary.emplace_back("OBJ File Completed");
        result.output.emplace_back(kModelEndMarker);
    }
    return result;
}

}  // namespace meshfold::fuzz
