#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The core's words for the user, in the user's language. The core knows no translation system:
// the program hands it a lookup at its start (platform/translations.h), and without one (the
// tests, the manual page's writer) every text stays the English it is written in.
//
// lupdate finds the texts by name: MESHFOLD_TRANSLATE_NOOP as QT_TRANSLATE_NOOP, and
// text::translated as QCoreApplication::translate (scripts/translations.sh gives it the
// aliases), so each stands in the .ts files under the context it is written with.

// Marks a text defined here and translated where it is shown: expands to the text itself.
#define MESHFOLD_TRANSLATE_NOOP(context, source) source

namespace meshfold::text {

// The translation of `source` under `context`, or empty where there is none.
using Lookup = std::string (*)(const char* context, const char* source);

// Set once, before any thread that shows a text runs; null puts English back.
void setLookup(Lookup lookup);

// `source` in the user's language, or as written where it has no translation.
std::string translated(const char* context, const char* source);
std::string translated(const char* context, std::string_view source);

// `pattern` with each %1 to %9 replaced by the value of that number, in one pass, so that a
// value holding "%2" stays as it is: translations may put the values in another order.
std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace meshfold::text
