/*
 * Turns the command-line arguments into an Options value or a single usage error, and supplies the
 * help and version texts. parseArguments sets up an ArgumentReader, whose loop lets take sort one
 * argument at a time into a FILE, a long option or a short one; an option that needs a value pulls
 * the following argument through the same next_ index. The first reason stored in usageError ends
 * the loop. Only a list read without error goes on to the standard input default and then to
 * checkCombination.
 */
#include "cli/options.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/translation.h"

namespace meshfold::cli {

namespace {

// The tool's words are looked up whole, in the user's language, with their values put in
// afterwards (core/translation.h).
using text::arg;
using text::translated;

// A lone "-" has size 1 and so counts as a FILE, the standard stream. "--" does pass as an option,
// which is why take tests for it separately.
bool isOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// "/?" and "-?" are how Windows programs are asked for help; "/?" is never a file's name there.
bool asksForHelpTheWindowsWay(std::string_view argument) {
    // take must ask this before isOption: "/?" has no dash and would become a FILE, and "-?" would
    // be refused as unknown.
    return argument == "-?" || argument == "/?";
}

// An option is a switch, or takes a PATH (-o PATH, -oPATH, --output PATH, --output=PATH).
enum class Takes { Nothing, Path };

struct LongOption {
    std::string_view name;  // without the leading "--"
    Takes takes;
    // takeLong dereferences this for each row with Takes::Nothing, so such a row must name a
    // member; null is allowed only with Takes::Path.
    bool Options::*flag;  // the switch it sets; none for --output
};

// The row order is the order in which an ambiguous prefix lists its possibilities. Takes::Path
// leads to setOutput whatever the row's name, so a second option with a path would need a branch
// of its own in takeLong.
constexpr LongOption kLongOptions[] = {
    {"help", Takes::Nothing, &Options::help},
    {"version", Takes::Nothing, &Options::version},
    {"keep-comments", Takes::Nothing, &Options::keepComments},
    {"fold-objects", Takes::Nothing, &Options::foldObjects},
    {"backup", Takes::Nothing, &Options::backup},
    {"dry-run", Takes::Nothing, &Options::dryRun},
    {"restore", Takes::Nothing, &Options::restore},
    {"keep-as-is", Takes::Nothing, &Options::keepAsIs},
    {"output", Takes::Path, nullptr},
};

// Either `option` points into kLongOptions, which lives as long as the program, or it is null and
// `error` holds the reason.
struct FoundOption {
    const LongOption* option = nullptr;
    std::string error;  // why none was found
};

// getopt_long's rule: the option of exactly that name, else the only one whose name begins
// with it; a prefix of several names is ambiguous.
FoundOption findLongOption(std::string_view name) {
    std::vector<const LongOption*> candidates;
    for (const LongOption& option : kLongOptions) {
        // An exact name returns at once, even when prefix candidates were already collected.
        // Otherwise "--keep" matches keep-comments and keep-as-is and is ambiguous, while
        // "--keep-a" leaves only keep-as-is. The empty name, from "--=x", would be a prefix of
        // every row, so it is kept out and reported as unknown.
        if (option.name == name) return {&option, {}};
        if (!name.empty() && option.name.starts_with(name)) candidates.push_back(&option);
    }
    if (candidates.size() == 1) return {candidates.front(), {}};
    const std::string spelled = "'--" + std::string(name) + "'";
    if (candidates.empty())
        return {nullptr, arg(translated("CommandLine", "unknown option %1"), {spelled})};
    std::string error =
        arg(translated("CommandLine", "option %1 is ambiguous; possibilities:"), {spelled});
    for (const LongOption* candidate : candidates)
        error += " '--" + std::string(candidate->name) + "'";
    return {nullptr, error};
}

// Checks what only the whole argument list can tell.
std::string checkCombination(const Options& options) {
    // Help and version win over any odd combination, but not over an argument that could not be
    // read: read returns that error before coming here.
    if (options.help || options.version) return {};
    if (options.files.empty()) return translated("CommandLine", "no FILE given");
    if (options.output && options.files.size() > 1)
        return translated("CommandLine", "-o takes exactly one FILE");
    const auto readsInput = std::count(options.files.begin(), options.files.end(), kStandardStream);
    if (readsInput > 1)
        return translated("CommandLine", "standard input (\"-\") can be read only once");
    // An empty path gets this far from "--output=" or from an empty argument after -o. An -o with
    // nothing after it was already refused by takeValue.
    if (options.output && options.output->empty())
        return translated("CommandLine", "-o needs a PATH");
    if (options.restore || options.keepAsIs) {
        const char* name = options.restore ? "--restore" : "--keep-as-is";
        if (options.restore && options.keepAsIs)
            return translated("CommandLine", "--restore and --keep-as-is exclude each other");
        if (options.output || options.dryRun || options.backup || options.keepComments ||
            options.foldObjects)
            return arg(translated("CommandLine", "%1 takes FILEs and no other option"), {name});
        // This also catches --restore with no FILE and redirected input, because read has by then
        // filled in "-". On a terminal the same command stops earlier with "no FILE given".
        if (readsInput > 0)
            return arg(translated("CommandLine", "%1 needs a FILE, not standard input"), {name});
    }
    return {};
}

// One pass over the arguments; the first argument it cannot take ends it with the reason.
class ArgumentReader {
public:
    // Only a view is kept, so the arguments must outlive the reader; what ends up in the result is
    // copied.
    explicit ArgumentReader(std::span<const std::string> arguments) : arguments_(arguments) {}

