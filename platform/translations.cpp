#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <atomic>
#include <clocale>
#include <string>

#include "core/translation.h"

namespace meshfold::platform {

namespace {

const QString kBuiltIn = QStringLiteral(":/translations");

std::atomic<const QTranslator*>& coreTranslator() {
    static std::atomic<const QTranslator*> translator{nullptr};
    return translator;
}

QLocale& installedLocale() {
    static QLocale locale = QLocale::c();
    return locale;
}

std::string lookUp(const char* context, const char* source) {
    const QTranslator* translator = coreTranslator().load();
    return translator ? translator->translate(context, source).toStdString() : std::string();
}

// "pt-BR" as the names to look for, most particular first: "pt_BR", then "pt".
QStringList namesOf(QString language) {
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names;
    for (;;) {
        names.append(language);
        const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
        if (cut <= 0) return names;
        language.truncate(cut);
    }
}

bool isEnglish(const QString& language) {
    return language == QLatin1String("C") || namesOf(language).constLast() == QLatin1String("en");
}

}  // namespace

Translations::Translations(const QLocale& locale) {
    for (const QString& language : locale.uiLanguages()) {
        if (isEnglish(language)) return;
        for (const QString& name : namesOf(language)) {
            if (!own_.load(QStringLiteral("meshfold_") + name, kBuiltIn)) continue;
            language_ = name;
            // Built in where the Qt the program was built with brings none (Windows);
            // otherwise the system's, which its packages keep up to date.
            const QString qtFile = QStringLiteral("qtbase_") + name;
            qtLoaded_ = qt_.load(qtFile, kBuiltIn) ||
                        qt_.load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

Translations::~Translations() {
    if (!installed_) return;
    text::setLookup(nullptr);
    coreTranslator().store(nullptr);
    installedLocale() = QLocale::c();
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&own_);
        QCoreApplication::removeTranslator(&qt_);
    }
}

void Translations::install() {
    if (language_.isEmpty() || installed_) return;
    installed_ = true;
    installedLocale() = QLocale(language_);
    coreTranslator().store(&own_);
    text::setLookup(&lookUp);
    if (QCoreApplication::instance()) {
        // The last installed is asked first: the program's own texts before Qt's.
        if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
        QCoreApplication::installTranslator(&own_);
    } else {
#ifdef LC_MESSAGES
        // An application sets the whole locale itself; without one the system's error texts
        // would stay English among the translated words.
        std::setlocale(LC_MESSAGES, "");
#endif
    }
}

QLocale textLocale() { return installedLocale(); }

int pluralCount(std::uint64_t count) {
    constexpr std::uint64_t kLarge = 1'000'000'000;
    return static_cast<int>(count < kLarge ? count : kLarge + count % 1'000'000);
}

}  // namespace meshfold::platform
