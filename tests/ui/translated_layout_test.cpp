// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language of translations/: no text cut short in the fixed layouts, no
// menu title pushed out of the menu bar, each access key once in its menu or dialog, and every
// caption of the layout tables translated.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTranslator>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "platform/translations.h"
#include "tests/layout_faults.h"
#include "tests/ui/window_fixture.h"
#include "ui/about/about_layout.h"
#include "ui/about/frm_about_dialog.h"
#include "ui/convert_all/convert_all_layout.h"
#include "ui/convert_all/convert_progress.h"
#include "ui/convert_all/convert_question.h"
#include "ui/convert_all/convert_summary.h"
#include "ui/convert_all/run_report.h"
#include "ui/frm_main_layout.h"
#include "ui/frm_preview.h"
#include "ui/unfinished_save_texts.h"
#include "widgets/status_text.h"

namespace meshfold::ui::testing {
namespace {

using namespace std::chrono_literals;

// The languages of translations/, and English, whose texts are the sources themselves.
const char* const kLanguages[] = {"en", "de", "fr", "es", "pt_BR", "ru", "pl"};

// Names and addresses, the same in every language.
const std::set<std::string_view> kUntranslated = {"Meshfold II", "meshfold@example.org"};

// The access key of a caption: the letter after a single "&", lowercased; none without one.
QChar accessKey(const QString& caption) {
    // The loop stops one short of the end, so a trailing "&" with no letter after it gives no key.
    // "&&" stands for a plain ampersand and is stepped over as a pair: in "A && &B" the pair is
    // skipped and the result is "b".
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != QLatin1Char('&')) continue;
        if (caption[at + 1] != QLatin1Char('&')) return caption[at + 1].toLower();
        ++at;
    }
    // A null QChar means no key, and callers test for it with isNull.
    return {};
}

// One line for each access key that two of `captions` share.
std::vector<std::string> sharedKeys(const QString& where, const QStringList& captions) {
    std::vector<std::string> faults;
    QStringList seen;
    for (const QString& caption : captions) {
        const QChar key = accessKey(caption);
        // Captions without a key are not kept in `seen`; two null keys would otherwise compare
        // equal and be reported as shared.
        if (key.isNull()) continue;
        // Each caption is compared with all earlier ones, so three captions with one key give
        // three lines, one for each pair.
        for (const QString& earlier : seen)
            if (accessKey(earlier) == key)
                faults.push_back(
                    (where + ": \"" + earlier + "\" and \"" + caption + "\" share the key " + key)
                        .toStdString());
        seen.append(caption);
    }
    return faults;
}

// The captions of a dialog's buttons and check boxes, which its access keys reach.
QStringList dialogCaptions(const QWidget& dialog) {
    QStringList captions;
    // findChildren searches the whole tree below the dialog, so buttons inside nested panels count
    // too.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        captions.append(button->text());
    return captions;
}

// Runs each test once for every language. The translations are installed before a test opens its
// window, because captions are translated as the windows are built, and they go away only after
// the base class has torn the window down.
class TranslatedLayout : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        language_ = QString::fromLatin1(GetParam());
        translations_ = std::make_unique<platform::Translations>(QLocale(language_));
        translations_->install();
        const bool english = language_ == QLatin1String("en");
        // English has no translation of its own to load, so its language is reported as empty.
        ASSERT_EQ(translations_->language(), english ? QString() : language_);
        // Qt's own standard buttons come from the system (qt6-translations-l10n).
        if (!english) {
            // An EXPECT, so a system without Qt's own texts is reported while the rest of the test
            // still runs.
            EXPECT_TRUE(translations_->hasQtTexts()) << GetParam();
        }
    }
    void TearDown() override {
        WindowTest::TearDown();
        // Reset last, so that the window is torn down with its translations still in place and the
        // next language starts without these.
        translations_.reset();
    }

    // The layout faults of `form` and the access keys its controls share.
    void expectFits(QWidget& form, const QString& name) {
        // ADD_FAILURE does not stop the test, so one run lists all faults of the form.
        for (const std::string& fault : meshfold::testing::layoutFaults(form))
            ADD_FAILURE() << GetParam() << ": " << name.toStdString() << ": " << fault;
        for (const std::string& fault : sharedKeys(name, dialogCaptions(form)))
            ADD_FAILURE() << GetParam() << ": " << fault;
    }

    QString language_;
    std::unique_ptr<platform::Translations> translations_;
};

