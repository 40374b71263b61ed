/*
 * Runs a libwayland server inside the test process, so a client there can block on a round trip
 * and still be answered. The constructor sets up the display, socket and globals before it starts
 * the thread; from then on only that thread uses the display, until the destructor has joined it.
 * A bind goes through the function bindFor picked for the global, and a manager's requests then
 * reach dispatchManager, which creates sources and devices and posts each device's first event.
 */
#pragma once

#include "platform/DataControlProtocol.h"

#include <wayland-server.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// A compositor that advertises the given globals on a socket of its own, dispatching on a thread of
// its own until destroyed. It serves nothing but a data-control manager's new devices, which it
// answers as told: with an empty selection, as compositors do, or by ending them at once, as one
// that keeps data control to some programs does.
class FakeCompositor
{
public:
    enum class DeviceAnswer { emptySelection, finished };

    explicit FakeCompositor(const std::vector<const wl_interface*>& globals,
                            DeviceAnswer answer = DeviceAnswer::emptySelection)
        : m_display(wl_display_create()), m_answer(answer)
    {
        // Takes a free name in XDG_RUNTIME_DIR, which must be set by then. On failure the result
        // is null and socket() stays empty.
        if (const char* socket = wl_display_add_socket_auto(m_display))
            m_socket = socket;
        for (const wl_interface* interface : globals)
            wl_global_create(m_display, interface, interface->version, this, bindFor(interface));
        m_thread = std::thread([this] {
            wl_event_loop* loop = wl_display_get_event_loop(m_display);
            while (!m_stop) {
                // Waits at most 20 ms, so m_stop is noticed even when no client sends anything.
                wl_event_loop_dispatch(loop, 20);
                // Posted events stay buffered until flushed; without this a client could wait
                // forever for its round trip.
                wl_display_flush_clients(m_display);
            }
        });
    }
    ~FakeCompositor()
    {
        m_stop = true;
        m_thread.join();
        wl_display_destroy_clients(m_display);
        wl_display_destroy(m_display);
    }
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    const std::string& socket() const { return m_socket; }

private:
    using Bind = void (*)(wl_client*, void*, uint32_t, uint32_t);

    // wl_global_create takes a plain function pointer, so the protocol is a template argument. Its
    // address becomes the dispatcher's first argument, which lets one dispatcher serve both
    // protocols.
    template <const DataControlProtocol& (*protocol)()>
    static void bindManager(wl_client* client, void* compositor, uint32_t version, uint32_t id)
    {
        wl_resource* manager = wl_resource_create(client, protocol().manager, int(version), id);
        wl_resource_set_dispatcher(manager, &dispatchManager, &protocol(), compositor, nullptr);
    }

    // The resource has no implementation: it exists so that a client can bind the global and name
    // it in other requests, as it names the seat in get_data_device.
    template <const wl_interface* interface>
    static void bindInert(wl_client* client, void*, uint32_t version, uint32_t id)
    {
        wl_resource_create(client, interface, int(version), id);
    }

    static Bind bindFor(const wl_interface* interface)
    {
        if (interface == DataControlProtocol::ext().manager)
            return &bindManager<&DataControlProtocol::ext>;
        if (interface == DataControlProtocol::wlr().manager)
            return &bindManager<&DataControlProtocol::wlr>;
        if (interface == &wl_seat_interface)
            return &bindInert<&wl_seat_interface>;
        if (interface == &wl_compositor_interface)
            return &bindInert<&wl_compositor_interface>;
        // Takes whatever is left, so the constructor's list is limited to the interfaces named in
        // this function.
        return &bindInert<&wl_data_device_manager_interface>;
    }

    // Requests of the manager: create_data_source, get_data_device, destroy.
    static int dispatchManager(const void* protocolPointer, void* target, uint32_t opcode, const wl_message*,
                               wl_argument* args)
    {
        const auto& protocol = *static_cast<const DataControlProtocol*>(protocolPointer);
        auto* manager = static_cast<wl_resource*>(target);
        auto* compositor = static_cast<FakeCompositor*>(wl_resource_get_user_data(manager));
        wl_client* client = wl_resource_get_client(manager);
        const int version = wl_resource_get_version(manager);
        if (opcode == 0) {
            wl_resource* source = wl_resource_create(client, protocol.source, version, args[0].n);
            // The 1 is the opcode of the source's destroy request, stored in the pointer itself
            // and never dereferenced.
            wl_resource_set_dispatcher(source, &dispatchDestroyedBy, reinterpret_cast<const void*>(1),
                                       nullptr, nullptr);
        } else if (opcode == 1) {
            wl_resource* device = wl_resource_create(client, protocol.device, version, args[0].n);
            wl_resource_set_dispatcher(device, &dispatchDestroyedBy, reinterpret_cast<const void*>(1),
                                       nullptr, nullptr);
            // Either event is queued before the reply to a later round trip, so the client has
            // seen it when that returns. The null in event 1 means that there is no selection.
            if (compositor->m_answer == DeviceAnswer::finished)
                wl_resource_post_event(device, 2);
            else
                wl_resource_post_event(device, 1, nullptr);
        } else {
            wl_resource_destroy(manager);
        }
        return 0;
    }

    // Ignores every request but the destructor, whose opcode the implementation pointer carries.
    static int dispatchDestroyedBy(const void* destructor, void* target, uint32_t opcode, const wl_message*,
                                   wl_argument*)
    {
        if (opcode == uint32_t(reinterpret_cast<uintptr_t>(destructor)))
            wl_resource_destroy(static_cast<wl_resource*>(target));
        return 0;
    }

    wl_display* m_display;
    DeviceAnswer m_answer;
    std::string m_socket;
    // Atomic because the destructor sets it while the server thread reads it.
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};
