#pragma once

#include <wayland-server.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// A compositor that advertises the given globals on a socket of its own and serves nothing else,
// dispatching on a thread of its own until destroyed.
class FakeCompositor
{
public:
    explicit FakeCompositor(const std::vector<const wl_interface*>& globals) : m_display(wl_display_create())
    {
        if (const char* socket = wl_display_add_socket_auto(m_display))
            m_socket = socket;
        for (const wl_interface* interface : globals)
            wl_global_create(m_display, interface, interface->version, const_cast<wl_interface*>(interface),
                             &bind);
        m_thread = std::thread([this] {
            wl_event_loop* loop = wl_display_get_event_loop(m_display);
            while (!m_stop) {
                wl_event_loop_dispatch(loop, 20);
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
    static void bind(wl_client* client, void* interface, uint32_t version, uint32_t id)
    {
        wl_resource_create(client, static_cast<const wl_interface*>(interface), int(version), id);
    }

    wl_display* m_display;
    std::string m_socket;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};
