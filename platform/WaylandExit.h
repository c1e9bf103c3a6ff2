// The end of a program on Wayland, before Qt's teardown of the connection,
// which can deadlock (WaylandExit.cpp).
#pragma once

namespace platform {

// For a program whose event loop has returned and whose forms are gone: returns exitCode for main
// to return, but on Wayland ends the process with it at once (std::_Exit, standard output and
// error flushed), as Qt's teardown of the Wayland connection can deadlock there.
int ExitBeforeWaylandTeardown(int exitCode);

}  // namespace platform