TEST_P(TranslatedLayout, MainWindowShowsEveryCaptionWhole) {
    frmMain& window = openWindow();
    expectFits(window, QStringLiteral("frmMain"));
    // The big button keeps its own font: its caption must fit in it too.
    auto* convert = control<QPushButton>("Command1");
    EXPECT_LE(convert->fontMetrics().horizontalAdvance(convert->text()), convert->width())
        << GetParam();
    // Each status the window shows while it works stays whole beside the notice.
    QStatusBar* bar = window.statusBar();
    auto* status = bar->findChild<QLabel*>(QStringLiteral("simpleText"));
    // The label is looked up by name and used below, so the test must stop here if it is not
    // found.
    ASSERT_NE(status, nullptr);
    for (const char* text : {"Idle", "Reading File", "Writing File"}) {
        // The status words are looked up under the context "CoreTexts", not under that of the
        // window.
        widgets::setStatusText(*bar, QCoreApplication::translate("CoreTexts", text));
        // The status bar lays out its label again only when events are processed; without this the
        // width would still belong to the previous text.
        QCoreApplication::processEvents();
        EXPECT_LE(status->sizeHint().width(), status->width())
            << GetParam() << ": \"" << status->text().toStdString() << "\"";
    }
}

// English shows the tables byte for byte; another language shows its own file's words.
TEST_P(TranslatedLayout, ShowsTheMainWindowsCaptionsInItsLanguage) {
    // This translator is loaded but not installed. It serves as an independent source for the
    // expected words, so the captions are not compared with themselves.
    QTranslator own;
    const bool english = language_ == QLatin1String("en");
    if (!english) {
        ASSERT_TRUE(
            own.load(QStringLiteral("meshfold_") + language_, QStringLiteral(":/translations")));
    }
    const auto shown = [&](std::string_view text) {
        // translate needs a C string ending in a null character, which a string_view does not
        // promise, hence the copy.
        const std::string source(text);
        return english ? QString::fromStdString(source) : own.translate("frmMain", source.c_str());
    };
    frmMain& window = openWindow();
    for (const widgets::ControlRow& row : frmMainLayout()) {
        // Only buttons and check boxes are compared here; the other kinds of rows are passed over.
        if (row.kind != widgets::ControlKind::CommandButton &&
            row.kind != widgets::ControlKind::CheckBox)
            continue;
        const std::string name(row.name);
        EXPECT_EQ(control<QAbstractButton>(name.c_str())->text(), shown(row.text))
            << GetParam() << ": " << name;
    }
    QStringList captions;
    for (const QAction* menu : window.menuBar()->actions()) {
        captions.append(menu->text());
        // Each title is followed at once by its own items, so the rows of frmMainMenus must come
        // in this same order. Every action in the menu bar must have a menu, as the pointer is
        // used unchecked.
        for (const QAction* item : menu->menu()->actions()) captions.append(item->text());
    }
    QStringList expected;
    for (const widgets::MenuRow& row : frmMainMenus()) expected.append(shown(row.caption));
    EXPECT_EQ(captions, expected) << GetParam();
}

TEST_P(TranslatedLayout, MenuBarShowsEveryMenuAndEachKeyOnce) {
    frmMain& window = openWindow();
    QMenuBar* bar = window.menuBar();
    QStringList titles;
    for (QAction* menu : bar->actions()) {
        titles.append(menu->text());
        // A title beyond the bar's edge would hide behind the bar's extension button.
        EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu)))
            << GetParam() << ": " << menu->text().toStdString();
        // An entry without a menu still counts as a title but has no items to compare.
        if (!menu->menu()) continue;
        QStringList items;
        for (const QAction* item : menu->menu()->actions()) items.append(item->text());
        for (const std::string& fault : sharedKeys(menu->text(), items))
            ADD_FAILURE() << GetParam() << ": " << fault;
    }
    // Titles are compared only with titles, and items only within their own menu, so one key may
    // serve in two different menus.
    for (const std::string& fault : sharedKeys(QStringLiteral("menu bar"), titles))
        ADD_FAILURE() << GetParam() << ": " << fault;
}

