#pragma once

#include <QByteArray>
#include <QImage>

// Writes an indexed image of at most 16 colours as a PNG of bit depth 4, with
// a tRNS chunk for palette entries that are not opaque. Qt's own PNG writer
// always writes indexed images with 8 bits per pixel. Throws
// std::invalid_argument for other images.
QByteArray EncodePng4(const QImage& indexed);
