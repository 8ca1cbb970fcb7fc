// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/batch/standard_stream.h"
#include "core/version.h"

namespace meshfold::cli {

inline constexpr std::string_view kProgramName = "meshfold-cli";
inline constexpr std::string_view kVersion = meshfold::kVersion;
// As a FILE: standard input; as the -o PATH: standard output.
using meshfold::kStandardStream;

struct Options {
    std::vector<std::string> files;
    std::vector<std::size_t> fileArguments;  // where each FILE stands among the arguments
    std::optional<std::string> output;       // -o PATH
    bool keepComments = false;
    bool foldObjects = false;  // object lines count as group lines
    bool backup = false;
    bool dryRun = false;
    // For files whose save in place was stopped halfway: put back the content from before that
    // save, or keep the file as it is; either way the stopped save is forgotten.
    bool restore = false;
    bool keepAsIs = false;
    bool help = false;
    bool version = false;
};

struct ParsedArguments {
    Options options;
    std::string usageError;  // empty when the arguments make sense
};

// Whether standard input is a terminal, where nobody would type a model, or redirected.
enum class StandardInput { Terminal, Redirected };

// Reads the arguments after the program name, as getopt_long would: a long option also as
// --name=VALUE, and as any prefix of its name that names no other. --help and --version need
// no FILE; with no FILE and standard input redirected, the FILE is standard input ("-").
ParsedArguments parseArguments(std::span<const std::string> arguments,
                               StandardInput input = StandardInput::Terminal);

std::string helpText();

// What --version prints: the program, the product and its version, the copyright and the
// licence, in the form GNU programs print them.
std::string versionText();

}  // namespace meshfold::cli
