#pragma once

#include <ostream>
#include <string_view>

#include "core/file_system.h"
#include "core/line_sink.h"

namespace meshfold::cli {

// Lines into a file being written (each gets its CR LF there).
class WriterSink final : public LineSink {
public:
    explicit WriterSink(LineWriter& writer) : writer_(writer) {}
    void put(std::string_view line) override { writer_.writeLine(line); }

private:
    LineWriter& writer_;
};

// Lines nobody asked for: the output of a dry run, the summary of a real one.
class DiscardSink final : public LineSink {
public:
    void put(std::string_view) override {}
};

// Lines for a person to read: each ended by the terminal's LF.
class TextSink final : public LineSink {
public:
    explicit TextSink(std::ostream& out) : out_(out) {}
    void put(std::string_view line) override {
        out_.write(line.data(), static_cast<std::streamsize>(line.size()));
        out_.put('\n');
    }

private:
    std::ostream& out_;
};

}  // namespace meshfold::cli
