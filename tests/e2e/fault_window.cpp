// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/fault_window.h"

#include <sys/mount.h>

#include <QCheckBox>
#include <QProcess>
#include <cerrno>
#include <cstring>

namespace meshfold::e2e {

void FaultWindowTest::SetUp() {
    WindowTest::SetUp();
    // Both models are on disk before the window browses to their folder, so the tests find them
    // listed.
    ui::testing::writeFile(model("a.obj"), kModelA);
    ui::testing::writeFile(model("b.obj"), kModelB);
    openWindow();
    browseTo("models");
    ASSERT_TRUE(control<QCheckBox>("Check1")->isChecked());
}

std::string FaultWindowTest::bytesOf(const QString& file) const {
    return ui::testing::readFile(file).toStdString();
}

// On a disabled button the click does nothing, which tests use to show that no write follows.
void FaultWindowTest::clickConvert() {
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(waitIdle());
}

void FaultWindowTest::load(const QString& name) {
    clickFile(name);
    ASSERT_TRUE(waitIdle()) << "the load of " << name.toStdString() << " did not end";
}

QString FaultWindowTest::status() const {
    return widgets::statusText(*control<QStatusBar>("sbStatusBar"));
}

bool FaultWindowTest::command1Enabled() const {
    return control<QPushButton>("Command1")->isEnabled();
}

QStringList FaultWindowTest::newMessages() {
    // `seenMessages_` counts what earlier calls returned: with 3 messages and 2 seen, this gives
    // the third alone, and a second call gives none.
    const QStringList fresh = messages_.messages.mid(seenMessages_);
    seenMessages_ = messages_.messages.size();
    return fresh;
}

void FaultWindowTest::expectStillWorks(const QString& name, const std::string& source) {
    // Discards messages from earlier steps, so that the check below sees only those of this load
    // and write-back.
    newMessages();
    load(name);
    clickConvert();
    EXPECT_EQ(newMessages(), QStringList());
    EXPECT_EQ(status(), "Idle");
    EXPECT_TRUE(holdsExpected(bytesOf(model(name)), expectedFor(source, true)));
}

BindMount::BindMount(const std::string& source, std::string target) : target_(std::move(target)) {
    mounted_ = ::mount(source.c_str(), target_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    // errno is read straight after the failed mount, before another call can change it.
    if (!mounted_) error_ = std::string("mounting is refused: ") + std::strerror(errno);
}

BindMount::~BindMount() { unmount(); }

// Linux takes the read-only flag of a bind mount in a remount, not in the first bind. Only this
// mount changes; the source folder stays writable by its own path.
bool BindMount::makeReadOnly() {
    return ::mount(nullptr, target_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
           0;
}

bool BindMount::unmount() {
    // Lets the destructor run harmlessly after an explicit unmount. When unmounting fails,
    // `mounted_` stays true and a later call tries again.
    if (!mounted_) return true;
    mounted_ = ::umount2(target_.c_str(), 0) != 0;
    return !mounted_;
}

int runCli(const QString& folder, const QStringList& arguments) {
    QProcess cli;
    cli.setWorkingDirectory(folder);
    cli.setProcessChannelMode(QProcess::ForwardedChannels);
    cli.start(QStringLiteral(MESHFOLD_CLI), arguments);
    // A failed start, a run of over 60 seconds and a crash all give -1.
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit) return -1;
    return cli.exitCode();
}

}  // namespace meshfold::e2e
