// The few requests of the X Damage extension the start-up benchmark needs,
// sent over xcb by hand (ExtensionRequest.h): Debian's libxcb-damage
// development files are not among the packages the build installs, and two
// requests do not justify one.
#pragma once

#include <cstdint>
#include <xcb/xcb.h>

namespace bench {

class Damage {
public:
    // Negotiates version 1.1 with the server; Present() is false when the
    // server has no Damage extension.
    explicit Damage(xcb_connection_t* connection);

    bool Present() const { return present_; }
    // The response type of DamageNotify events.
    std::uint8_t NotifyEventType() const { return notifyEventType_; }

    // Reports every rectangle drawn into `drawable` as a DamageNotify event.
    // Windows that cannot be drawn on raise an X error, which the caller's
    // event loop sees and may ignore.
    void ReportEveryRectangle(xcb_drawable_t drawable);

private:
    xcb_connection_t* connection_;
    bool present_ = false;
    std::uint8_t notifyEventType_ = 0;
};

// The fields of a DamageNotify event the benchmark reads.
struct DamageNotifyEvent {
    std::uint8_t responseType;
    std::uint8_t level;
    std::uint16_t sequence;
    xcb_drawable_t drawable;
    std::uint32_t damage;
    xcb_timestamp_t timestamp;
    xcb_rectangle_t area;
    xcb_rectangle_t geometry;
};
static_assert(sizeof(DamageNotifyEvent) == 32, "an X event is 32 bytes");

}  // namespace bench
