// SPDX-License-Identifier: GPL-3.0-or-later
// meshfold-cli.exe started as Windows starts it: from an exact command line (what cmd passes
// on, quotes included), and from Explorer with a console of its own.
#include <gtest/gtest.h>
#include <windows.h>
// shellapi.h needs the types of windows.h first.
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/null_device.h"
#include "platform/win_util.h"
#include "tests/windows/win_files.h"
#include "tests/windows/win_process.h"

namespace meshfold::testing {
namespace {

// No line here reads "g Main", so finding one later shows that the program rewrote the file. The
// CR LF ends matter, because condensed() looks for that line between two of them.
const char kModel[] = "# model\r\ng one\r\nv 1 2 3\r\ng two\r\nf 1 1 1\r\n";

bool condensed(const std::string& path) {
    return readFile(path).find("\r\ng Main\r\n") != std::string::npos;
}

struct LineCase {
    const char* name;
    const wchar_t* arguments;
    DWORD exitCode;
    std::vector<std::string> condensedFiles;  // of kNames
    const char* err;                          // a part of standard error, or ""
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// bytes of the struct.
void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class CliCommandLine : public ::testing::TestWithParam<LineCase> {};

constexpr const char* kNames[] = {"a.obj", "b.OBJ", "c.txt", "hidden.obj", "My Models\\d.obj"};

TEST_P(CliCommandLine, ExpandsWhatWindowsLeavesToIt) {
    WinTempFolder folder;
    ::CreateDirectoryW(widePath(folder.file("sub.obj")).c_str(), nullptr);
    ::CreateDirectoryW(widePath(folder.file("My Models")).c_str(), nullptr);
    for (const char* name : kNames) writeFile(folder.file(name), kModel);
    setAttributes(folder.file("hidden.obj"), FILE_ATTRIBUTE_HIDDEN);

    const Started started = runIn(folder.path(), GetParam().arguments);
    EXPECT_EQ(started.exitCode, GetParam().exitCode) << started.err;
    for (const char* name : kNames) {
        bool expected = false;
        for (const std::string& file : GetParam().condensedFiles) expected |= file == name;
        EXPECT_EQ(condensed(folder.file(name)), expected) << name << "\n" << started.err;
    }
    EXPECT_NE(started.err.find(GetParam().err), std::string::npos) << started.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliCommandLine,
    ::testing::Values(
        // The folder sub.obj and the hidden file are not matched.
        LineCase{"StarMatchesEveryModelIgnoringCase", L"*.obj", 0, {"a.obj", "b.OBJ"}, ""},
        LineCase{"QuestionMark", L"?.obj", 0, {"a.obj", "b.OBJ"}, ""},
        LineCase{"PatternInAQuotedFolder",
                 L"\"..\\\"*.obj",
                 1,
                 {},
                 "cannot read"},  // the escaped quote keeps the stretch open: one literal name
        // No Windows name holds a * or ?, so quotes change nothing, as with dir.
        LineCase{"QuotedPatternExpands", L"\"*.obj\"", 0, {"a.obj", "b.OBJ"}, ""},
        LineCase{
            "QuotedFolderWithABlank", L"--dry-run \"My Models\\*.obj\"", 0, {}, "save: replaced"},
        LineCase{
            "QuotedFolderWithABlankInPlace", L"\"My Models\\*.obj\"", 0, {"My Models\\d.obj"}, ""},
        // Windows' way of asking for help: help, before any file is looked at.
        LineCase{"SlashQuestionMarkIsHelp", L"/?", 0, {}, "Usage: meshfold-cli"},
        LineCase{"DashQuestionMarkIsHelp", L"-?", 0, {}, "Usage: meshfold-cli"},
        LineCase{"HelpAmongFiles", L"a.obj /? *.obj", 0, {}, "Usage: meshfold-cli"},
        LineCase{"ASlashArgumentIsNeverAPattern", L"/*.obj", 1, {}, "/*.obj: cannot read"},
        LineCase{"NothingMatchedIsAMissingFile",
                 L"*.3ds a.obj",
                 1,
                 {"a.obj"},
                 "*.3ds: cannot read: No such file or directory"},
        LineCase{"OutputToNulDiscards", L"-o NUL a.obj", 0, {}, ""},
        LineCase{"OutputToNulOfEveryMatch", L"-o nul *.txt", 0, {}, ""},
        LineCase{"OutputToTheNullDevicePath", L"-o \\\\.\\NUL a.obj", 0, {}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

struct HeldCase {
    const char* name;
    DWORD sharing;  // how the other program opened the model
    const char* err;
};

void PrintTo(const HeldCase& row, std::ostream* out) { *out << row.name; }

class CliHeldModel : public ::testing::TestWithParam<HeldCase> {};

// A model another program has open: a viewer that lets others read it stops its save, a game
// that writes it stops even its read. Either way the user hears that and nothing changes.
TEST_P(CliHeldModel, SaysTheFileIsOpenInAnotherProgram) {
    WinTempFolder folder;
    writeFile(folder.file("a.obj"), kModel);
    writeFile(folder.file("a.obj.bak"), "older\r\n");
    const HANDLE held = ::CreateFileW(widePath(folder.file("a.obj")).c_str(), GENERIC_READ,
                                      GetParam().sharing, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const Started started = runIn(folder.path(), L"--backup a.obj");
    ::CloseHandle(held);
    EXPECT_EQ(started.exitCode, 1u) << started.err;
    // Standard error is in text mode: CR LF.
    EXPECT_EQ(started.err, std::string("meshfold-cli: ") + GetParam().err +
                               ": the file is open in another program; close it there and try "
                               "again; nothing was changed\r\n");
    EXPECT_EQ(readFile(folder.file("a.obj")), kModel);
    EXPECT_EQ(readFile(folder.file("a.obj.bak")), "older\r\n");
    EXPECT_EQ(allNamesIn(folder.path()), (std::vector<std::string>{"a.obj", "a.obj.bak"}));
}

INSTANTIATE_TEST_SUITE_P(Table, CliHeldModel,
                         ::testing::Values(HeldCase{"ReadShared", FILE_SHARE_READ,
                                                    "a.obj: cannot save"},
                                           HeldCase{"NotShared", 0, "a.obj: cannot read"}),
                         [](const auto& row) { return std::string(row.param.name); });

bool waitForTheSave(const std::string& folder, HANDLE process) {
    for (int i = 0; i < 20000; ++i) {
        if (saveUnderWay(folder)) return true;
        if (::WaitForSingleObject(process, 0) == WAIT_OBJECT_0) return false;
        ::Sleep(1);
    }
    return false;
}

// The model, and an older .bak with --backup, as they were, and no other name in the folder.
void expectTheFolderAsItWas(const std::string& folder, const std::string& model) {
    const std::vector<std::string> names = allNamesIn(folder);
    EXPECT_EQ(names, (std::vector<std::string>{"a.obj", "a.obj.bak"}));
    EXPECT_EQ(readFile(folder + "\\a.obj.bak"), "older\r\n");
    EXPECT_TRUE(readFile(folder + "\\a.obj") == model) << "the model changed";
}

class CliKilled : public ::testing::TestWithParam<const wchar_t*> {};

// Ended from outside (Task Manager, a kill), the save leaves the model as it was and no file of
// its own beside it, however large what it had written.
TEST_P(CliKilled, MidSaveLeavesTheModelAndNothingBeside) {
    WinTempFolder folder;
    const std::string model = folder.file("a.obj");
    writeLargeModel(model);
    writeFile(folder.file("a.obj.bak"), "older\r\n");
    const std::string before = readFile(model);
    Running running = startIn(folder.path(), GetParam());
    ASSERT_TRUE(running.started);
    ASSERT_TRUE(waitForTheSave(folder.path(), running.process.hProcess))
        << "the save ended before it could be stopped";
    ::TerminateProcess(running.process.hProcess, 9);
    const Started ended = finish(running);
    EXPECT_EQ(ended.exitCode, 9u) << ended.err;
    expectTheFolderAsItWas(folder.path(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, CliKilled,
                         ::testing::Values(L"a.obj", L"--backup a.obj", L"--keep-comments a.obj"));

TEST(WinNullDevice, IsNulInEverySpellingAndNothingElse) {
    for (const char* name : {"NUL", "nul", "NUL:", "\\\\.\\NUL", "\\\\.\\nul"})
        EXPECT_TRUE(platform::isNullDevice(name)) << name;
    // (Windows 10 also takes "nul.txt" for the device, Windows 11 no longer: not asked here.)
    for (const char* name : {"NULL", "a.obj", "C:\\models\\NULL", "C:\\NUL\\a.obj", ""})
        EXPECT_FALSE(platform::isNullDevice(name)) << name;
}

// Explorer starts a console program in a console of its own: the program shows its help and
// waits for a key there, instead of a window that flashes shut.
TEST(CliDoubleClicked, ShowsItsHelpAndWaitsForAKey) {
    // Without a buffer the call returns the size needed, or 0 when the variable is not set; its
    // value is not looked at.
    if (::GetEnvironmentVariableW(L"MESHFOLD_CONSOLE_WINDOWS", nullptr, 0) == 0)
        GTEST_SKIP() << "wine's consoles take input only on a display: console_wine_test.sh";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring line = L"meshfold-cli";
    PROCESS_INFORMATION process{};
    const std::wstring program = widePath(MESHFOLD_CLI_EXE);
    ASSERT_TRUE(::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE,
                                 CREATE_NEW_CONSOLE, nullptr, nullptr, &startup, &process));
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 3000), WAIT_TIMEOUT)
        << "it ended without waiting";

    // Read its window and press a key in it, from its console.
    ::FreeConsole();
    std::wstring screen;
    bool attached = false;
    for (int attempt = 0; attempt < 50 && screen.find(L"Press any key") == std::wstring::npos;
         ++attempt) {
        // A process can be attached to one console at a time, hence the FreeConsole before the
        // loop. After a success the short circuit skips further calls, which would fail.
        attached = attached || ::AttachConsole(process.dwProcessId);
        HANDLE out =
            ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (out != INVALID_HANDLE_VALUE && ::GetConsoleScreenBufferInfo(out, &info)) {
            // One character for each cell, so 80 columns by 300 rows make 24000. Rows follow each
            // other without line breaks, so text that wraps at the right edge is still found
            // whole.
            std::wstring cells(static_cast<std::size_t>(info.dwSize.X) * info.dwSize.Y, L' ');
            DWORD read = 0;
            ::ReadConsoleOutputCharacterW(out, cells.data(), static_cast<DWORD>(cells.size()),
                                          COORD{0, 0}, &read);
            screen.assign(cells.data(), read);
        }
        if (out != INVALID_HANDLE_VALUE) ::CloseHandle(out);
        if (screen.find(L"Press any key") == std::wstring::npos) ::Sleep(100);
    }
    EXPECT_NE(screen.find(L"Usage: meshfold-cli [options] FILE..."), std::wstring::npos);
    EXPECT_NE(screen.find(L"Press any key to close this window."), std::wstring::npos);

    HANDLE in =
        ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    INPUT_RECORD keys[2]{};
    for (int i = 0; i < 2; ++i) {
        keys[i].EventType = KEY_EVENT;
        keys[i].Event.KeyEvent.bKeyDown = i == 0;
        keys[i].Event.KeyEvent.wRepeatCount = 1;
        keys[i].Event.KeyEvent.wVirtualKeyCode = VK_SPACE;
        keys[i].Event.KeyEvent.uChar.UnicodeChar = L' ';
    }
    DWORD written = 0;
    EXPECT_TRUE(::WriteConsoleInputW(in, keys, 2, &written));
    ::CloseHandle(in);
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0)
        << "a key did not end it";
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    // A wait of zero just asks whether the program has ended. One that ignored the key is ended
    // here, so a failed test does not leave it running.
    if (::WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0)
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    if (attached) ::FreeConsole();
}

// Ctrl+C in the console of a save under way: the program ends as Windows ends it (its exit
// status says so), the model as it was and nothing beside it.
TEST(CliDoubleClicked, StoppedByControlCMidSave) {
    if (::GetEnvironmentVariableW(L"MESHFOLD_CONSOLE_WINDOWS", nullptr, 0) == 0)
        GTEST_SKIP() << "wine's consoles take control events only on a display";
    WinTempFolder folder;
    const std::string model = folder.file("a.obj");
    writeLargeModel(model);
    writeFile(folder.file("a.obj.bak"), "older\r\n");
    const std::string before = readFile(model);
    Running running = startIn(folder.path(), L"--backup a.obj", CREATE_NEW_CONSOLE);
    ASSERT_TRUE(running.started);
    ASSERT_TRUE(waitForTheSave(folder.path(), running.process.hProcess))
        << "the save ended before it could be stopped";
    // Into its console, as the keys would: this test ignores the event itself.
    ::FreeConsole();
    bool attached = false;
    for (int attempt = 0; attempt < 50 && !attached; ++attempt) {
        attached = ::AttachConsole(running.process.dwProcessId) != 0;
        if (!attached) ::Sleep(20);
    }
    ASSERT_TRUE(attached);
    ::SetConsoleCtrlHandler(nullptr, TRUE);
    EXPECT_TRUE(::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    const Started ended = finish(running);
    ::FreeConsole();
    ::SetConsoleCtrlHandler(nullptr, FALSE);
    EXPECT_EQ(ended.exitCode, 0xC000013Au) << ended.err;
    expectTheFolderAsItWas(folder.path(), before);
}

// From a command prompt, whose console it shares, no FILE is a usage error as on Linux.
TEST(CliDoubleClicked, NotWhenItSharesAConsole) {
    if (::GetEnvironmentVariableW(L"MESHFOLD_CONSOLE_WINDOWS", nullptr, 0) == 0)
        GTEST_SKIP() << "wine's consoles take input only on a display: console_wine_test.sh";
    if (::GetConsoleWindow() == nullptr) ::AllocConsole();
    // Its standard input is the console too, as at a prompt: a redirected one would be read.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE console =
        ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      &inherit, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(console, INVALID_HANDLE_VALUE);
    const HANDLE ownInput = ::GetStdHandle(STD_INPUT_HANDLE);
    ::SetStdHandle(STD_INPUT_HANDLE, console);
    WinTempFolder folder;
    const Started started = runIn(folder.path(), L"");
    ::SetStdHandle(STD_INPUT_HANDLE, ownInput);
    ::CloseHandle(console);
    EXPECT_EQ(started.exitCode, 2u) << started.err;
    EXPECT_NE(started.err.find("no FILE given"), std::string::npos) << started.err;
}

}  // namespace
}  // namespace meshfold::testing