TEST_P(TranslatedLayout, AboutBoxShowsItsTextsWhole) {
    frmMain& window = openWindow();
    frmAbout box(&window);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    expectFits(box, QStringLiteral("frmAbout"));
}

// 37 models as the question counts them.
CollectedModels someModels(const QString& folder, bool subfolders) {
    CollectedModels models;
    // Ticking the sub-folders box raises the count from 37 to 137, so the question also has to fit
    // a number of three digits.
    for (int i = 0; i < (subfolders ? 137 : 37); ++i) {
        models.files.push_back({(folder + QStringLiteral("/m%1.obj").arg(i)).toStdString(), 1});
        models.shownNames.append(QStringLiteral("m%1.obj").arg(i));
    }
    return models;
}

TEST_P(TranslatedLayout, ConvertAllQuestionShowsItsTextsWhole) {
    frmMain& window = openWindow();
    const convert_all::QuestionFacts facts{QStringLiteral("/home/user/Models"),
                                           QStringLiteral("*.OBJ"), true, true, true};
    // The lambda holds `facts` by reference, so `facts` is declared first and outlives the
    // question that calls it.
    convert_all::ConvertQuestion question(
        &window, facts, [&](bool subfolders) { return someModels(facts.folder, subfolders); });
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    expectFits(question, QStringLiteral("frmConvertAll"));
    // With sub-folders the question is longer.
    question.control<QCheckBox>("chkSubfolders")->setChecked(true);
    expectFits(question, QStringLiteral("frmConvertAll, with sub-folders"));
}

TEST_P(TranslatedLayout, ConvertAllProgressShowsItsTextsWhole) {
    frmMain& window = openWindow();
    convert_all::ConvertProgress progress(&window);
    progress.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    // The times run from a few seconds through 1 hour 50 minutes (6600 s) to 30 hours (108000 s),
    // so the text for the time left is checked over a wide range of lengths.
    for (const std::chrono::seconds left : {3s, 55s, 90s, 6600s, 108000s}) {
        // 136 of 137 puts two numbers of three digits into the line, which makes it longer than
        // the first models of a run would.
        progress.showProgress(convert_all::convertingLine(136, 137, QStringLiteral("ship.obj")),
                              0.5, convert_all::timeLeftText(left));
        expectFits(progress, QStringLiteral("frmConvertProgress"));
    }
    // Cancel: the window says what becomes of the model being saved.
    progress.control<QPushButton>("cmdCancel")->click();
    expectFits(progress, QStringLiteral("frmConvertProgress, cancelling"));
    progress.finish();
}

std::vector<convert_all::ResultRow> someRows(std::size_t count) {
    std::vector<convert_all::ResultRow> rows;
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back({QStringLiteral("m%1.obj").arg(i), QObject::tr("saved"),
                        convert_all::ResultGroup::Saved});
    return rows;
}

TEST_P(TranslatedLayout, ConvertAllSummaryShowsItsTextsWhole) {
    frmMain& window = openWindow();
    // The counts agree with each other: 135 + 1 + 1 = 137, the number of rows passed in below.
    const convert_all::RunCounts counts{137, 135, 1, 1};
    auto* summary = new convert_all::ConvertSummary(&window, someRows(137),
                                                    convert_all::runNotice(counts) + ".");
    summary->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(summary));
    expectFits(*summary, QStringLiteral("frmConvertSummary"));
    summary->close();

    // One model and many may be worded differently, so the window is checked with both.
    for (const std::size_t count : {std::size_t{1}, std::size_t{137}}) {
        auto* saved = new convert_all::ConvertAllSaved(&window, someRows(count), QString());
        saved->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(saved));
        expectFits(*saved, QStringLiteral("frmConvertAllSaved"));
        saved->close();
    }
}

