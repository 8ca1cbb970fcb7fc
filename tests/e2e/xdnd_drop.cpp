// SPDX-License-Identifier: GPL-3.0-or-later
// Drops one file on an X window the way a file manager does: the XDND protocol, spoken by a
// source window of this process, with the file's URI handed over through the XdndSelection.
// usage: xdnd_drop WINDOW_ID ROOT_X ROOT_Y FILE_URI
// Exit status: 0 the target accepted and finished the drop, 1 it refused or did not answer,
// 2 usage or X errors.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// Plays the source side of one drag: main opens the display and parses the arguments, dropOn runs
// the conversation, and DropSource holds the window, the atoms and the data behind it. The order
// is fixed: read the target's version, send enter and position, wait for a status, then send leave
// or drop, and after a drop wait for the finish. The target may ask for the data during either
// wait, so await answers selection requests while it looks for its message.
constexpr long kProtocolVersion = 5;
// Applies to each wait separately: a run can spend ten seconds on the status and ten more on the
// finish.
constexpr auto kAnswerTimeout = std::chrono::seconds(10);

// The False arguments make the server create an atom that no client has used yet, instead of
// returning None.
struct Atoms {
    Atom aware, enter, position, status, drop, finished, selection, actionCopy, uriList;
    explicit Atoms(Display* display)
        : aware(XInternAtom(display, "XdndAware", False)),
          enter(XInternAtom(display, "XdndEnter", False)),
          position(XInternAtom(display, "XdndPosition", False)),
          status(XInternAtom(display, "XdndStatus", False)),
          drop(XInternAtom(display, "XdndDrop", False)),
          finished(XInternAtom(display, "XdndFinished", False)),
          selection(XInternAtom(display, "XdndSelection", False)),
          actionCopy(XInternAtom(display, "XdndActionCopy", False)),
          uriList(XInternAtom(display, "text/uri-list", False)) {}
};

class DropSource {
public:
    DropSource(Display* display, Window target, std::string uriList)
        : display_(display), atoms_(display), target_(target), data_(std::move(uriList)) {
        // Never mapped: it only gives the messages a sender and the selection an owner. It selects
        // no events, since client messages and selection requests arrive without a mask.
        source_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        // Ownership is taken before any message goes out, so a target that asks for the data early
        // already finds an owner.
        XSetSelectionOwner(display_, atoms_.selection, source_, CurrentTime);
    }
    // Runs when dropOn returns, while main still has the display open; the selection loses its
    // owner with the window.
    ~DropSource() { XDestroyWindow(display_, source_); }

