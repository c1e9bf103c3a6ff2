// The few requests of the X Damage and XTEST extensions the window
// benchmarks send, written out by hand over xcb: Debian's libxcb-damage and
// libxcb-xtest development files are not among the build's packages, and
// three requests do not justify two more.
#pragma once

#include <cstdint>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace bench {

inline xcb_extension_t damageExtension = {"DAMAGE", 0};
inline xcb_extension_t xtestExtension = {"XTEST", 0};

// Sends `body`, the request after the two header bytes and the length that
// xcb fills in; returns its sequence number, whose reply xcb_wait_for_reply
// awaits where `hasReply`.
template <class Body>
unsigned int SendRequest(xcb_connection_t* x, xcb_extension_t& extension, std::uint8_t opcode, Body& body,
                         bool hasReply) {
    const xcb_protocol_request_t request = {1, &extension, opcode, static_cast<std::uint8_t>(!hasReply)};
    iovec parts[3] = {};  // xcb writes its header into the two in front
    parts[2] = {&body, sizeof body};
    return xcb_send_request(x, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &request);
}

struct DamageQueryVersion {  // opcode 0; the server refuses other requests before it
    std::uint8_t major = 0, minor = 0;
    std::uint16_t length = 0;
    std::uint32_t clientMajor = 1, clientMinor = 1;
};
struct DamageCreate {  // opcode 1; level 0 reports every rectangle drawn
    std::uint8_t major = 0, minor = 1;
    std::uint16_t length = 0;
    std::uint32_t damage, drawable;
    std::uint8_t level = 0, pad[3] = {};
};
struct DamageNotify {  // the event, 32 bytes as every X event
    std::uint8_t responseType, level;
    std::uint16_t sequence;
    xcb_drawable_t drawable;
    std::uint32_t damage;
    xcb_timestamp_t timestamp;
    xcb_rectangle_t area, geometry;
};
struct XTestFakeInput {  // opcode 2: a key press or release, at once
    std::uint8_t major = 0, minor = 2;
    std::uint16_t length = 0;
    std::uint8_t type, detail;
    std::uint16_t pad0 = 0;
    std::uint32_t time = 0, root = 0;
    std::uint8_t pad1[8] = {};
    std::int16_t rootX = 0, rootY = 0;
    std::uint8_t pad2[7] = {}, deviceId = 0;
};
static_assert(sizeof(DamageQueryVersion) == 12 && sizeof(DamageCreate) == 16 && sizeof(DamageNotify) == 32 &&
              sizeof(XTestFakeInput) == 36);

}  // namespace bench
