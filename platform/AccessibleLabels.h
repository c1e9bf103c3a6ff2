// Which label names a control that has no caption of its own, for assistive
// technology: a screen reader announces an edit field or a picture by the
// text the eye reads beside it.
#pragma once

#include <vector>

namespace platform {

class TControl;

// Links each edit field and picture among `controls` that has no accessible
// name yet to its label: the nearest label with a caption on its left in the
// same row, else the nearest one right above it. Called once the layout is
// final; the name follows the label's caption from then on.
void LinkLabelsToControls(const std::vector<TControl*>& controls);

}  // namespace platform