    // The version the target speaks, or 0 when it takes no drops.
    long targetVersion() const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* value = nullptr;
        const int got = XGetWindowProperty(display_, target_, atoms_.aware, 0, 1, False, XA_ATOM,
                                           &type, &format, &count, &left, &value);
        long version = 0;
        // Xlib returns format 32 data as an array of longs, hence the read through Atom. A
        // property that is missing or of another type gives a count of 0, which leaves the version
        // at 0.
        if (got == Success && value && count == 1)
            version = static_cast<long>(*reinterpret_cast<Atom*>(value));
        if (value) XFree(value);
        return version;
    }

    void sendEnter(long version) {
        // The version goes in the top byte: 5 << 24 is 0x05000000. The lowest bit stays clear,
        // which says that the message itself lists all the offered types, here just one.
        send(atoms_.enter, {static_cast<long>(source_), std::min(version, kProtocolVersion) << 24,
                            static_cast<long>(atoms_.uriList), 0, 0});
    }
    void sendPosition(int rootX, int rootY) {
        // Both root coordinates share one word, x in the high half: 100 and 200 give (100 << 16) |
        // 200 = 6553800.
        send(atoms_.position, {static_cast<long>(source_), 0, (long{rootX} << 16) | rootY,
                               CurrentTime, static_cast<long>(atoms_.actionCopy)});
    }
    void sendDrop() { send(atoms_.drop, {static_cast<long>(source_), 0, CurrentTime, 0, 0}); }
    void sendLeave() {
        send(XInternAtom(display_, "XdndLeave", False), {static_cast<long>(source_), 0, 0, 0, 0});
    }

    // Serves the data while waiting for the message `wanted`; false on a timeout. The message's
    // second word (the accept flag of a status) is left in `flags`.
    bool await(Atom wanted, long& flags) {
        const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
        while (std::chrono::steady_clock::now() < deadline) {
            // XPending comes before poll because events may already sit in Xlib's queue, where the
            // socket no longer shows them; it also flushes pending output. The short poll lets the
            // loop check its deadline again.
            if (!XPending(display_)) {
                pollfd wait{ConnectionNumber(display_), POLLIN, 0};
                poll(&wait, 1, 50);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            // Answering a request does not end the wait; the loop goes on until the wanted message
            // or the deadline.
            if (event.type == SelectionRequest) answer(event.xselectionrequest);
            if (event.type == ClientMessage && event.xclient.message_type == wanted) {
                flags = event.xclient.data.l[1];
                return true;
            }
        }
        return false;
    }

private:
    void send(Atom type, std::initializer_list<long> words) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.display = display_;
        event.xclient.window = target_;
        event.xclient.message_type = type;
        event.xclient.format = 32;
        int i = 0;
        for (const long word : words) event.xclient.data.l[i++] = word;
        // With an empty event mask the server delivers the event to the client that created the
        // target window.
        XSendEvent(display_, target_, False, NoEventMask, &event);
        XFlush(display_);
    }

    void answer(const XSelectionRequestEvent& request) {
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.display = request.display;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        // None tells the requestor that the conversion was refused, and it stays so for each type
        // other than the URI list.
        reply.xselection.property = None;
        if (request.target == atoms_.uriList) {
            // The data has to be in the property before the notify is sent, since the requestor
            // reads it on that event. Format 8 makes the length a count of bytes.
            XChangeProperty(display_, request.requestor, request.property, atoms_.uriList, 8,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(data_.data()),
                            static_cast<int>(data_.size()));
            reply.xselection.property = request.property;
        }
        XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
        XFlush(display_);
    }

    Display* display_;
    Atoms atoms_;
    Window target_;
    Window source_ = 0;
    std::string data_;
};

int dropOn(Display* display, Window target, int x, int y, const std::string& uri) {
    // In text/uri-list each line ends with CR LF, even a single one.
    DropSource source(display, target, uri + "\r\n");
    const long version = source.targetVersion();
    if (version == 0) {
        std::fprintf(stderr, "xdnd_drop: window 0x%lx takes no drops\n", target);
        return 1;
    }
    source.sendEnter(version);
    source.sendPosition(x, y);
    long accepted = 0;
    if (!source.await(XInternAtom(display, "XdndStatus", False), accepted)) {
        std::fprintf(stderr, "xdnd_drop: no status from the target\n");
        return 1;
    }
    // Only bit 0 means acceptance: a flags word of 3 accepts, 2 refuses.
    if ((accepted & 1) == 0) {
        // Ends the drag for the target, which has had an enter and would otherwise still expect a
        // drop.
        source.sendLeave();
        std::fprintf(stderr, "xdnd_drop: the target refused the drop\n");
        return 1;
    }
    source.sendDrop();
    long finished = 0;
    if (!source.await(XInternAtom(display, "XdndFinished", False), finished)) {
        std::fprintf(stderr, "xdnd_drop: the target did not finish the drop\n");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: xdnd_drop WINDOW_ID ROOT_X ROOT_Y FILE_URI\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xdnd_drop: cannot open the display\n");
        return 2;
    }
    // Base 0 takes the window id in decimal or, with a 0x prefix, in hexadecimal.
    const Window target = std::strtoul(argv[1], nullptr, 0);
    const int status = dropOn(display, target, std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    XCloseDisplay(display);
    return status;
}
