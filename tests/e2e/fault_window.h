// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QStatusBar>
#include <string>

#include "tests/e2e/expected_output.h"
#include "tests/ui/window_fixture.h"
#include "widgets/status_text.h"

namespace meshfold::e2e {

// A shown main window over a folder "models" of two small models, Clean File ticked.
class FaultWindowTest : public ui::testing::WindowTest {
protected:
    static constexpr const char* kModelA = "# model a\r\ng one\r\nv 1 2 3\r\n# later\r\nG two\r\n";
    static constexpr const char* kModelB = "# model b\ng solo\nv 4 5 6\n";

    void SetUp() override;

    QString model(const QString& name) const { return path("models/" + name); }
    std::string bytesOf(const QString& file) const;
    void clickConvert();
    // Clicks the file and waits for the load to end.
    void load(const QString& name);
    QString status() const;
    bool command1Enabled() const;
    // The messages shown since the last call.
    QStringList newMessages();
    // The window still works: a load and a write-back of `name` (its content `source`) succeed,
    // with no message, and the file holds what the rules make of it.
    void expectStillWorks(const QString& name, const std::string& source);

private:
    qsizetype seenMessages_ = 0;
};

// A folder mounted on another: unmounting it takes its files out of sight, as pulling a drive
// does. Where mounting is refused, mounted() is false and error() says why.
class BindMount {
public:
    BindMount(const std::string& source, std::string target);
    ~BindMount();
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }
    bool makeReadOnly();
    bool unmount();

private:
    std::string target_;
    bool mounted_ = false;
    std::string error_;
};

// Names the cases of a parameter table by their `name` member.
struct ByName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& param) const {
        return param.param.name;
    }
};

// Runs meshfold-cli with `arguments` in `folder`; its exit status, -1 when it did not run.
int runCli(const QString& folder, const QStringList& arguments);

}  // namespace meshfold::e2e
