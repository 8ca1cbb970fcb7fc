// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>

// Text for a console that shows UTF-16 (the Windows console), made from the UTF-8 the tool
// writes: there a name like "модель.obj" would otherwise show as its bytes in the console's
// code page. Plain C++, so the conversion is tested on every platform.
namespace meshfold::platform {

// Appends the UTF-16 form of `utf8` to `out`; a byte that starts no valid character becomes
// U+FFFD. Returns how many bytes at the end were left out because they begin a character the
// bytes after them would complete.
std::size_t appendUtf16(std::string_view utf8, std::u16string& out);

// A stream buffer that shows what is written to it, as UTF-16, through `show`: at each flush
// and each line end. A character split between two writes waits for its other bytes.
class Utf16ConsoleBuffer final : public std::streambuf {
public:
    using Show = std::function<bool(const char16_t* text, std::size_t size)>;
    explicit Utf16ConsoleBuffer(Show show) : show_(std::move(show)) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    bool showPending();

    Show show_;
    std::string pending_;  // written, not yet shown
    std::u16string text_;
};

}  // namespace meshfold::platform
