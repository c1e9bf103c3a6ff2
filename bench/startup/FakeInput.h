// Key presses and pointer motion made up by the X server's XTEST extension:
// to the program they are keys typed on the keyboard, arriving through its X
// connection like any other (sent over xcb by hand, see ExtensionRequest.h).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <xcb/xcb.h>

namespace bench {

class FakeInput {
public:
    // Reads the server's keyboard map; Present() is false when the server
    // lacks the extension.
    explicit FakeInput(xcb_connection_t* connection);

    bool Present() const { return present_; }

    // The key that types `keysym` without a modifier; empty when the map has none.
    std::optional<std::uint8_t> KeyFor(std::uint32_t keysym) const;

    // Queues a press or a release of `key`; nothing goes out until the
    // connection is flushed.
    void Press(std::uint8_t key);
    void Release(std::uint8_t key);
    // Moves the pointer to `x`, `y` on the screen of `root`.
    void MovePointer(xcb_window_t root, std::int16_t x, std::int16_t y);

private:
    void Send(std::uint8_t type, std::uint8_t detail, xcb_window_t root = XCB_NONE, std::int16_t x = 0,
              std::int16_t y = 0);

    xcb_connection_t* connection_;
    bool present_ = false;
    std::map<std::uint32_t, std::uint8_t> keys_;  // keysym -> key code
};

// The few key symbols the benchmarks type.
namespace keysym {
inline constexpr std::uint32_t kReturn = 0xff0d;
inline constexpr std::uint32_t kBackSpace = 0xff08;
inline constexpr std::uint32_t kEnd = 0xff57;
inline constexpr std::uint32_t kDigitZero = 0x30;  // the digits follow in order
}  // namespace keysym

}  // namespace bench
