#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

void LoadQtTranslations() {
    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("qtbase translator");
    if (application == nullptr || application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr)
        return;
    // Kept as it is before any translation: left to right, or right to left
    // where the command line asked for it (-reverse).
    QGuiApplication::setLayoutDirection(QGuiApplication::layoutDirection());
    auto* translator = new QTranslator(application);
    translator->setObjectName(name);
    // The system locale's languages: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG.
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

}  // namespace platform
