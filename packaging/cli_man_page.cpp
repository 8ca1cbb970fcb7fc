// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page of meshfold-cli (roff) from the very text its --help prints, so the
// two cannot tell different stories: the usage line becomes the synopsis, the paragraph under
// it the description, each option of the "Options:" block an entry, and the closing lines the
// notes and the exit status. What a manual page holds beyond the help (the environment, the
// files a save leaves, examples) follows as it stands below.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace {

// What the help's exit status leaves out: how the program ends when its reader has gone, as
// every filter does.
constexpr std::string_view kBrokenPipe = R"(.PP
When standard output is a pipe whose reader has gone (\fBmeshfold\-cli < big.obj | head \-1\fP),
meshfold\-cli ends quietly by SIGPIPE, as
.BR cat (1)
and other filters do (the shell's status 141); started with SIGPIPE ignored, it says
"Broken pipe" and exits with 1 instead, as they do then.
)";

// The sections --help has no room for, in roff.
constexpr std::string_view kEnvironment = R"(.SH ENVIRONMENT
.TP
.B SOURCE_DATE_EPOCH
When set to a number of seconds since 1970, the header's date line shows that instant in UTC
instead of the local time now, so that the same model always gives the same bytes. Any other
value but an empty one (\fBabc\fP, \fB\-1\fP, \fB1e9\fP, a date past the year 9999) is refused:
meshfold\-cli says so and exits with 2, touching no FILE.
.TP
.BR LC_TIME ", " LC_ALL ", " LANG
The locale whose short date form and time of day (with seconds) the header's date line is
written in.
.TP
.B XDG_STATE_HOME
The base of the state folder, where a save in place keeps its copies when the model's own
folder takes no new file; when unset (or not an absolute path), \fI~/.local/state\fP.
.TP
.B XDG_CONFIG_HOME
Not read: meshfold\-cli keeps no settings (the window's are under it, see
.BR meshfold (1)).
)";

constexpr std::string_view kFiles = R"(.SH FILES
.TP
.I FILE.bak
With \-\-backup, the content FILE had before it was replaced, beside it; an older one of that
name is replaced only once FILE is.
.TP
.I .FILE.meshfold\-saving\-XXXXXXXXXXXX
The new content's hidden name for the instant between its flush and the rename over FILE.
Only a kill that cannot be caught (SIGKILL, a power loss) at that instant leaves it behind,
whole.
.TP
.I .FILE.meshfold\-earlier\-XXXXXXXXXXXX
A model with other names (hard links), one in a folder that takes no new file, or another
user's in a sticky folder is saved in place, guarded: before FILE is overwritten, a flushed copy
of its content as it is goes under this hidden name beside it. A save stopped halfway (a kill,
a power loss) can leave FILE half-written, with this copy whole; a save that ends removes it.
.TP
.I $XDG_STATE_HOME/meshfold/earlier\-XXXXXXXXXXXX
The same copy, kept in the user's state folder
.RI ( ~/.local/state/meshfold/ )
when the model's folder takes no new file.
.TP
.B user.meshfold.unfinished\-save
The extended attribute that marks FILE while a guarded save in place runs, naming the copy of
its earlier content. Whoever reads a marked file is told; meshfold\-cli then fails that FILE
with a message until it is settled with \-\-restore (the earlier content back) or
\-\-keep\-as\-is (the file as it is, the mark and the copy removed).
)";

constexpr std::string_view kExamples = R"(.SH EXAMPLES
Condense every model named *.obj in the folder, in place:
.PP
.RS
.B meshfold\-cli *.obj
.RE
.PP
Every model under a folder, each keeping its earlier content as NAME.bak:
.PP
.RS
.B find models \-name \(aq*.obj\(aq \-exec meshfold\-cli \-\-backup {} +
.RE
.PP
Check a model first: print its comment and group lines and the way its save would take,
changing nothing:
.PP
.RS
.B meshfold\-cli \-\-dry\-run ship.obj
.RE
.PP
Condense a stream, with a date that does not change between runs:
.PP
.RS
.B SOURCE_DATE_EPOCH=0 meshfold\-cli < ship.obj > ship\-main.obj
.RE
.PP
Put back the content of a model whose save in place was stopped halfway:
.PP
.RS
.B meshfold\-cli \-\-restore ship.obj
.RE
)";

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

// The synopsis and the description: the help up to its "Options:" line. Returns the index of
// that line.
std::size_t head(std::ostream& out, const std::vector<std::string>& lines) {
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
    return i;
}

// The options: from the "Options:" line to the first empty one. Returns the index after them.
std::size_t options(std::ostream& out, const std::vector<std::string>& lines, std::size_t i) {
    if (i >= lines.size()) return i;
    out << ".SH OPTIONS\n";
    for (++i; i < lines.size() && !lines[i].empty(); ++i) {
        if (trimmed(lines[i]).starts_with('-') && lines[i].starts_with("  ") &&
            !lines[i].starts_with("   "))
            option(out, lines[i]);
        else
            out << roff(trimmed(lines[i])) << '\n';
    }
    return i;
}

// The closing lines of the help: the exit status and the notes, in the order a manual page
// gives its sections, with the sections the help has no room for between them. The exit
// status runs from its "Exit status:" line to the line that ends its sentence.
void tail(std::ostream& out, const std::vector<std::string>& lines, std::size_t i) {
    const std::string exit = "Exit status: ";
    std::vector<std::string> status;
    std::vector<std::string> notes;
    bool inStatus = false;
    for (; i < lines.size(); ++i) {
        if (lines[i].starts_with(exit)) {
            status.push_back(lines[i].substr(exit.size()));
            inStatus = !lines[i].ends_with('.');
        } else if (inStatus) {
            status.push_back(lines[i]);
            inStatus = !lines[i].ends_with('.');
        } else if (!lines[i].empty()) {
            notes.push_back(lines[i]);
        }
    }
    if (!status.empty()) {
        out << ".SH \"EXIT STATUS\"\n";
        for (const std::string& line : status) out << roff(line) << '\n';
        out << kBrokenPipe;
    }
    out << kEnvironment << kFiles;
    if (!notes.empty()) out << ".SH NOTES\n";
    // A help line that ends a sentence ends a note; the next line of the same note runs on.
    for (std::size_t n = 0; n < notes.size(); ++n) {
        if (n > 0 && notes[n - 1].ends_with('.')) out << ".br\n";
        out << roff(notes[n]) << '\n';
    }
    out << kExamples;
}

void page(std::ostream& out, const std::vector<std::string>& lines, const std::string& date) {
    out << ".TH MESHFOLD-CLI 1 \"" << date << "\" \"Meshfold II " << meshfold::cli::kVersion
        << "\" \"User Commands\"\n"
        << ".SH NAME\nmeshfold-cli \\- condense Wavefront OBJ models into one group\n";
    tail(out, lines, options(out, lines, head(out, lines)));
    out << ".SH \"SEE ALSO\"\n.BR meshfold (1)\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.1 DATE\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    page(file, linesOf(meshfold::cli::helpText()), argv[2]);
    file.close();
    if (!file) {
        std::cerr << argv[1] << ": cannot write the manual page\n";
        return 1;
    }
    return 0;
}
