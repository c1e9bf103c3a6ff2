// How an edit field appears to assistive technology: as Qt's line edit does,
// but for the answers Qt gets wrong (EditAccessible.cpp, each bounded there by
// QT_VERSION_CHECK).
#pragma once

class QAccessibleInterface;

namespace platform {

class TEdit;

// The interface for `edit`, or none where Qt's own needs no mending.
QAccessibleInterface* NewEditAccessible(TEdit& edit);

}  // namespace platform
