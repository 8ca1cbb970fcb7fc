#include "platform/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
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

// The language a locale's name is of: "pt" for "pt-BR", "en" for "en_US".
QString languageOf(const QString& name) {
    return name.section(QRegularExpression(QStringLiteral("[-_]")), 0, 0);
}

bool isEnglish(const QString& name) {
    return name == QLatin1String("C") || languageOf(name) == QLatin1String("en");
}

}  // namespace

Translations::Translations(const QLocale& locale) {
    for (QString name : locale.uiLanguages()) {
        if (isEnglish(name)) return;
        // "de-Latn-DE" finds meshfold_de_Latn_DE.qm or, failing that, meshfold_de.qm.
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (!own_.load(QStringLiteral("meshfold_") + name, kBuiltIn)) continue;
        language_ = QFileInfo(own_.filePath()).completeBaseName().mid(sizeof("meshfold_") - 1);
        // Built in where the Qt the program was built with brings none (Windows);
        // otherwise the system's, which its packages keep up to date.
        const QString qtFile = QStringLiteral("qtbase_") + language_;
        qtLoaded_ = qt_.load(qtFile, kBuiltIn) ||
                    qt_.load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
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
