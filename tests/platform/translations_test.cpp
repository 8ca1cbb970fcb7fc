// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translation chosen by the system's language, and what installing it changes:
// the core's texts, the locale numbers are written in, and nothing at all for English.
#include "platform/translations.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cstdint>
#include <string>

#include "core/translation.h"

namespace meshfold::platform {
namespace {

struct LocaleCase {
    const char* locale;
    const char* language;  // the translation it finds; empty: English, the sources' own
};

class ChosenLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ChosenLanguage, IsTheLocalesOwnOrEnglish) {
    const Translations translations{QLocale(QString::fromLatin1(GetParam().locale))};
    const QString language = QString::fromLatin1(GetParam().language);
    EXPECT_EQ(translations.language(), language);
    // Qt's standard buttons in the same language: built in on Windows, the system's elsewhere.
    EXPECT_EQ(translations.hasQtTexts(), !language.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ChosenLanguage,
    ::testing::Values(LocaleCase{"de_DE", "de"}, LocaleCase{"de_AT", "de"},
                      LocaleCase{"fr_FR", "fr"}, LocaleCase{"fr_CA", "fr"},
                      LocaleCase{"es_ES", "es"}, LocaleCase{"es_MX", "es"},
                      LocaleCase{"pt_BR", "pt_BR"}, LocaleCase{"ru_RU", "ru"},
                      LocaleCase{"pl_PL", "pl"},
                      // Portugal's Portuguese is not Brazil's: English rather than a guess.
                      LocaleCase{"pt_PT", ""}, LocaleCase{"en_US", ""}, LocaleCase{"en_GB", ""},
                      LocaleCase{"C", ""}, LocaleCase{"ja_JP", ""}),
    [](const ::testing::TestParamInfo<LocaleCase>& param) {
        return std::string(param.param.locale);
    });

TEST(Translations, InstalledTheyGiveTheCoreItsWordsUntilTheyAreGone) {
    {
        Translations german{QLocale(QStringLiteral("de_DE"))};
        ASSERT_EQ(german.language(), QStringLiteral("de"));
        german.install();
        EXPECT_EQ(text::translated("CoreTexts", "Idle"), "Bereit");
        EXPECT_EQ(textLocale().language(), QLocale::German);
    }
    EXPECT_EQ(text::translated("CoreTexts", "Idle"), "Idle");
    EXPECT_EQ(textLocale(), QLocale::c());
}

TEST(Translations, EnglishInstallsNothing) {
    Translations english{QLocale(QStringLiteral("en_US"))};
    english.install();
    EXPECT_EQ(text::translated("CoreTexts", "Idle"), "Idle");
    EXPECT_EQ(textLocale(), QLocale::c());
}

struct CountCase {
    std::uint64_t count;
    int plural;
};

class PluralCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PluralCount, KeepsTheDigitsTheFormIsChosenBy) {
    EXPECT_EQ(pluralCount(GetParam().count), GetParam().plural);
}

INSTANTIATE_TEST_SUITE_P(Counts, PluralCount,
                         ::testing::Values(CountCase{0, 0}, CountCase{1, 1}, CountCase{22, 22},
                                           CountCase{999'999'999, 999'999'999},
                                           CountCase{1'000'000'000, 1'000'000'000},
                                           CountCase{5'000'000'021, 1'000'000'021},
                                           CountCase{UINT64_MAX, 1'000'551'615}));

}  // namespace
}  // namespace meshfold::platform
