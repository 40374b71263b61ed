#pragma once

// The client side of the Wayland data-control protocols, which let a program that is not focused
// read and replace a seat's clipboard, as clipboard managers do: the staged standard
// "ext_data_control_manager_v1" and its wlroots forerunner "zwlr_data_control_manager_v1". Both
// have the same requests and events in the same order, so one set of calls serves either; only the
// interface tables (names and versions) differ. Written from the protocols' published descriptions,
// as wayland-scanner would write it.

#include <cstdint>

struct wl_interface;
struct wl_proxy;
struct wl_seat;

class DataControlProtocol
{
public:
    // Preferred first: the standard, then the older wlroots protocol.
    static const DataControlProtocol& ext();
    static const DataControlProtocol& wlr();

    const wl_interface* manager;
    const wl_interface* device;
    const wl_interface* source;
    const wl_interface* offer;

    // Event handlers, in the protocol's event order. Object arguments arrive as the proxies
    // libwayland made for them (a new offer already carries the offer interface).
    struct DeviceListener
    {
        void (*dataOffer)(void* data, wl_proxy* device, wl_proxy* offer);
        void (*selection)(void* data, wl_proxy* device, wl_proxy* offer);
        void (*finished)(void* data, wl_proxy* device);
        void (*primarySelection)(void* data, wl_proxy* device, wl_proxy* offer);
    };
    struct SourceListener
    {
        void (*send)(void* data, wl_proxy* source, const char* mimeType, int32_t fd);
        void (*cancelled)(void* data, wl_proxy* source);
    };
    struct OfferListener
    {
        void (*offer)(void* data, wl_proxy* offer, const char* mimeType);
    };

    // Requests. Each new object gets the version of the object that made it.
    wl_proxy* createDataSource(wl_proxy* manager) const;
    wl_proxy* getDataDevice(wl_proxy* manager, wl_seat* seat) const;
    static void destroyManager(wl_proxy* manager);

    static void setSelection(wl_proxy* device, wl_proxy* source);
    static void destroyDevice(wl_proxy* device);

    static void offerType(wl_proxy* source, const char* mimeType);
    static void destroySource(wl_proxy* source);

    static void receive(wl_proxy* offer, const char* mimeType, int32_t fd);
    static void destroyOffer(wl_proxy* offer);
};