    ParsedArguments read(StandardInput input) {
        // The loop has no step of its own: take moves next_ on by one, or by two when an option
        // uses up the next argument as its PATH.
        for (next_ = 0; next_ < arguments_.size() && parsed_.usageError.empty();) take();
        if (!parsed_.usageError.empty()) return parsed_;
        Options& options = parsed_.options;
        // Redirected, standard input is the model, as with cat or sed.
        if (options.files.empty() && !options.help && !options.version &&
            input == StandardInput::Redirected) {
            options.files.emplace_back(kStandardStream);
            // One past the last argument, since no real argument stands behind this FILE. It keeps
            // fileArguments as long as files, but any use of it as an index must allow for the
            // value being out of range.
            options.fileArguments.push_back(arguments_.size());
        }
        parsed_.usageError = checkCombination(options);
        return parsed_;
    }

private:
    void take() {
        // next_ moves on before the argument is looked at, so takeValue finds it already pointing
        // at the option's value.
        const std::size_t index = next_++;
        const std::string& argument = arguments_[index];
        if (!optionsEnded_ && asksForHelpTheWindowsWay(argument)) {
            parsed_.options.help = true;
        } else if (optionsEnded_ || !isOption(argument)) {
            parsed_.options.files.push_back(argument);
            parsed_.options.fileArguments.push_back(index);
        } else if (argument == "--") {
            // Only the first "--" is dropped. A later one meets optionsEnded_ in the branch above
            // and becomes a FILE.
            optionsEnded_ = true;
        } else if (argument.starts_with("--")) {
            takeLong(std::string_view(argument).substr(2));
        } else {
            takeShort(argument);
        }
    }

    void takeLong(std::string_view text) {
        const auto equals = text.find('=');
        // Without "=", equals is npos and substr takes the whole text. Only the first "=" splits:
        // "output=a=b" gives the name output and the path a=b.
        const FoundOption found = findLongOption(text.substr(0, equals));
        if (!found.option) return refuse(found.error);
        // Messages show the full name even when a prefix was typed: "--dry=1" is answered with
        // "option '--dry-run' takes no value".
        const std::string spelled = "--" + std::string(found.option->name);
        if (found.option->takes == Takes::Nothing) {
            if (equals != std::string_view::npos)
                return refuse(
                    arg(translated("CommandLine", "option '%1' takes no value"), {spelled}));
            parsed_.options.*(found.option->flag) = true;
        } else if (equals != std::string_view::npos) {
            setOutput(std::string(text.substr(equals + 1)));
        } else {
            takeValue(spelled);
        }
    }

