/*
 * Starts the application and runs its main window until exit.
 */
#include <QApplication>

#include "platform/widgets/magyarqt.h"
#include "platform/widgets/qtuzenetek.h"
#include "treeshow/app/widgets/tpffaform.h"

int main(int argc, char** argv) {
    QApplication alkalmazas(argc, argv);
    platform::magyarQt(alkalmazas);
    platform::QtUzenetAblakok uzenetek;
    treeshow::TPFFaForm ablak(uzenetek);
    // The window needs the message boxes in its constructor, so it can become their parent only
    // afterwards.
    uzenetek.setSzulo(&ablak);
    ablak.showMaximized();
    return QApplication::exec();
}
