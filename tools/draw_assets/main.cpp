// draw_assets: draws the picture at the head of the main window and the
// program's icons from code, so that they can be redrawn and reviewed.
//
// Regenerate the committed files from the repository root with
//   cmake --preset default
//   cmake --build --preset default --target redraw_assets
// (draw_assets ui/resources), which writes
//   ui/resources/formula.jpg          the equation, 279 × 168 baseline JFIF, 96 dpi
//   ui/resources/mainicon.png         MAINICON, 32 × 32 in 16 colours (4-bit PNG)
//   ui/resources/icons/eqsolver-N.png N = 48, 64, 128, 256, full colour with alpha
// The output depends only on the code, Qt and the Liberation Serif font, so the
// same machine always writes the same bytes.

#include "AppIcon.h"
#include "FormulaPicture.h"
#include "JfifJpeg.h"
#include "Png4.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

constexpr int kJpegQuality = 90;
constexpr int kLargerIconSizes[] = {48, 64, 128, 256};

void Save(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    std::printf("wrote %s (%lld bytes)\n", qPrintable(QDir::cleanPath(path)), static_cast<long long>(bytes.size()));
}

QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) throw std::runtime_error("PNG writer: " + writer.errorString().toStdString());
    return bytes;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Drawing needs fonts but no screen; a real display's settings would only
    // make the output depend on where the tool was run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: draw_assets <resources folder>\n");
        return 2;
    }
    try {
        const QDir out(args[1]);
        if (!out.mkpath(QStringLiteral("icons"))) throw std::runtime_error("cannot create " + args[1].toStdString());
        Save(out.filePath(QStringLiteral("formula.jpg")), EncodeJfifJpeg(DrawFormulaPicture(), kJpegQuality));
        Save(out.filePath(QStringLiteral("mainicon.png")), EncodePng4(DrawMainIcon16()));
        for (int size : kLargerIconSizes) {
            Save(out.filePath(QStringLiteral("icons/eqsolver-%1.png").arg(size)), EncodePng(DrawAppIcon(size)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
