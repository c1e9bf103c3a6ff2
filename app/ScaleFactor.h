// QT_SCALE_FACTOR, which magnifies the whole window, where the window cannot
// be shown at it: Qt takes zero, a negative number or not a number and shows
// no window at all, or a window of 65376 pixels; and a factor so large that
// the screen cannot hold the window's largest control leaves a window that
// does not fit. The program says so in one line, "<program>: QT_SCALE_FACTOR=
// <value> ...: the window is shown at scale 1", and shows it at scale 1, as
// without the variable.
#pragma once

#include "platform/Form.h"

namespace app {

// Before the Qt application exists: where QT_SCALE_FACTOR is set to anything
// but a finite number above 0, as Qt reads it, says so and unsets it, so that
// Qt starts at scale 1. An empty value is left alone: Qt ignores it.
void DropUnusableScaleFactor();

// Once the form is built at QT_SCALE_FACTOR: whether the available area of
// its screen is narrower or lower, in the window's pixels, than the widest or
// the highest of its controls, so that some control could never be shown
// whole. False where QT_SCALE_FACTOR is not set.
bool ScaleFactorTooLarge(const platform::TForm& form);

// Says that the scale is too large, then starts the program anew, with the
// same arguments and without QT_SCALE_FACTOR; where it cannot be started, the
// exit code 2 to end with.
int RestartAtScaleOne(char** argv);

}  // namespace app
