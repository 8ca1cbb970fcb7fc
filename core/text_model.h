#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace meshfold {

// Tells a text model from a file that only looks like one to a line reader. Rewriting line
// ends is harmless in text and ruinous in anything else, so a file is refused when it holds a
// NUL byte (pictures, archives, binary models) or begins with a UTF-16 or UTF-32 byte-order
// mark (text whose every other byte is NUL, which gets a CR byte before each LF byte). A UTF-8
// byte-order mark and 8-bit bytes are text and stay accepted.
//
// Fed the bytes front to back in pieces of any size; the verdict never depends on where the
// pieces were cut.
class TextModelCheck {
public:
    // Takes the next bytes. False once they show the input is not a text model; the reason is
    // then in problem() and further bytes change nothing.
    bool feed(const char* data, std::size_t size);
    // The input has ended: judges a start too short to have been judged yet.
    bool finish();

    bool refused() const { return !problem_.empty(); }
    // Whether the first bytes have been judged: up to then they may still turn out to be a
    // byte-order mark that refuses the whole input, so nothing of them should be used.
    bool startJudged() const { return startJudged_; }
    // Why the input is refused, as a message ends with it after the file's name:
    // "not a text model: binary data (NUL byte at offset 7)" or
    // "not a text model: UTF-16 text; save it as UTF-8".
    const std::string& problem() const { return problem_; }

private:
    void judgeStart(bool ended);
    void findNul(const unsigned char* data, std::size_t size, std::uint64_t offset);

    unsigned char start_[4] = {};
    std::size_t startSize_ = 0;
    bool startJudged_ = false;
    std::uint64_t offset_ = 0;  // bytes taken so far
    std::string problem_;
};

}  // namespace meshfold
