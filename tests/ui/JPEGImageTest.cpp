// A picture that cannot be read is refused with its path and Qt's reason, as
// Qt's JPEG reader gives it; a JPEG file is decoded.
#include "platform/JPEGImage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

class JPEGImageTest : public QObject {
    Q_OBJECT

private slots:
    void refused_data() {
        QTest::addColumn<QByteArray>("bytes");  // null: no file at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "No such file or directory";
        QTest::newRow("a PNG") << Png() << "Unable to read image data";
        QTest::newRow("text") << QByteArray("not a picture\n") << "Unable to read image data";
    }
    void refused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = dir_.filePath(QStringLiteral("picture.jpg"));
        QFile::remove(path);
        if (!bytes.isNull()) QVERIFY(Write(path, bytes));
        try {
            platform::ReadJpeg(path);
            QFAIL("the picture was taken");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), path + QStringLiteral(": ") + reason);
        }
    }

    void decoded() {
        QImage drawn(7, 5, QImage::Format_RGB32);
        drawn.fill(Qt::darkGreen);
        const QString path = dir_.filePath(QStringLiteral("drawn.jpg"));
        QVERIFY(drawn.save(path, "JPEG"));
        const auto picture = platform::ReadJpeg(path);
        QCOMPARE(picture.size(), QSize(7, 5));
    }

private:
    static QByteArray Png() {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    static bool Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir dir_;
};

QTEST_MAIN(JPEGImageTest)
#include "JPEGImageTest.moc"
