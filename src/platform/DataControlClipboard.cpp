#include "platform/DataControlClipboard.h"

#include "platform/DataControlProtocol.h"
#include "platform/PlatformLog.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

namespace {

// Handlers are looked up by libwayland as an array of function pointers, in event order.
template <typename Listener> void listen(wl_proxy* proxy, const Listener& listener, void* data)
{
    wl_proxy_add_listener(proxy, reinterpret_cast<void (**)(void)>(const_cast<Listener*>(&listener)), data);
}

// Writes `bytes` to a reader's pipe and closes it, on a thread of its own: the reader may be slow
// or take only part, and neither may hold up the GUI thread. A reader that closes early raises
// SIGPIPE for this thread only, which it blocks, so the write just fails.
void serve(int fd, QByteArray bytes)
{
    std::thread([fd, bytes = std::move(bytes)] {
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        const char* next = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(fd, next, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break;
            next += written;
            left -= written;
        }
        ::close(fd);
    }).detach();
}

// Reads a pipe to its end, or gives up at the deadline (the owner never wrote or never closed).
std::optional<QByteArray> readToEnd(int fd, QDeadlineTimer deadline)
{
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(chunk, got);
    }
}

} // namespace

std::unique_ptr<DataControlClipboard> DataControlClipboard::open(const QByteArray& display)
{
    const QByteArray name = display.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : display;
    if (name.isEmpty())
        return nullptr;
    wl_display* connection = wl_display_connect(name.constData());
    if (!connection)
        return nullptr;
    std::unique_ptr<DataControlClipboard> clipboard(new DataControlClipboard(connection));
    if (!clipboard->bind())
        return nullptr;
    return clipboard;
}

DataControlClipboard::DataControlClipboard(wl_display* display) : m_display(display) {}

DataControlClipboard::~DataControlClipboard()
{
    // Its socket goes with the connection below.
    delete m_notifier;
    // Our own content leaves the clipboard with us: on Wayland the data lives in its owner.
    if (m_ownSource)
        DataControlProtocol::destroySource(m_ownSource);
    for (const auto& [offer, types] : m_offers)
        DataControlProtocol::destroyOffer(offer);
    if (m_selection)
        DataControlProtocol::destroyOffer(m_selection);
    if (m_device)
        DataControlProtocol::destroyDevice(m_device);
    if (m_manager)
        DataControlProtocol::destroyManager(m_manager);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    wl_display_flush(m_display);
    wl_display_disconnect(m_display);
}

bool DataControlClipboard::bind()
{
    static const wl_registry_listener registryListener = {&DataControlClipboard::onGlobal,
                                                          &DataControlClipboard::onGlobalRemoved};
    static const DataControlProtocol::DeviceListener deviceListener = {
        &DataControlClipboard::onDataOffer, &DataControlClipboard::onSelection,
        &DataControlClipboard::onFinished, &DataControlClipboard::onPrimarySelection};

    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, this);
    if (wl_display_roundtrip(m_display) < 0 || !m_manager || !m_seat)
        return false;
    m_device = m_protocol->getDataDevice(m_manager, m_seat);
    listen(m_device, deviceListener, this);
    // The compositor answers the new device with the current selection (that one is the start,
    // not a change to look at), or ends it at once where it keeps data control to some programs.
    if (wl_display_roundtrip(m_display) < 0 || m_lost)
        return false;
    qCInfo(lcPlatform, "Watching the Wayland clipboard through %s", m_protocol->manager->name);
    m_notifier = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, &DataControlClipboard::readEvents);
    return true;
}

void DataControlClipboard::onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                                    uint32_t)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    // Version 1 of either protocol is all the clipboard needs; the primary selection came later.
    const DataControlProtocol& ext = DataControlProtocol::ext();
    const DataControlProtocol& wlr = DataControlProtocol::wlr();
    if (std::strcmp(interface, ext.manager->name) == 0 && self->m_protocol != &ext) {
        // The standard wins over the wlroots protocol when a compositor offers both.
        if (self->m_manager)
            DataControlProtocol::destroyManager(self->m_manager);
        self->m_protocol = &ext;
        self->m_managerName = name;
        self->m_manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, ext.manager, 1));
    } else if (std::strcmp(interface, wlr.manager->name) == 0 && !self->m_protocol) {
        self->m_protocol = &wlr;
        self->m_managerName = name;
        self->m_manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, wlr.manager, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->m_seat) {
        self->m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
}

void DataControlClipboard::onGlobalRemoved(void* data, wl_registry*, uint32_t name)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    if (self->m_manager && name == self->m_managerName)
        self->lose("the compositor withdrew its data-control protocol");
}

void DataControlClipboard::readEvents()
{
    if (m_lost)
        return;
    while (wl_display_prepare_read(m_display) != 0) {
        if (wl_display_dispatch_pending(m_display) < 0)
            return lose("the connection to the compositor failed");
    }
    if (wl_display_read_events(m_display) < 0)
        return lose("the compositor closed the connection");
    if (wl_display_dispatch_pending(m_display) < 0)
        return lose("the connection to the compositor failed");
    flush();
}

