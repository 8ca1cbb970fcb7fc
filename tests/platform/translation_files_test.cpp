// What a translator can get wrong in a .ts file that lupdate and lrelease accept: an access
// key lost or doubled, a value (%1, %n) dropped or added, the spaces or line ends a text is
// joined to others by, a plural form missing. Each message of each language is read from
// translations/.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <string>
#include <vector>

namespace meshfold::platform {
namespace {

struct Language {
    const char* name;
    int pluralForms;  // as Qt's rules for the language have them
};

void PrintTo(const Language& language, std::ostream* os) { *os << language.name; }

struct Message {
    QString context;
    QString source;
    QStringList translations;  // one, or each plural form
    bool numerus = false;
};

// The messages of translations/meshfold_LANG.ts, and its language attribute.
std::vector<Message> readMessages(const QString& path, QString& language) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages.push_back(
                {context,
                 {},
                 {},
                 xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
        } else if (name == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (name == QLatin1String("translation") && !messages.back().numerus) {
            messages.back().translations.append(xml.readElementText());
        } else if (name == QLatin1String("numerusform")) {
            messages.back().translations.append(xml.readElementText());
        }
    }
    return messages;
}

// How many access keys a caption marks: each "&" not doubled.
int accessKeys(const QString& text) {
    int keys = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != QLatin1Char('&')) continue;
        if (text[at + 1] != QLatin1Char('&')) ++keys;
        ++at;
    }
    return keys;
}

// The values a text takes: %1 to %9, and %n.
QSet<QString> values(const QString& text) {
    static const QRegularExpression kValue(QStringLiteral("%[1-9n]"));
    QSet<QString> found;
    for (const auto& match : kValue.globalMatch(text)) found.insert(match.captured());
    return found;
}

// The ASCII spaces and line ends at either end, which join a text to the words around it.
QString edges(const QString& text) {
    static const QRegularExpression kEdges(QStringLiteral("^[ \\n]*|[ \\n]*$"));
    QString both;
    for (const auto& match : kEdges.globalMatch(text)) both += match.captured() + QLatin1Char('|');
    return both;
}

class TranslationFile : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        const QString name = QString::fromLatin1(GetParam().name);
        messages_ = readMessages(
            QStringLiteral(MESHFOLD_TRANSLATIONS_DIR "/meshfold_%1.ts").arg(name), language_);
        ASSERT_FALSE(messages_.empty()) << GetParam().name;
    }

    // Names the message a failure is about.
    static std::string where(const Message& message) {
        return (message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"'))
            .toStdString();
    }

    QString language_;
    std::vector<Message> messages_;
};

TEST_P(TranslationFile, IsOfTheLanguageItIsNamedFor) {
    EXPECT_EQ(language_, QString::fromLatin1(GetParam().name));
}

TEST_P(TranslationFile, GivesEachTextItsPluralForms) {
    for (const Message& message : messages_) {
        const int forms = message.numerus ? GetParam().pluralForms : 1;
        EXPECT_EQ(message.translations.size(), forms) << where(message);
    }
}

TEST_P(TranslationFile, KeepsEveryAccessKeyOnce) {
    for (const Message& message : messages_)
        for (const QString& translation : message.translations)
            EXPECT_EQ(accessKeys(translation), accessKeys(message.source))
                << where(message) << " -> \"" << translation.toStdString() << "\"";
}

TEST_P(TranslationFile, TakesTheSameValues) {
    for (const Message& message : messages_)
        for (const QString& translation : message.translations)
            EXPECT_EQ(values(translation), values(message.source))
                << where(message) << " -> \"" << translation.toStdString() << "\"";
}

TEST_P(TranslationFile, JoinsOnToTheSameSpacesAndLineEnds) {
    for (const Message& message : messages_)
        for (const QString& translation : message.translations)
            EXPECT_EQ(edges(translation), edges(message.source))
                << where(message) << " -> \"" << translation.toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile,
                         ::testing::Values(Language{"de", 2}, Language{"fr", 2}, Language{"es", 2},
                                           Language{"pt_BR", 2}, Language{"ru", 3},
                                           Language{"pl", 3}),
                         [](const ::testing::TestParamInfo<Language>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace meshfold::platform
