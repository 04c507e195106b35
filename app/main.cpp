// ZEVIDO: service tool for the elevator controller on one serial port.

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/main_app.h"
#include "i18n/translation.h"
#include "zevido_version.h"

namespace {

std::vector<std::string> Arguments(const QStringList& args) {
    std::vector<std::string> result;
    for (qsizetype i = 1; i < args.size(); ++i) result.push_back(args[i].toStdString());
    return result;
}

// Prints what a --version, --help or a wrong option asks for; returns the exit
// code, or -1 when the program is to run.
int Answer(const zevido::CommandLine& line) {
    switch (line.action) {
        case zevido::CommandLine::Action::PrintVersion:
            std::printf("zevido %s\n", ZEVIDO_VERSION);
            return 0;
        case zevido::CommandLine::Action::PrintHelp:
            std::fputs(zevido::CommandLineHelp().c_str(), stdout);
            return 0;
        case zevido::CommandLine::Action::Error:
            std::fprintf(stderr, "zevido: %s (try --help)\n", line.error.c_str());
            return 2;
        case zevido::CommandLine::Action::Run:
            break;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // --version and --help answer before QApplication, which needs a display.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version" || arg == "--help" || arg == "-h") {
            return Answer(zevido::ParseCommandLine({arg}));
        }
    }

    QApplication app(argc, argv);
    zevido::CMainApp::ConfigureApplication();
    QApplication::setApplicationVersion(QStringLiteral(ZEVIDO_VERSION));

    // QApplication has taken its own options (-platform, -style ...) out.
    const zevido::CommandLine line = zevido::ParseCommandLine(Arguments(QApplication::arguments()));
    const int answered = Answer(line);
    if (answered >= 0) return answered;

    // Chinese is the source of every text; English when asked for, kept from
    // an earlier --lang, or first among the system's languages.
    if (line.language && !zevido::KeepLanguage(*line.language)) {
        std::fprintf(stderr, "zevido: the language choice could not be kept in the settings\n");
    }
    const zevido::Language language =
        zevido::ChooseLanguage(line.language, zevido::KeptLanguage(), zevido::SystemLanguages());
    zevido::InterfaceTranslation translation;
    if (!translation.Install(language)) {
        std::fprintf(stderr, "zevido: the English translation is missing; showing Chinese\n");
    }
    if (!translation.QtTextsTranslated()) {
        std::fprintf(stderr,
                     "zevido: Qt's Chinese translation (qtbase_zh_CN.qm, package "
                     "qt6-translations-l10n) is missing; Qt's own dialogs show English\n");
    }

    zevido::CMainApp::RunOptions options;
    options.startPage = line.startPage;
    options.screenshotFile = QString::fromStdString(line.screenshotFile);
    options.historyServer = QString::fromStdString(line.historyServer);
    options.recorder = line.recorder;
    zevido::CMainApp program;
    return program.Run(options);
}