    void takeShort(const std::string& argument) {
        // Short options are not bundled: "-h" must stand alone, and "-hx" is refused. After "-o"
        // the rest of the argument is the path, so "-oout.obj" gives out.obj.
        if (argument == "-h") {
            parsed_.options.help = true;
        } else if (argument.starts_with("-o")) {
            if (argument.size() > 2)
                setOutput(argument.substr(2));
            else
                takeValue("-o");
        } else {
            refuse(arg(translated("CommandLine", "unknown option '%1'"), {argument}));
        }
    }

    // The PATH of an option is the next argument, whatever it looks like.
    void takeValue(const std::string& spelled) {
        if (next_ >= arguments_.size())
            return refuse(arg(translated("CommandLine", "%1 needs a PATH"), {spelled}));
        // No check for a leading dash: "-o --backup" writes to a file named --backup and does not
        // switch backups on.
        setOutput(arguments_[next_++]);
    }

    void setOutput(std::string path) {
        // Any earlier value counts, even an empty or identical one, so a repeated -o is refused
        // rather than the last one winning.
        if (parsed_.options.output)
            return refuse(translated("CommandLine", "-o given more than once"));
        parsed_.options.output = std::move(path);
    }

    // A non-empty usageError is what stops the loop in read, so the reason must never be empty.
    void refuse(std::string reason) { parsed_.usageError = std::move(reason); }

    std::span<const std::string> arguments_;
    std::size_t next_ = 0;
    bool optionsEnded_ = false;
    ParsedArguments parsed_;
};

}  // namespace

// Each call needs a new reader: read resets next_, but optionsEnded_ and parsed_ would carry over
// from an earlier pass.
ParsedArguments parseArguments(std::span<const std::string> arguments, StandardInput input) {
    return ArgumentReader(arguments).read(input);
}

// The whole text is one lookup key, so any edit to it, even to its spacing, must be matched in the
// translations.
std::string helpText() {
    return translated("CommandLine", R"(Usage: meshfold-cli [options] FILE...
Condenses each Wavefront OBJ FILE in place into one group "Main": the first
comment gives way to the Meshfold header, later comments are dropped, every
other line stays.

Options:
  -o, --output=PATH  write the result to PATH and leave FILE untouched (one
                     FILE only); PATH "-" writes to standard output
  --keep-comments    keep the comment lines after the first one
  --fold-objects     fold the object lines ("o ...") into "g Main" as well,
                     for readers that make a separate part of every object
  --backup           keep the file about to be replaced as FILE.bak beside it
  --dry-run          write nothing; print each file's summary (its comment and
                     group lines, and its object lines with --fold-objects)
  --restore          for a FILE whose save in place was stopped halfway: put
                     back its content from before that save
  --keep-as-is       for such a FILE: keep it as it is; forget the stopped save
  -h, --help         print this help and exit; -? and /? do the same
  --version          print the version and exit
  --                 end of options: every argument after it is a FILE

A long option may be shortened to any prefix that names no other (--dry for
--dry-run). FILE "-" reads standard input and, without -o, writes to standard
output; with no FILE, standard input is read when it is not a terminal.
A file is replaced only once its new content is complete and on disk.
Exit status: 0 every file done, 1 some file failed (the others are done),
2 usage error.
)");
}

std::string versionText() {
    return std::string(kProgramName) + " (Meshfold II) " + std::string(kVersion) + "\n" +
           "Copyright (C) 2026 The Meshfold Project\n" +
           translated(
               "CommandLine",
               R"(License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)");
}

}  // namespace meshfold::cli
