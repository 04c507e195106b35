// ZEVIDO: service tool for the elevator controller on one serial port.

#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "app/main_app.h"
#include "ui/look.h"
#include "ui/page_captions.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zevido"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZEVIDO"));
    QApplication::setFont(zevido::DialogFont());

    // --page N starts on tab N (0..7); --screenshot FILE grabs the window
    // into a PNG once that page's first load has finished, and ends.
    zevido::CMainApp::RunOptions options;
    const QStringList args = QApplication::arguments();
    const qsizetype shot = args.indexOf(QStringLiteral("--screenshot"));
    if (shot >= 0 && shot + 1 < args.size()) options.screenshotFile = args[shot + 1];
    const qsizetype page = args.indexOf(QStringLiteral("--page"));
    if (page >= 0) {
        bool ok = false;
        const int index = page + 1 < args.size() ? args[page + 1].toInt(&ok) : -1;
        if (!ok || index < 0 || index >= zevido::kPageCount) {
            std::fprintf(stderr, "zevido: --page takes a tab number 0..%d\n",
                         zevido::kPageCount - 1);
            return 2;
        }
        options.startPage = index;
    }

    zevido::CMainApp program;
    return program.Run(options);
}
