// Another Wayland program for the clipboard tests: it sets the clipboard of the compositor at
// WAYLAND_DISPLAY to the data given on the command line, through data control, prints "ready" once
// the compositor has it, prints "sent TYPE" for every read of it, and ends when another program
// replaces it ("cancelled") or its standard input closes.
//
//   kelvane-wayland-clipboard-peer [--file TYPE PATH | --bytes TYPE TEXT]...

#include "platform/DataControlProtocol.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <poll.h>
#include <signal.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// What main and the Wayland callbacks share: each listener gets its address as user data.
// Everything runs on one thread, inside a round trip or a dispatch, so no locking is needed.
struct Peer
{
    // Set together with manager, so it is null exactly when manager is.
    const DataControlProtocol* protocol = nullptr;
    wl_proxy* manager = nullptr;
    wl_seat* seat = nullptr;
    QList<std::pair<QByteArray, QByteArray>> items;
    bool cancelled = false;
};

// Runs once for each global during the first round trip in main. The first data-control manager
// announced wins, whichever protocol it belongs to, and later managers and seats are passed over.
void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* peer = static_cast<Peer*>(data);
    for (const DataControlProtocol* protocol : {&DataControlProtocol::ext(), &DataControlProtocol::wlr()}) {
        if (std::strcmp(interface, protocol->manager->name) == 0 && !peer->manager) {
            peer->protocol = protocol;
            peer->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, protocol->manager, 1));
        }
    }
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !peer->seat)
        peer->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

void onGlobalRemoved(void*, wl_registry*, uint32_t) {}

// Writes the bytes stored under the requested type, then closes the descriptor, which is how the
// reader learns that the data has ended. A type that matches no item gives the reader an empty
// result.
void onSend(void* data, wl_proxy*, const char* mimeType, int32_t fd)
{
    auto* peer = static_cast<Peer*>(data);
    for (const auto& [type, bytes] : peer->items) {
        if (type == mimeType) {
            const char* next = bytes.constData();
            qsizetype left = bytes.size();
            while (left > 0) {
                // A pipe may take only part of the data: if 65536 of 100000 bytes go through, the
                // next turn starts there with 34464 left.
                const ssize_t written = ::write(fd, next, size_t(left));
                if (written <= 0)
                    break;
                next += written;
                left -= written;
            }
        }
    }
    ::close(fd);
    std::printf("sent %s\n", mimeType);
    // Standard output is fully buffered when it is a pipe, so a waiting test would not see the
    // line without this.
    std::fflush(stdout);
}

void onCancelled(void* data, wl_proxy*)
{
    static_cast<Peer*>(data)->cancelled = true;
}

} // namespace

int main(int argc, char* argv[])
{
    // A reader that closes its end early must make write fail with an error, which ends the loop
    // in onSend, rather than kill the program.
    signal(SIGPIPE, SIG_IGN);
    Peer peer;
    // Arguments come in threes: two items make argc 7, and 6 % 3 is 0. No arguments at all also
    // pass, giving a source without types.
    if ((argc - 1) % 3 != 0) {
        std::fprintf(stderr,
                     "usage: kelvane-wayland-clipboard-peer [--file TYPE PATH | --bytes TYPE TEXT]...\n");
        return 2;
    }
    for (int i = 1; i < argc; i += 3) {
        QByteArray value = argv[i + 2];
        if (std::strcmp(argv[i], "--file") == 0) {
            QFile file(QString::fromLocal8Bit(value));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", value.constData());
                return 2;
            }
            value = file.readAll();
        } else if (std::strcmp(argv[i], "--bytes") != 0) {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
        peer.items.append({QByteArray(argv[i + 1]), value});
    }

    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland compositor\n");
        return 1;
    }
    // Static because libwayland keeps the pointer to a listener and does not copy it.
    static const wl_registry_listener registryListener = {&onGlobal, &onGlobalRemoved};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &peer);
    // When this returns, onGlobal has run for all globals the compositor announced, so a missing
    // manager or seat can be judged.
    wl_display_roundtrip(display);
    if (!peer.manager || !peer.seat) {
        std::fprintf(stderr, "the compositor offers no data control\n");
        return 1;
    }
    wl_proxy* device = peer.protocol->getDataDevice(peer.manager, peer.seat);
    wl_proxy* source = peer.protocol->createDataSource(peer.manager);
    static const DataControlProtocol::SourceListener sourceListener = {&onSend, &onCancelled};
    // libwayland sees a listener as an array of function pointers indexed by event number, so the
    // order of SourceListener's members must match the protocol's events.
    wl_proxy_add_listener(
        source,
        reinterpret_cast<void (**)(void)>(const_cast<DataControlProtocol::SourceListener*>(&sourceListener)),
        &peer);
    // Types must be offered before the source becomes the selection; the protocol treats a later
    // offer as an error.
    for (const auto& [type, bytes] : peer.items)
        DataControlProtocol::offerType(source, type.constData());
    DataControlProtocol::setSelection(device, source);
    // Waits until the compositor has handled the requests, so "ready" is not printed too early. A
    // protocol error shows up here as a negative result.
    if (wl_display_roundtrip(display) < 0)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    while (!peer.cancelled) {
        // Requests made in callbacks or before the loop must leave the buffer before poll blocks
        // without a time limit.
        wl_display_flush(display);
        if (::poll(fds, 2, -1) < 0)
            continue;
        // A closed pipe may report POLLHUP without POLLIN. Bytes that do arrive are thrown away;
        // only end of file or a read error ends the loop.
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char ignored[64];
            if (::read(STDIN_FILENO, ignored, sizeof ignored) <= 0)
                break;
        }
        if ((fds[0].revents & POLLIN) && wl_display_dispatch(display) < 0)
            return 1;
    }
    if (peer.cancelled) {
        std::printf("cancelled\n");
        std::fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
