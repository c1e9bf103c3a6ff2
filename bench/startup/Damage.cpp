/*
 * Looks up the Damage extension and agrees its version in the constructor, blocking for the reply,
 * then subscribes drawables to reports of drawing. present_ stays false unless that reply arrives;
 * ReportEveryRectangle does not check it, so callers must.
 */
#include "Damage.h"

#include "ExtensionRequest.h"

#include <cstdlib>

namespace bench {
namespace {

// Not const: xcb writes its own id for the extension into the second field on first use.
xcb_extension_t damageExtension = {"DAMAGE", 0};

constexpr std::uint8_t kQueryVersion = 0;
constexpr std::uint8_t kCreate = 1;
constexpr std::uint8_t kReportRawRectangles = 0;

// The wire layouts, after the two header bytes and the length xcb fills in.
struct QueryVersionRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t clientMajor;
    std::uint32_t clientMinor;
};
static_assert(sizeof(QueryVersionRequest) == 12);

struct CreateRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t damage;
    std::uint32_t drawable;
    std::uint8_t level;
    std::uint8_t pad[3];
};
static_assert(sizeof(CreateRequest) == 16);

}  // namespace

Damage::Damage(xcb_connection_t* connection) : connection_(connection) {
    // This reply belongs to xcb's cache and must not be freed, unlike the version reply below.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &damageExtension);
    if (extension == nullptr || !extension->present) return;
    // The server refuses every other Damage request until the version is agreed.
    QueryVersionRequest query = {0, kQueryVersion, 0, 1, 1};
    const unsigned int sequence = SendExtensionRequest(connection, damageExtension, query, kQueryVersion, true);
    xcb_generic_error_t* error = nullptr;
    void* reply = xcb_wait_for_reply(connection, sequence, &error);
    present_ = reply != nullptr;
    std::free(reply);
    std::free(error);
    // DamageNotify is the extension's event 0, so its type is the base itself.
    notifyEventType_ = extension->first_event;
}

void Damage::ReportEveryRectangle(xcb_drawable_t drawable) {
    // The new damage id is not kept, and the request stays queued until the connection is flushed.
    CreateRequest create = {0, kCreate, 0, xcb_generate_id(connection_), drawable, kReportRawRectangles, {}};
    SendExtensionRequest(connection_, damageExtension, create, kCreate, false);
}

}  // namespace bench