TEST_P(TranslatedLayout, PreviewShowsItsTextsWhole) {
    frmMain& window = openWindow();
    // The preview is handed these three objects, so they are declared before it and destroyed
    // after it. Empty ones are enough, as only the window's own texts are measured.
    Listing output, summary;
    SummaryPlaces places;
    frmPreview preview(output, summary, places, &window);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    expectFits(preview, QStringLiteral("frmPreview"));
}

TEST_P(TranslatedLayout, StoppedSaveQuestionGivesEachChoiceItsOwnKey) {
    UnfinishedSaveQuestion question;
    question.path = "/home/user/Models/ship.obj";
    question.earlier = "/home/user/Models/.ship.obj.meshfold-earlier-x";
    question.now = FileFacts{1000, 0};
    question.before = FileFacts{2000, 0};
    const UnfinishedSaveAsking asking = unfinishedSaveAsking(question);
    ASSERT_EQ(asking.choices.size(), 3);
    // sharedKeys passes over captions without a key, so a choice that lost its key in translation
    // would go unnoticed without this check.
    for (const QString& choice : asking.choices)
        EXPECT_FALSE(accessKey(choice).isNull()) << GetParam() << ": " << choice.toStdString();
    for (const std::string& fault : sharedKeys(QStringLiteral("question"), asking.choices))
        ADD_FAILURE() << GetParam() << ": " << fault;
}

// A text of a layout table with no translation would stay English among translated ones:
// every caption is looked up in the language's own file, not through the fallback.
struct Table {
    std::string context;
    std::vector<std::string_view> texts;
};

std::vector<Table> layoutTables() {
    std::vector<Table> tables;
    auto addRows = [&](const std::string& context, std::span<const widgets::ControlRow> rows) {
        Table table{context, {}};
        for (const widgets::ControlRow& row : rows) {
            if (row.kind == widgets::ControlKind::ComboBox) continue;  // file types
            table.texts.push_back(row.text);
            // A result table carries further captions in its items besides its own text, and each
            // of them needs a translation too.
            if (row.kind == widgets::ControlKind::ResultTable)
                table.texts.insert(table.texts.end(), row.settings.items.begin(),
                                   row.settings.items.end());
        }
        tables.push_back(table);
    };
    addRows("frmMain", frmMainLayout());
    // The menus form a table of their own but share the context "frmMain" with the window's
    // controls.
    Table menus{"frmMain", {}};
    for (const widgets::MenuRow& row : frmMainMenus()) menus.texts.push_back(row.caption);
    tables.push_back(menus);
    addRows("frmAbout", about::layout());
    tables.push_back({"frmAbout", {about::kCaption}});
    for (const convert_all::WindowLayout* layout :
         {&convert_all::questionLayout(), &convert_all::progressLayout(),
          &convert_all::summaryLayout(), &convert_all::allSavedLayout()}) {
        // The layout's name is also its translation context, so renaming a layout without changing
        // the translation files would leave its texts untranslated.
        addRows(std::string(layout->name), layout->rows);
        tables.push_back({std::string(layout->name), {layout->caption}});
    }
    return tables;
}

TEST_P(TranslatedLayout, EveryCaptionOfTheLayoutTablesHasATranslation) {
    if (language_ == QLatin1String("en")) GTEST_SKIP() << "English is written in the tables";
    QTranslator own;
    ASSERT_TRUE(
        own.load(QStringLiteral("meshfold_") + language_, QStringLiteral(":/translations")));
    for (const Table& table : layoutTables()) {
        for (const std::string_view text : table.texts) {
            // Rows without text have nothing to translate, and the names in kUntranslated are
            // meant to stay the same.
            if (text.empty() || kUntranslated.contains(text)) continue;
            const std::string source(text);
            // With no entry for the text, translate on a single translator gives an empty string,
            // whereas QCoreApplication::translate would give back the English source and hide the
            // gap.
            EXPECT_FALSE(own.translate(table.context.c_str(), source.c_str()).isEmpty())
                << GetParam() << ": " << table.context << ": \"" << source << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLayout, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "pt_BR" can be used as it is, while "pt-BR" could not.
                             return std::string(param.param);
                         });

}  // namespace
}  // namespace meshfold::ui::testing
