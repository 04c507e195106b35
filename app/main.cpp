// ZEVIDO: service tool for the elevator controller on one serial port.

#include <QApplication>
#include <QStringList>

#include "ui/look.h"
#include "app/main_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zevido"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZEVIDO"));
    QApplication::setFont(zevido::DialogFont());

    // Hidden option for the documentation: --screenshot FILE grabs the window
    // into a PNG after a few seconds and ends.
    QString screenshot;
    const QStringList args = QApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--screenshot"));
    if (at >= 0 && at + 1 < args.size()) screenshot = args[at + 1];

    zevido::CMainApp program;
    return program.Run(screenshot);
}
