/*
 * Describes both data-control protocols to libwayland and sends their requests. One template is
 * filled in from each set of names, and ext() and wlr() each return an object that points to the
 * four resulting interface tables. Calls that create a proxy need such an object to give the new
 * proxy its interface; the static calls work from the proxy alone, which already carries its own.
 * Requests go out by number, so the rows of the tables, their counts and the opcode enums have to
 * agree.
 */
#include "platform/DataControlProtocol.h"

#include <wayland-client.h>

namespace {

// What distinguishes the two protocols on the wire: interface names and versions, and whether the
// primary selection is a later addition (a version prefix in its signatures) or there from the start.
struct ExtNames
{
    static constexpr const char* manager = "ext_data_control_manager_v1";
    static constexpr const char* device = "ext_data_control_device_v1";
    static constexpr const char* source = "ext_data_control_source_v1";
    static constexpr const char* offer = "ext_data_control_offer_v1";
    static constexpr int managerVersion = 1;
    static constexpr int deviceVersion = 1;
    // "?" lets the object that follows be null and "o" is an object.
    static constexpr const char* primarySignature = "?o";
};

struct WlrNames
{
    static constexpr const char* manager = "zwlr_data_control_manager_v1";
    static constexpr const char* device = "zwlr_data_control_device_v1";
    static constexpr const char* source = "zwlr_data_control_source_v1";
    static constexpr const char* offer = "zwlr_data_control_offer_v1";
    static constexpr int managerVersion = 2;
    static constexpr int deviceVersion = 2;
    // A leading number is the version that brought the message in: "2?o" is the "?o" of the other
    // protocol, available from version 2 on.
    static constexpr const char* primarySignature = "2?o";
};

// The interface tables libwayland marshals by: for every request and event its name, its argument
// signature, and the interface of each object argument (null for the others).
template <typename Names> struct Tables
{
    // The tables point at one another, which is possible in any order because they are built from
    // literals and addresses alone.
    static const wl_interface manager;
    static const wl_interface device;
    static const wl_interface source;
    static const wl_interface offer;

    static const wl_interface* const sourceType[];
    static const wl_interface* const deviceAndSeatTypes[];
    static const wl_interface* const offerType[];
    static const wl_interface* const noObjects[];

    static const wl_message managerRequests[];
    static const wl_message deviceRequests[];
    static const wl_message deviceEvents[];
    static const wl_message sourceRequests[];
    static const wl_message sourceEvents[];
    static const wl_message offerRequests[];
    static const wl_message offerEvents[];
};

// A types array has one entry for each argument of the signature: "no" needs two, the interface of
// the new device and that of the seat.
template <typename N> const wl_interface* const Tables<N>::sourceType[] = {&Tables<N>::source};
template <typename N>
const wl_interface* const Tables<N>::deviceAndSeatTypes[] = {&Tables<N>::device, &wl_seat_interface};
template <typename N> const wl_interface* const Tables<N>::offerType[] = {&Tables<N>::offer};
// Shared by messages without object arguments. Two nulls cover the longest of them, "sh"; a longer
// signature would need more entries.
template <typename N> const wl_interface* const Tables<N>::noObjects[] = {nullptr, nullptr};

// wl_message holds a non-const pointer to its types; libwayland only reads them.
template <typename N>
const wl_message Tables<N>::managerRequests[] = {
    {"create_data_source", "n", const_cast<const wl_interface**>(sourceType)},
    {"get_data_device", "no", const_cast<const wl_interface**>(deviceAndSeatTypes)},
    {"destroy", "", const_cast<const wl_interface**>(noObjects)},
};
// A row's position is its opcode, so rows can't be reordered. The last one completes the
// interface, though DeviceRequest has no opcode for it.
template <typename N>
const wl_message Tables<N>::deviceRequests[] = {
    {"set_selection", "?o", const_cast<const wl_interface**>(sourceType)},
    {"destroy", "", const_cast<const wl_interface**>(noObjects)},
    {"set_primary_selection", N::primarySignature, const_cast<const wl_interface**>(sourceType)},
};
// The position here also picks the handler: event 1, "selection", calls the second pointer of
// DeviceListener.
template <typename N>
const wl_message Tables<N>::deviceEvents[] = {
    {"data_offer", "n", const_cast<const wl_interface**>(offerType)},
    {"selection", "?o", const_cast<const wl_interface**>(offerType)},
    {"finished", "", const_cast<const wl_interface**>(noObjects)},
    {"primary_selection", N::primarySignature, const_cast<const wl_interface**>(offerType)},
};
template <typename N>
const wl_message Tables<N>::sourceRequests[] = {
    {"offer", "s", const_cast<const wl_interface**>(noObjects)},
    {"destroy", "", const_cast<const wl_interface**>(noObjects)},
};
// "h" is a file descriptor, which belongs to the handler once it is delivered.
template <typename N>
const wl_message Tables<N>::sourceEvents[] = {
    {"send", "sh", const_cast<const wl_interface**>(noObjects)},
    {"cancelled", "", const_cast<const wl_interface**>(noObjects)},
};
template <typename N>
const wl_message Tables<N>::offerRequests[] = {
    {"receive", "sh", const_cast<const wl_interface**>(noObjects)},
    {"destroy", "", const_cast<const wl_interface**>(noObjects)},
};
template <typename N>
const wl_message Tables<N>::offerEvents[] = {
    {"offer", "s", const_cast<const wl_interface**>(noObjects)},
};

template <typename N>
const wl_interface Tables<N>::manager = {N::manager, N::managerVersion, 3, managerRequests, 0, nullptr};
// The counts are written by hand, 3 requests and 4 events, and must follow any change to the rows.
template <typename N>
const wl_interface Tables<N>::device = {N::device, N::deviceVersion, 3, deviceRequests, 4, deviceEvents};
template <typename N>
const wl_interface Tables<N>::source = {N::source, 1, 2, sourceRequests, 2, sourceEvents};
template <typename N> const wl_interface Tables<N>::offer = {N::offer, 1, 2, offerRequests, 1, offerEvents};

// One object per protocol, made on first use and kept until the program ends, so callers may hold
// its address. The four pointers have the same type: a swapped order would still compile.
template <typename N> const DataControlProtocol& protocolOf()
{
    static const DataControlProtocol protocol{&Tables<N>::manager, &Tables<N>::device, &Tables<N>::source,
                                              &Tables<N>::offer};
    return protocol;
}

// Request opcodes, in the order of each interface's requests.
enum ManagerRequest : uint32_t { createDataSourceRequest, getDataDeviceRequest, destroyManagerRequest };
enum DeviceRequest : uint32_t { setSelectionRequest, destroyDeviceRequest };
enum SourceRequest : uint32_t { offerRequest, destroySourceRequest };
enum OfferRequest : uint32_t { receiveRequest, destroyOfferRequest };

// The flag frees the proxy in the same call that sends the request, so the pointer is dead
// afterwards and must not go to wl_proxy_destroy as well.
void destroyProxy(wl_proxy* proxy, uint32_t opcode)
{
    wl_proxy_marshal_flags(proxy, opcode, nullptr, wl_proxy_get_version(proxy), WL_MARSHAL_FLAG_DESTROY);
}

} // namespace

