#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

const char* const kTranslatorName = "hagiroQtJapanese";

}  // namespace

bool InstallQtJapaneseTranslations()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    if (application->findChild<QTranslator*>(QString::fromLatin1(kTranslatorName), Qt::FindDirectChildrenOnly))
        return true;
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // Dates and numbers in Qt's dialogs follow the same language as their texts.
    QLocale::setDefault(japanese);
    auto translator = std::make_unique<QTranslator>();
    // "qt_ja" gathers the translations of every Qt module that ships one (qtbase among them).
    if (!translator->load(japanese, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator->setObjectName(QString::fromLatin1(kTranslatorName));
    translator->setParent(application);
    QCoreApplication::installTranslator(translator.release());
    return true;
}
