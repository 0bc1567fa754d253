/*
 * Sets the default locale, then loads and installs the qtbase_hu translator; the locale stays set
 * even when that fails.
 */
#include "platform/widgets/magyarqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool magyarQt(QCoreApplication& alkalmazas) {
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    auto* forditas = new QTranslator(&alkalmazas);
    if (!forditas->load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete forditas;
        return false;
    }
    // Installing takes no ownership; the application, as the parent, keeps the translator alive.
    return QCoreApplication::installTranslator(forditas);
}

}  // namespace platform