const DataControlProtocol& DataControlProtocol::ext()
{
    return protocolOf<ExtNames>();
}

const DataControlProtocol& DataControlProtocol::wlr()
{
    return protocolOf<WlrNames>();
}

// The final null holds the place of the new object's id, which libwayland fills in. The caller
// releases the result with destroySource.
wl_proxy* DataControlProtocol::createDataSource(wl_proxy* manager) const
{
    return wl_proxy_marshal_flags(manager, createDataSourceRequest, source, wl_proxy_get_version(manager), 0,
                                  nullptr);
}

// Arguments follow the signature "no": the id's placeholder, then the seat. Add the listener
// before events are next dispatched, since libwayland drops events for a proxy that has none.
wl_proxy* DataControlProtocol::getDataDevice(wl_proxy* manager, wl_seat* seat) const
{
    return wl_proxy_marshal_flags(manager, getDataDeviceRequest, device, wl_proxy_get_version(manager), 0,
                                  nullptr, seat);
}

void DataControlProtocol::destroyManager(wl_proxy* manager)
{
    destroyProxy(manager, destroyManagerRequest);
}

// A null source is allowed by the signature and leaves the seat with no selection.
void DataControlProtocol::setSelection(wl_proxy* device, wl_proxy* source)
{
    wl_proxy_marshal_flags(device, setSelectionRequest, nullptr, wl_proxy_get_version(device), 0, source);
}

void DataControlProtocol::destroyDevice(wl_proxy* device)
{
    destroyProxy(device, destroyDeviceRequest);
}

// Called once for each type. The text is copied into the request, so it need not outlive the call.
void DataControlProtocol::offerType(wl_proxy* source, const char* mimeType)
{
    wl_proxy_marshal_flags(source, offerRequest, nullptr, wl_proxy_get_version(source), 0, mimeType);
}

void DataControlProtocol::destroySource(wl_proxy* source)
{
    destroyProxy(source, destroySourceRequest);
}

// libwayland sends a duplicate of fd, so the caller still has to close its own. While a pipe's
// write end stays open here, its reader never sees the end of the data. The request waits in the
// connection's buffer until a flush.
void DataControlProtocol::receive(wl_proxy* offer, const char* mimeType, int32_t fd)
{
    wl_proxy_marshal_flags(offer, receiveRequest, nullptr, wl_proxy_get_version(offer), 0, mimeType, fd);
}

void DataControlProtocol::destroyOffer(wl_proxy* offer)
{
    destroyProxy(offer, destroyOfferRequest);
}
