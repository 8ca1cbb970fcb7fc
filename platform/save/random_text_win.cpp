#include <QRandomGenerator>

#include "platform/save/random_text.h"

namespace meshfold::platform {

namespace {

// The system's random source (RtlGenRandom beneath), which never runs dry on Windows.
std::string randomText(std::size_t count, const char* alphabet, unsigned letters) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += alphabet[QRandomGenerator::system()->bounded(letters)];
    return text;
}

}  // namespace

std::optional<std::string> randomLetters(std::size_t count) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    return randomText(count, kLetters, sizeof kLetters - 1);
}

std::optional<std::string> randomToken() {
    static constexpr char kDigits[] = "0123456789abcdef";
    return randomText(32, kDigits, 16);
}

}  // namespace meshfold::platform