void DataControlClipboard::flush()
{
    if (m_lost)
        return;
    // A full socket (EAGAIN) is flushed again after the next request or event.
    if (wl_display_flush(m_display) < 0 && errno != EAGAIN)
        lose("the connection to the compositor failed");
}

void DataControlClipboard::lose(const char* why)
{
    if (m_lost)
        return;
    m_lost = true;
    if (m_notifier)
        m_notifier->setEnabled(false);
    qCWarning(lcPlatform, "The clipboard can no longer be watched: %s", why);
}

void DataControlClipboard::onDataOffer(void* data, wl_proxy*, wl_proxy* offer)
{
    static const DataControlProtocol::OfferListener offerListener = {&DataControlClipboard::onOfferType};
    auto* self = static_cast<DataControlClipboard*>(data);
    listen(offer, offerListener, self);
    self->m_offers.emplace(offer, QStringList());
}

void DataControlClipboard::onOfferType(void* data, wl_proxy* offer, const char* mimeType)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    const auto found = self->m_offers.find(offer);
    if (found != self->m_offers.end())
        found->second.append(QString::fromUtf8(mimeType));
}

void DataControlClipboard::onSelection(void* data, wl_proxy*, wl_proxy* offer)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    if (self->m_selection)
        DataControlProtocol::destroyOffer(self->m_selection);
    self->m_selection = offer;
    self->m_selectionTypes.clear();
    if (offer) {
        if (auto found = self->m_offers.extract(offer))
            self->m_selectionTypes = std::move(found.mapped());
    }
    ++self->m_changeCount;
    Q_EMIT self->changeCountChanged();
}

void DataControlClipboard::onPrimarySelection(void* data, wl_proxy*, wl_proxy* offer)
{
    // Text selected with the mouse, not something copied: not ours to look at.
    auto* self = static_cast<DataControlClipboard*>(data);
    if (offer) {
        self->m_offers.erase(offer);
        DataControlProtocol::destroyOffer(offer);
    }
}

void DataControlClipboard::onFinished(void* data, wl_proxy* device)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    DataControlProtocol::destroyDevice(device);
    self->m_device = nullptr;
    self->lose("the compositor ended access to the seat's clipboard");
}

void DataControlClipboard::onSend(void* data, wl_proxy* source, const char* mimeType, int32_t fd)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    if (source == self->m_ownSource) {
        const QString type = QString::fromUtf8(mimeType);
        for (const auto& [offered, bytes] : self->m_ownItems) {
            if (offered == type) {
                serve(fd, bytes);
                return;
            }
        }
    }
    ::close(fd);
}

void DataControlClipboard::onCancelled(void* data, wl_proxy* source)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    if (source == self->m_ownSource) {
        self->m_ownSource = nullptr;
        self->m_ownItems.clear();
    }
    DataControlProtocol::destroySource(source);
}

qint64 DataControlClipboard::changeCount()
{
    return m_changeCount;
}

QStringList DataControlClipboard::types()
{
    if (m_ownSource) {
        QStringList types;
        for (const auto& [type, bytes] : m_ownItems)
            types.append(type);
        return types;
    }
    return m_selectionTypes;
}

QByteArray DataControlClipboard::data(const QString& type)
{
    // Our own content is answered from memory: asking the compositor for it would wait on this
    // very thread to serve it.
    if (m_ownSource) {
        for (const auto& [offered, bytes] : m_ownItems) {
            if (offered == type)
                return bytes;
        }
        return {};
    }
    if (m_lost || !m_selection || !m_selectionTypes.contains(type))
        return {};
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        qCWarning(lcPlatform, "No pipe to read the clipboard: %s", std::strerror(errno));
        return {};
    }
    DataControlProtocol::receive(m_selection, type.toUtf8().constData(), fds[1]);
    flush();
    ::close(fds[1]);
    const std::optional<QByteArray> bytes = readToEnd(fds[0], QDeadlineTimer(readTimeoutMs));
    ::close(fds[0]);
    if (!bytes) {
        qCWarning(lcPlatform, "The clipboard's owner did not send its %s data", qPrintable(type));
        return {};
    }
    return *bytes;
}

bool DataControlClipboard::write(const Items& items)
{
    static const DataControlProtocol::SourceListener sourceListener = {&DataControlClipboard::onSend,
                                                                       &DataControlClipboard::onCancelled};
    if (m_lost || !m_device)
        return false;
    wl_proxy* source = m_protocol->createDataSource(m_manager);
    listen(source, sourceListener, this);
    for (const auto& [type, bytes] : items)
        DataControlProtocol::offerType(source, type.toUtf8().constData());
    DataControlProtocol::setSelection(m_device, source);
    // The previous content of ours goes only now, so that the clipboard is never empty between.
    if (m_ownSource)
        DataControlProtocol::destroySource(m_ownSource);
    m_ownSource = source;
    m_ownItems = items;
    ++m_changeCount;
    Q_EMIT changeCountChanged();
    // The compositor announces the new selection to us as well; waiting for it here makes the
    // change count after this call include it, so that it reads as our own.
    if (wl_display_roundtrip(m_display) < 0) {
        lose("the connection to the compositor failed");
        return false;
    }
    return true;
}

bool DataControlClipboard::canWatch() const
{
    return !m_lost;
}
