#pragma once

#include <QByteArray>
#include <QImage>

// Encodes an image as a baseline JFIF 1.01 JPEG with three 8-bit components
// and a density of 96 × 96 dots per inch, which is what the window's picture
// must be. Qt's writer is used for the compression; the JFIF header it leaves
// is then checked and, where a field differs, set. Throws std::runtime_error
// when the result is not such a file (for example a progressive frame).
QByteArray EncodeJfifJpeg(const QImage& image, int quality);
