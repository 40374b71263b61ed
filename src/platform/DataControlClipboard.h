#pragma once

// The clipboard of a Wayland seat through a data-control protocol, on a connection of our own to
// the compositor: it sees every new selection and replaces it without a window or focus, whatever
// platform Qt runs on. The change count rises with every selection the compositor announces,
// including our own; the primary selection is a different thing and is left alone.
//
// Reading blocks the calling thread until the owner has written the data or a few seconds have
// passed, as reading the X clipboard through QClipboard does.

#include "platform/Clipboard.h"

#include <QByteArray>
#include <QObject>

#include <map>
#include <memory>

class DataControlProtocol;
class QSocketNotifier;
struct wl_display;
struct wl_proxy;
struct wl_registry;
struct wl_seat;

class DataControlClipboard final : public Clipboard
{
    Q_OBJECT
public:
    // The clipboard of the compositor's first seat, or null when no compositor answers at `display`
    // (empty: WAYLAND_DISPLAY) or it offers no data-control protocol or no seat.
    static std::unique_ptr<DataControlClipboard> open(const QByteArray& display = {});
    ~DataControlClipboard() override;

    qint64 changeCount() override;
    QStringList types() override;
    QByteArray data(const QString& type) override;
    bool write(const Items& items) override;
    // False once the compositor has gone or ended our access to the seat.
    bool canWatch() const override;

    // How long a read waits for the owner of the clipboard.
    static constexpr int readTimeoutMs = 3000;

private:
    explicit DataControlClipboard(wl_display* display);
    bool bind();
    void readEvents();
    void flush();
    void lose(const char* why);

    static void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version);
    static void onGlobalRemoved(void* data, wl_registry* registry, uint32_t name);
    static void onDataOffer(void* data, wl_proxy* device, wl_proxy* offer);
    static void onSelection(void* data, wl_proxy* device, wl_proxy* offer);
    static void onFinished(void* data, wl_proxy* device);
    static void onPrimarySelection(void* data, wl_proxy* device, wl_proxy* offer);
    static void onOfferType(void* data, wl_proxy* offer, const char* mimeType);
    static void onSend(void* data, wl_proxy* source, const char* mimeType, int32_t fd);
    static void onCancelled(void* data, wl_proxy* source);

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    const DataControlProtocol* m_protocol = nullptr;
    uint32_t m_managerName = 0;
    wl_proxy* m_manager = nullptr;
    wl_seat* m_seat = nullptr;
    wl_proxy* m_device = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    bool m_lost = false;

    // Offers announced but not yet made the selection, with their types.
    std::map<wl_proxy*, QStringList> m_offers;
    wl_proxy* m_selection = nullptr;
    QStringList m_selectionTypes;
    qint64 m_changeCount = 0;

    // Our own latest write, served from memory until the compositor cancels it (another
    // selection replaced it).
    wl_proxy* m_ownSource = nullptr;
    Items m_ownItems;
};
