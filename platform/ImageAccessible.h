// How a picture appears to assistive technology: as Qt's label showing a
// pixmap does, a graphic with an image interface, but described and placed
// as drawn (ImageAccessible.cpp).
#pragma once

class QAccessibleInterface;

namespace platform {

class TImage;

QAccessibleInterface* NewImageAccessible(TImage& image);

}  // namespace platform
