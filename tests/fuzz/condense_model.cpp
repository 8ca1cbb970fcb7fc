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

std::vector<std::string_view> piecesBeforeStop(std::string_view bytes,
                                               const std::vector<SourceLine>& lines,
                                               std::size_t stop) {
    std::vector<std::string_view> read = linesBeforeFailure(lines, stop);
    std::size_t next = 0;
    for (const SourceLine& line : lines) {
        if (line.terminatorSize == 0 || line.terminatorAt >= stop) break;
        next = line.terminatorAt + line.terminatorSize;
    }
    if (next < stop && next < bytes.size()) read.push_back(bytes.substr(next, stop - next));
    return read;
}

bool startUndecided(std::string_view start) {
    using namespace std::string_view_literals;
    for (const std::string_view mark : {"\xFE\xFF"sv, "\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv})
        if (start.size() < mark.size() && mark.substr(0, start.size()) == start) return true;
    return false;
}

std::optional<TextProblem> textProblem(std::string_view bytes, bool complete) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t n = bytes.size();
    const std::string utf16 = "not a text model: UTF-16 text; save it as UTF-8";
    const std::string utf32 = "not a text model: UTF-32 text; save it as UTF-8";
    // The marks, longest first; a prefix of one that the bytes may still complete waits.
    if (n >= 4 && at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0)
        return TextProblem{utf32, 3};
    if (n >= 4 && at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF)
        return TextProblem{utf32, 3};
    if (n >= 2 && at(0) == 0xFF && at(1) == 0xFE) {
        if (n >= 3 && at(2) != 0) return TextProblem{utf16, 2};
        if (n >= 4 || complete) return TextProblem{utf16, n >= 4 ? 3 : n - 1};
        return std::nullopt;
    }
    if (n >= 2 && at(0) == 0xFE && at(1) == 0xFF) return TextProblem{utf16, 1};
    if (!complete && startUndecided(bytes)) return std::nullopt;
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos) return std::nullopt;
    return TextProblem{
        "not a text model: binary data (NUL byte at offset " + std::to_string(nul) + ")", nul};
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
