#include "platform/WaylandSession.h"

#include "platform/DataControlProtocol.h"
#include "platform/PlatformLog.h"

#include <wayland-client.h>

#include <memory>

namespace {

void addGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    static_cast<QStringList*>(data)->append(QString::fromUtf8(interface));
}

void removeGlobal(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {addGlobal, removeGlobal};

} // namespace

std::optional<QStringList> WaylandSession::globals(const QByteArray& display)
{
    const QByteArray name = display.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : display;
    // libwayland would fall back to "wayland-0"; without WAYLAND_DISPLAY this is no Wayland session.
    if (name.isEmpty())
        return std::nullopt;
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> connection(
        wl_display_connect(name.constData()), &wl_display_disconnect);
    if (!connection) {
        qCInfo(lcPlatform, "The Wayland compositor at %s does not answer", name.constData());
        return std::nullopt;
    }
    QStringList interfaces;
    wl_registry* registry = wl_display_get_registry(connection.get());
    wl_registry_add_listener(registry, &registryListener, &interfaces);
    const int answered = wl_display_roundtrip(connection.get());
    wl_registry_destroy(registry);
    if (answered < 0)
        return std::nullopt;
    return interfaces;
}

WaylandSession::ClipboardAccess WaylandSession::clipboardAccess(const std::optional<QStringList>& globals)
{
    if (!globals)
        return ClipboardAccess::x11;
    const bool dataControl = globals->contains(QLatin1String(DataControlProtocol::ext().manager->name)) ||
                             globals->contains(QLatin1String(DataControlProtocol::wlr().manager->name));
    const bool seat = globals->contains(QLatin1String(wl_seat_interface.name));
    return dataControl && seat ? ClipboardAccess::dataControl : ClipboardAccess::unwatchable;
}

WaylandSession::ClipboardAccess WaylandSession::probeClipboardAccess()
{
    return clipboardAccess(globals());
}
