// Sending a request of an X extension whose xcb library Debian's build
// packages do not bring (Damage, X-Resource, XTEST): the wire layout of the
// request is written out by hand, and xcb adds its own header in front.
#pragma once

#include <cstdint>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace bench {

// Sends `body`, the whole request after the two header bytes and the length
// xcb fills in; returns its sequence number. A reply is awaited with
// xcb_wait_for_reply when `hasReply`.
template <class Body>
unsigned int SendExtensionRequest(xcb_connection_t* connection, xcb_extension_t& extension, Body& body,
                                  std::uint8_t opcode, bool hasReply) {
    const xcb_protocol_request_t request = {1, &extension, opcode, static_cast<std::uint8_t>(!hasReply)};
    // xcb needs two spare iovecs in front of the data for its own header.
    iovec parts[3] = {};
    parts[2].iov_base = &body;
    parts[2].iov_len = sizeof(body);
    return xcb_send_request(connection, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &request);
}

}  // namespace bench
