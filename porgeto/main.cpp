/*
 * Starts the Qt application and runs the game window's event loop.
 */
#include <QApplication>

#include "platform/widgets/magyarqt.h"
#include "platform/widgets/qtuzenetek.h"
#include "porgeto/ablak/tform1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::magyarQt(app);
    QApplication::setApplicationName(QStringLiteral("porgeto"));
    platform::QtUzenetAblakok uzenetek;
    porgeto::TForm1 ablak(uzenetek);
    // The window takes uzenetek in its constructor, so the parent can only be set afterwards.
    uzenetek.setSzulo(&ablak);
    ablak.show();
    return app.exec();
}
