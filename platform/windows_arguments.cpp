/*
 * Skips the program's name, then walks the rest of the line once and feeds each backslash, run of
 * quotes or other character to a Splitter. The Splitter gathers the current argument and remembers
 * the backslashes just before the present character and whether a quoted stretch is open. A blank
 * outside quotes makes it hand the argument over and start afresh. UTF-8 bytes beyond ASCII pass
 * through unchanged, since the characters looked for are all ASCII.
 */
#include "platform/windows_arguments.h"

namespace meshfold::platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The program's name ends at the first blank, or at the closing quote when it starts with one;
// backslashes there are path separators, not escapes.
std::size_t afterProgramName(std::string_view line) {
    std::size_t i = 0;
    if (!line.empty() && line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        i = close == std::string_view::npos ? line.size() : close + 1;
    } else {
        while (i < line.size() && !isBlank(line[i])) ++i;
    }
    while (i < line.size() && isBlank(line[i])) ++i;
    return i;
}

class Splitter {
public:
    void backslash() {
        current_.text += '\\';
        ++backslashes_;
        started_ = true;
    }
    // A quote after `backslashes_` backslashes; `following` more quotes come right after it.
    void quote(std::size_t following) {
        started_ = true;
        const std::size_t kept = backslashes_ / 2;
        // The backslashes are in the text already, so the surplus is cut off again: of three
        // before a quote one stays, and as three is odd the quote is added as text.
        current_.text.resize(current_.text.size() - backslashes_ + kept);
        if (backslashes_ % 2 == 0)
            ++quotes_;
        else
            current_.text += '"';
        backslashes_ = 0;
        for (std::size_t i = 0; i < following; ++i) {
            if (++quotes_ == 3) {
                current_.text += '"';
                quotes_ = 0;
            }
        }
        // Two here means the stretch was closed and no third quote followed in this run, so what
        // comes next is outside quotes.
        if (quotes_ == 2) quotes_ = 0;
    }
    void other(char c) {
        if ((c == '*' || c == '?') && quotes_ == 0) current_.pattern = true;
        current_.text += c;
        backslashes_ = 0;
        started_ = true;
    }
    bool quoted() const { return quotes_ != 0; }
    void end(std::vector<SplitArgument>& arguments) {
        // The flag decides, not the text: "" gives an empty argument, while a run of blanks gives
        // none.
        if (started_) arguments.push_back(std::move(current_));
        current_ = {};
        started_ = false;
        backslashes_ = 0;
        quotes_ = 0;
    }

private:
    SplitArgument current_;
    bool started_ = false;
    std::size_t backslashes_ = 0;
    int quotes_ = 0;  // 1 inside a quoted stretch; 2 just after a closing quote
};

}  // namespace

std::vector<SplitArgument> splitWindowsCommandLine(std::string_view line) {
    std::vector<SplitArgument> arguments;
    Splitter splitter;
    for (std::size_t i = afterProgramName(line); i < line.size(); ++i) {
        const char c = line[i];
        if (isBlank(c) && !splitter.quoted()) {
            splitter.end(arguments);
        } else if (c == '\\') {
            splitter.backslash();
        } else if (c == '"') {
            std::size_t following = 0;
            // The run is taken as a whole so that a closing quote can be told from a doubled one:
            // "a""b" gives a"b.
            while (i + 1 < line.size() && line[i + 1] == '"') {
                ++following;
                ++i;
            }
            splitter.quote(following);
        } else {
            splitter.other(c);
        }
    }
    // The last argument has no blank after it to end it.
    splitter.end(arguments);
    return arguments;
}

}  // namespace meshfold::platform
