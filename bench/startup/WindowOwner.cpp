/*
 * Asks the X server which process is behind a window, with two X-Resource requests whose wire
 * layouts are spelled out here as structs. The constructor looks the extension up, exchanges
 * versions and leaves the verdict in present_; ProcessOf relies on it and gives up at once when it
 * is false. Both wait for the server's answer, so each costs a round trip, and the replies xcb
 * hands over are freed here.
 */
#include "WindowOwner.h"

#include "ExtensionRequest.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace bench {
namespace {

// Not const: xcb stores the id it assigns to the extension in the second member, 0 until then.
xcb_extension_t resourceExtension = {"X-Resource", 0};

constexpr std::uint8_t kQueryVersion = 0;
constexpr std::uint8_t kQueryClientIds = 4;
constexpr std::uint32_t kLocalClientPidMask = 0x02;

// Exchanged with the server byte for byte, so the order and width of the members matter: padding
// added between them would shift all that follows.
struct QueryVersionRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint8_t clientMajor;
    std::uint8_t clientMinor;
    std::uint16_t pad;
};
static_assert(sizeof(QueryVersionRequest) == 8);

struct QueryVersionReply {
    std::uint8_t responseType;
    std::uint8_t pad0;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint16_t serverMajor;
    std::uint16_t serverMinor;
};

// One client selector: the client that owns the resource `client`, and
// which of its identities to report.
struct QueryClientIdsRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t selectorCount;
    std::uint32_t client;
    std::uint32_t mask;
};
static_assert(sizeof(QueryClientIdsRequest) == 16);

// The reply's 32 bytes are followed by its identities, each a client
// selector (8 bytes), a length in bytes and that many bytes of value.
struct QueryClientIdsReply {
    std::uint8_t responseType;
    std::uint8_t pad0;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint32_t idCount;
    std::uint8_t pad1[20];
};
static_assert(sizeof(QueryClientIdsReply) == 32);

struct ClientIdHeader {
    std::uint32_t client;
    std::uint32_t mask;
    std::uint32_t valueBytes;
};

}  // namespace

WindowOwner::WindowOwner(xcb_connection_t* connection) : connection_(connection) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &resourceExtension);
    if (extension == nullptr || !extension->present) return;
    QueryVersionRequest query = {0, kQueryVersion, 0, 1, 2, 0};
    const unsigned int sequence = SendExtensionRequest(connection, resourceExtension, query, kQueryVersion, true);
    xcb_generic_error_t* error = nullptr;
    auto* reply = static_cast<QueryVersionReply*>(xcb_wait_for_reply(connection, sequence, &error));
    // Process identities came with version 1.2.
    present_ = reply != nullptr && (reply->serverMajor > 1 || (reply->serverMajor == 1 && reply->serverMinor >= 2));
    std::free(reply);
    std::free(error);
}

// Walks the identities in the reply and returns the first that is a process id. With a single one,
// 12 bytes of header and 4 of value follow the 32 fixed bytes: length is 4 (it counts units of 4
// bytes), size is 48, and the id is read at 44.
std::optional<pid_t> WindowOwner::ProcessOf(xcb_window_t window) {
    if (!present_) return std::nullopt;
    QueryClientIdsRequest query = {0, kQueryClientIds, 0, 1, window, kLocalClientPidMask};
    const unsigned int sequence = SendExtensionRequest(connection_, resourceExtension, query, kQueryClientIds, true);
    xcb_generic_error_t* error = nullptr;
    std::unique_ptr<void, decltype(&std::free)> reply(xcb_wait_for_reply(connection_, sequence, &error), &std::free);
    std::free(error);
    if (!reply) return std::nullopt;
    const auto* header = static_cast<const QueryClientIdsReply*>(reply.get());
    const auto* bytes = static_cast<const std::uint8_t*>(reply.get());
    const std::size_t size = sizeof(QueryClientIdsReply) + std::size_t{header->length} * 4;
    std::size_t at = sizeof(QueryClientIdsReply);
    // The count alone does not bound the walk: a header, and later its value, must also fit within
    // size before it is copied.
    for (std::uint32_t i = 0; i < header->idCount && at + sizeof(ClientIdHeader) <= size; ++i) {
        ClientIdHeader id;
        std::memcpy(&id, bytes + at, sizeof id);
        at += sizeof id;
        if (id.mask == kLocalClientPidMask && id.valueBytes >= 4 && at + 4 <= size) {
            std::uint32_t pid = 0;
            std::memcpy(&pid, bytes + at, sizeof pid);
            return static_cast<pid_t>(pid);
        }
        at += id.valueBytes;
    }
    return std::nullopt;
}

}  // namespace bench
