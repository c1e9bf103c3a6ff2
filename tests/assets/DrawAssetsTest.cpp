// draw_assets must write the same bytes every time it runs on a machine, so
// that redrawing the resources shows up in version control only when the
// drawing itself changed.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QStringList kFiles = {
    "formula.jpg",           "mainicon.png",           "icons/eqsolver-48.png",
    "icons/eqsolver-64.png", "icons/eqsolver-128.png", "icons/eqsolver-256.png",
};

void DrawInto(const QString& folder) {
    QProcess tool;
    tool.start(QStringLiteral(DRAW_ASSETS_PATH), {folder});
    ASSERT_TRUE(tool.waitForFinished(60000)) << "draw_assets did not finish";
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DrawAssets, WritesTheSameBytesOnEveryRun) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    ASSERT_NO_FATAL_FAILURE(DrawInto(first.path()));
    ASSERT_NO_FATAL_FAILURE(DrawInto(second.path()));
    for (const QString& name : kFiles) {
        const QByteArray a = Contents(QDir(first.path()).filePath(name));
        EXPECT_FALSE(a.isEmpty()) << name.toStdString() << " was not written";
        EXPECT_EQ(a, Contents(QDir(second.path()).filePath(name))) << name.toStdString();
    }
}

}  // namespace
