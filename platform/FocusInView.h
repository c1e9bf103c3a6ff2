// A scroll area whose content scrolls to show each control that gets the
// focus, however it gets it: the first focus at start, Tab, a click, or a
// command. It scrolls just enough; a control larger than the view shows from
// its left or top edge. Qt's QScrollArea::ensureWidgetVisible differs: it
// shows only an edit field's caret, keeps a margin of 50 pixels, and centres
// a control larger than the view.
#pragma once

class QScrollArea;

namespace platform {

// From now on, for as long as `area` lives.
void KeepFocusInView(QScrollArea& area);

// Along one axis: where the view of `viewLength` that now starts at
// `viewStart` starts once it shows the span from `start` of `length`.
int ScrolledToShow(int start, int length, int viewStart, int viewLength);

}  // namespace platform
