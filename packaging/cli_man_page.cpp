// Writes the manual page of meshfold-cli (roff) from the very text its --help prints, so the
// two cannot tell different stories: the usage line becomes the synopsis, the paragraph under
// it the description, each option of the "Options:" block an entry, and the closing lines the
// notes and the exit status.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace {

// Roff takes a backslash as an escape, a line starting with a dot or quote as a request, and
// "-" as a hyphen; an option's dash must be a minus sign to be typed back from the page.
std::string roff(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool wordStart = i == 0 || text[i - 1] == ' ' || text[i - 1] == '-' ||
                               text[i - 1] == '"' || text[i - 1] == '(' || text[i - 1] == '[';
        if (c == '\\')
            out += "\\e";
        else if (c == '-' && wordStart)
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

// "  -o PATH          write the result..." : the option as typed, then what it does.
void option(std::ostream& out, const std::string& line) {
    const std::string text = trimmed(line);
    const auto gap = text.find("  ");
    out << ".TP\n.B " << roff(text.substr(0, gap)) << '\n';
    if (gap != std::string::npos) out << roff(trimmed(text.substr(gap))) << '\n';
}

void page(std::ostream& out, const std::vector<std::string>& lines) {
    out << ".TH MESHFOLD-CLI 1 \"\" \"Meshfold II " << meshfold::cli::kVersion
        << "\" \"User Commands\"\n"
        << ".SH NAME\nmeshfold-cli \\- condense Wavefront OBJ models into one group\n";
    std::size_t i = 0;
    const std::string usage = "Usage: ";
    if (i < lines.size() && lines[i].starts_with(usage)) {
        const std::string synopsis = lines[i++].substr(usage.size());
        const auto space = synopsis.find(' ');
        out << ".SH SYNOPSIS\n.B " << roff(synopsis.substr(0, space)) << '\n';
        if (space != std::string::npos) out << roff(synopsis.substr(space + 1)) << '\n';
    }
    out << ".SH DESCRIPTION\n";
    for (; i < lines.size() && lines[i] != "Options:"; ++i)
        out << (lines[i].empty() ? std::string(".PP") : roff(lines[i])) << '\n';
    if (i < lines.size()) out << ".SH OPTIONS\n";
    for (++i; i < lines.size() && !lines[i].empty(); ++i) {
        if (trimmed(lines[i]).starts_with('-') && lines[i].starts_with("  ") &&
            !lines[i].starts_with("   "))
            option(out, lines[i]);
        else
            out << roff(trimmed(lines[i])) << '\n';
    }
    bool notes = false;
    for (; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::string exit = "Exit status: ";
        if (lines[i].starts_with(exit)) {
            out << ".SH \"EXIT STATUS\"\n" << roff(lines[i].substr(exit.size())) << '\n';
            continue;
        }
        if (!notes) out << ".SH NOTES\n";
        notes = true;
        out << roff(lines[i]) << "\n.br\n";
    }
    out << ".SH \"SEE ALSO\"\n.BR meshfold (1)\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.1\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    page(file, linesOf(meshfold::cli::helpText()));
    file.close();
    if (!file) {
        std::cerr << argv[1] << ": cannot write the manual page\n";
        return 1;
    }
    return 0;
}
