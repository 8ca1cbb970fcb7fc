/*
 * Keeps one lookup function for the whole process and passes texts through it, falling back to the
 * source text when none is set or it returns an empty string. Filling numbered places in a pattern
 * is a separate step that uses no lookup.
 */
#include "core/translation.h"

#include <atomic>
#include <vector>

namespace meshfold::text {

namespace {

std::atomic<Lookup>& currentLookup() {
    static std::atomic<Lookup> lookup{nullptr};
    return lookup;
}

}  // namespace

void setLookup(Lookup lookup) { currentLookup().store(lookup); }

std::string translated(const char* context, const char* source) {
    const Lookup lookup = currentLookup().load();
    if (!lookup) return source;
    std::string found = lookup(context, source);
    return found.empty() ? std::string(source) : found;
}

std::string translated(const char* context, std::string_view source) {
    // The view need not end in a NUL, which the lookup's C string does, so it is copied first.
    return translated(context, std::string(source).c_str());
}

std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> given(values);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool marker =
            c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const std::size_t index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        // With two values, "%3" gives index 2 and stays in the text as written.
        if (!marker || index >= given.size()) {
            out += c;
            continue;
        }
        out += given[index];
        ++i;
    }
    return out;
}

}  // namespace meshfold::text
