// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdio>
#include <string>

#include "platform/disk_file_system.h"
#include "platform/qt_clock.h"
#include "platform/settings_store.h"
#include "ui/frm_main.h"
#include "ui/message_sink.h"

namespace meshfold::bench {

// Placement and messages stay inside the benchmark: nothing is stored, messages are printed.
class MemoryStore final : public platform::SettingsStore {
public:
    std::string read(const std::string&, const std::string&, const std::string&,
                     const std::string& fallback) override {
        return fallback;
    }
    bool write(const std::string&, const std::string&, const std::string&, const std::string&,
               std::string&) override {
        return true;
    }
};

class PrintingSink final : public ui::MessageSink {
public:
    void warn(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
    }
    void note(const QString& text) override {
        std::fprintf(stderr, "note: %s\n", text.toUtf8().constData());
    }
};

// The real main window over the disk and the system's clock, with the two above.
struct BenchWindow {
    MemoryStore store;
    PrintingSink messages;
    platform::DiskFileSystem files;
    platform::QtClock clock;
    ui::frmMain window{ui::frmMainServices{&store, &messages, &files, &clock}};
};

}  // namespace meshfold::bench
