#include "cli/options.h"

#include <algorithm>

namespace meshfold::cli {

namespace {

bool isOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// "/?" and "-?" are how Windows programs are asked for help; "/?" is never a file's name there.
bool asksForHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h" || argument == "-?" || argument == "/?";
}

// Checks what only the whole argument list can tell.
std::string checkCombination(const Options& options) {
    if (options.help || options.version) return {};
    if (options.files.empty()) return "no FILE given";
    if (options.output && options.files.size() > 1) return "-o takes exactly one FILE";
    const auto readsInput = std::count(options.files.begin(), options.files.end(), kStandardStream);
    if (readsInput > 1) return "standard input (\"-\") can be read only once";
    if (options.output && options.output->empty()) return "-o needs a PATH";
    if (options.restore || options.keepAsIs) {
        const char* name = options.restore ? "--restore" : "--keep-as-is";
        if (options.restore && options.keepAsIs)
            return "--restore and --keep-as-is exclude each other";
        if (options.output || options.dryRun || options.backup || options.keepComments ||
            options.foldObjects)
            return std::string(name) + " takes FILEs and no other option";
        if (readsInput > 0) return std::string(name) + " needs a FILE, not standard input";
    }
    return {};
}

}  // namespace

ParsedArguments parseArguments(std::span<const std::string> arguments) {
    ParsedArguments parsed;
    Options& options = parsed.options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && asksForHelp(argument)) {
            options.help = true;
        } else if (optionsEnded || !isOption(argument)) {
            options.files.push_back(argument);
            options.fileArguments.push_back(i);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--keep-comments") {
            options.keepComments = true;
        } else if (argument == "--fold-objects") {
            options.foldObjects = true;
        } else if (argument == "--backup") {
            options.backup = true;
        } else if (argument == "--dry-run") {
            options.dryRun = true;
        } else if (argument == "--restore") {
            options.restore = true;
        } else if (argument == "--keep-as-is") {
            options.keepAsIs = true;
        } else if (argument.starts_with("-o")) {
            if (options.output) {
                parsed.usageError = "-o given more than once";
                return parsed;
            }
            if (argument.size() > 2) {
                options.output = argument.substr(2);
            } else if (i + 1 < arguments.size()) {
                options.output = arguments[++i];
            } else {
                parsed.usageError = "-o needs a PATH";
                return parsed;
            }
        } else {
            parsed.usageError = "unknown option '" + argument + "'";
            return parsed;
        }
    }
    parsed.usageError = checkCombination(options);
    return parsed;
}

std::string helpText() {
    return R"(Usage: meshfold-cli [options] FILE...
Condenses each Wavefront OBJ FILE in place into one group "Main": the first
comment gives way to the Meshfold header, later comments are dropped, every
other line stays.

Options:
  -o PATH          write the result to PATH and leave FILE untouched (one FILE
                   only); PATH "-" writes to standard output
  --keep-comments  keep the comment lines after the first one
  --fold-objects   fold the object lines ("o ...") into "g Main" as well, for
                   readers that make a separate part of every object
  --backup         keep the file about to be replaced as FILE.bak beside it
  --dry-run        write nothing; print each file's summary (its comment and
                   group lines, and its object lines with --fold-objects)
  --restore        for a FILE whose save in place was stopped halfway: put back
                   its content from before that save
  --keep-as-is     for such a FILE: keep it as it is; forget the stopped save
  -h, --help       print this help and exit; -? and /? do the same
  --version        print the version and exit
  --               end of options: every argument after it is a FILE

FILE "-" reads standard input and, without -o, writes to standard output.
A file is replaced only once its new content is complete and on disk.
Exit status: 0 every file done, 1 some file failed (the others are done),
2 usage error.
)";
}

}  // namespace meshfold::cli
