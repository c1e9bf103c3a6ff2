#include "FakeInput.h"

#include "ExtensionRequest.h"

#include <cstdlib>
#include <memory>

namespace bench {
namespace {

xcb_extension_t testExtension = {"XTEST", 0};

constexpr std::uint8_t kFakeInput = 2;

struct FakeInputRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint8_t type;    // the core event: KeyPress, KeyRelease or MotionNotify
    std::uint8_t detail;  // the key code; for motion, 0 for an absolute position
    std::uint16_t pad0;
    std::uint32_t time;  // 0: at once
    std::uint32_t root;  // for motion: the screen's root
    std::uint8_t pad1[8];
    std::int16_t rootX;
    std::int16_t rootY;
    std::uint8_t pad2[7];
    std::uint8_t deviceId;
};
static_assert(sizeof(FakeInputRequest) == 36);

}  // namespace

FakeInput::FakeInput(xcb_connection_t* connection) : connection_(connection) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &testExtension);
    present_ = extension != nullptr && extension->present;

    const xcb_setup_t* setup = xcb_get_setup(connection);
    const std::uint8_t first = setup->min_keycode;
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, first, count), nullptr),
        &std::free);
    if (!map) {
        present_ = false;
        return;
    }
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perKey = map->keysyms_per_keycode;
    // The first symbol of a key is the one it types unshifted; the lowest
    // key code wins where several type the same.
    for (int i = count - 1; i >= 0; --i)
        if (perKey > 0 && symbols[i * perKey] != 0) keys_[symbols[i * perKey]] = static_cast<std::uint8_t>(first + i);
}

std::optional<std::uint8_t> FakeInput::KeyFor(std::uint32_t keysym) const {
    const auto found = keys_.find(keysym);
    if (found == keys_.end()) return std::nullopt;
    return found->second;
}

void FakeInput::Press(std::uint8_t key) { Send(XCB_KEY_PRESS, key); }

void FakeInput::Release(std::uint8_t key) { Send(XCB_KEY_RELEASE, key); }

void FakeInput::MovePointer(xcb_window_t root, std::int16_t x, std::int16_t y) {
    Send(XCB_MOTION_NOTIFY, 0, root, x, y);
}

void FakeInput::Send(std::uint8_t type, std::uint8_t detail, xcb_window_t root, std::int16_t x, std::int16_t y) {
    FakeInputRequest request = {0, kFakeInput, 0, type, detail, 0, 0, root, {}, x, y, {}, 0};
    SendExtensionRequest(connection_, testExtension, request, kFakeInput, false);
}

}  // namespace bench
