// The end of the program when its display went away under it: the X server
// ended, or another client cut the connection (xkill). Qt says that the X11
// connection broke; Qt 6.4 and 6.8 then end the program with exit code 1,
// while Qt 6.11 closes its windows and lets the event loop end as if they had
// been closed, which would be exit code 0.
#pragma once

namespace platform {

// Whether the program's connection to the X server has broken (false on
// any other platform).
bool DisplayConnectionLost();

}  // namespace platform
