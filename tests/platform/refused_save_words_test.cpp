// SPDX-License-Identifier: GPL-3.0-or-later
// A save refused for a reason of the save layer says why in the installed language, the file's
// name in its place. POSIX: the models are made with this platform's file helpers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLocale>
#include <filesystem>
#include <ostream>
#include <string>

#include "core/translation.h"
#include "platform/save/atomic_file.h"
#include "platform/translations.h"
#include "tests/support/real_files.h"

namespace meshfold::platform {
namespace {

// A model the save refuses, and the English words of why, as the sources write them.
struct RefusedSaveCase {
    const char* name;
    const char* locale;
    bool backup;
    // Makes the refused model `path`.
    void (*prepare)(const std::string& path);
    const char* reason;  // a pattern with the backup's name for its %1
};

void PrintTo(const RefusedSaveCase& row, std::ostream* out) { *out << row.name; }

void readOnlyModel(const std::string& path) {
    testing::writeBytes(path, "v 0 0 0\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
}

void folderInTheBackupsPlace(const std::string& path) {
    testing::writeBytes(path, "v 0 0 0\r\n");
    std::filesystem::create_directory(path + ".bak");
}

class RefusedSave : public ::testing::TestWithParam<RefusedSaveCase> {};

TEST_P(RefusedSave, SaysWhyInTheInstalledLanguage) {
    const RefusedSaveCase& row = GetParam();
    const testing::TempFolder folder;
    const std::string path = folder.file("model.obj");
    row.prepare(path);
    Translations translations{QLocale(QString::fromLatin1(row.locale))};
    translations.install();
    const std::string english = text::arg(row.reason, {"model.obj.bak"});
    const std::string translated =
        text::arg(text::translated("Save", row.reason), {"model.obj.bak"});
    ASSERT_NE(translated, english) << "the translation has no words of its own for it";
    ReplaceOptions options;
    options.backup = row.backup;
    std::string error;
    EXPECT_EQ(AtomicFile::create(path, options, error), nullptr);
    EXPECT_EQ(error, translated);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSave,
    ::testing::Values(RefusedSaveCase{"ReadOnlyInGerman", "de_DE", false, readOnlyModel,
                                      "the file is read-only; make it writable first"},
                      RefusedSaveCase{"ReadOnlyInRussian", "ru_RU", false, readOnlyModel,
                                      "the file is read-only; make it writable first"},
                      RefusedSaveCase{"BackupIsAFolderInFrench", "fr_FR", true,
                                      folderInTheBackupsPlace,
                                      "cannot back up to %1: it is a folder"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::platform
