#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <cstdint>

namespace meshfold::platform {

// The program's texts in one of the user's languages: its own translation, built into the
// program from translations/ as ":/translations/meshfold_LANG.qm", for the first of the
// locale's languages that has one, and Qt's own texts (the standard buttons) in that same
// language. English, the language the texts are written in, needs none: a locale whose first
// language with a translation comes after English, or that has none, gives English.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale::system());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language found, as its file is named: "de", "pt_BR"; empty for English.
    QString language() const { return language_; }
    // Whether Qt's own texts of that language were found as well.
    bool hasQtTexts() const { return qtLoaded_; }

    // Makes them the program's until they are destroyed: tr() and Qt's standard buttons in a
    // running application, and the core's texts (core/translation.h) with or without one. At
    // most one at a time; the messages of the system (its error texts) follow the same
    // language where it has them.
    void install();

private:
    QTranslator own_;
    QTranslator qt_;
    QString language_;
    bool qtLoaded_ = false;
    bool installed_ = false;
};

// Numbers and dates as the installed translation's language writes them; the C locale, in
// which the English texts have always been written, while none is installed.
QLocale textLocale();

// The count Qt's plural forms are chosen by (an int) for `count`: the count itself where an int
// holds it; for a larger one a count ending in the same digits, which takes the same form.
int pluralCount(std::uint64_t count);

}  // namespace meshfold::platform
