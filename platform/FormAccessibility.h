// How a form appears to assistive technology: as a window (AT-SPI's frame)
// named by its caption, with the surface its controls lie on as its child.
// The scroll area and its viewport, which only make the form scroll, are left
// out. Qt gives a plain top-level widget the role of a client area (a filler,
// to a screen reader), and every widget between a window and its controls
// would be one more. Its edit fields and pictures appear as Qt's own line
// edits and labels do, mended where Qt errs (EditAccessible, ImageAccessible);
// a message box as Qt's alert, with its message as its text
// (MessageBoxAccessible).
#pragma once

namespace platform {

// Makes every form and control, from now on, appear so. Needs the Qt application to
// exist, whose own factory it goes before; a second call changes nothing.
void InstallFormAccessibility();

}  // namespace platform
