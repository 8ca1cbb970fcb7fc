// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/terminating_signals.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace meshfold::platform {

namespace {

// Every signal whose default action ends the process and that another program may send;
// SIGXFSZ is ignored instead (see install()). SIGPIPE is left to end a writer whose reader has
// gone, and the faults (SIGSEGV, SIGBUS...) are no one's request.
constexpr int kSignals[] = {SIGTERM, SIGINT,    SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                            SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPOLL, SIGPWR};
constexpr int kSlots = 16;

// Read by the handler, so only plain bytes and lock-free atomics.
struct Slot {
    std::atomic<int> folder{-1};
    char name[NAME_MAX + 1] = {};
};
Slot slots[kSlots];
std::atomic<int> holding{0};
std::atomic<int> pending{0};
static_assert(std::atomic<int>::is_always_lock_free);

void endBy(int signal) {
    for (Slot& slot : slots) {
        const int folder = slot.folder.load(std::memory_order_acquire);
        if (folder >= 0) ::unlinkat(folder, slot.name, 0);
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigaction(signal, &standard, nullptr);
    // Inside the handler the signal is blocked until it returns, and then ends the process.
    ::raise(signal);
}

extern "C" void onTerminatingSignal(int signal) {
    if (holding.load() > 0) {
        pending.store(signal);
        return;
    }
    endBy(signal);
}

bool isDefault(int signal) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0) return false;
    // A signal ignored (nohup) or handled by the program stays as it is.
    return (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
}

void install() {
    // A write past the file-size limit (ulimit -f) then fails with EFBIG, which the save
    // reports, instead of ending the process halfway without a word.
    if (isDefault(SIGXFSZ)) {
        struct sigaction ignored {};
        ignored.sa_handler = SIG_IGN;
        sigemptyset(&ignored.sa_mask);
        ::sigaction(SIGXFSZ, &ignored, nullptr);
    }
    for (const int signal : kSignals) {
        if (!isDefault(signal)) continue;
        struct sigaction ours {};
        ours.sa_handler = onTerminatingSignal;
        ours.sa_flags = SA_RESTART;
        sigemptyset(&ours.sa_mask);
        ::sigaction(signal, &ours, nullptr);
    }
}

}  // namespace

void watchTerminatingSignals() {
    static std::once_flag once;
    std::call_once(once, install);
}

HeldSignals::HeldSignals() { holding.fetch_add(1); }

HeldSignals::~HeldSignals() {
    if (holding.fetch_sub(1) != 1) return;
    const int signal = pending.exchange(0);
    if (signal != 0) endBy(signal);
}

RemovedOnSignal::RemovedOnSignal(int folder, const std::string& name) {
    if (name.size() > NAME_MAX) return;
    for (int i = 0; i < kSlots; ++i) {
        int expected = -1;
        // -2 claims the slot while its name is written; the handler skips it until then.
        if (!slots[i].folder.compare_exchange_strong(expected, -2)) continue;
        std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
        slots[i].folder.store(folder, std::memory_order_release);
        slot_ = i;
        return;
    }
}

RemovedOnSignal::~RemovedOnSignal() {
    if (slot_ >= 0) slots[slot_].folder.store(-1, std::memory_order_release);
}

}  // namespace meshfold::platform
