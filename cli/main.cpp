// zevido-cli: the controller link from a shell, for scripts and service
// benches. `zevido-cli --help` lists the commands, options and exit codes.

#include <QCoreApplication>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_history.h"
#include "cli/cli_session.h"
#include "cli/exit_codes.h"
#include "cli/shared_history_command.h"
#include "cli/history_command.h"
#include "cli/record_command.h"
#include "i18n/translation.h"
#include "zevido_version.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(zevido::cli::Main)
};
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zevido"));
    // The numbers of the output (a speed, seconds) are a script's, whatever
    // the system's locale writes for a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    using namespace zevido::cli;

    // The language before any word is said, the command line's errors too:
    // --lang for this run, else the window's kept choice, else the system's.
    // A run of the command line keeps nothing: the window's --lang does.
    std::vector<std::string> words(argv + 1, argv + argc);
    const zevido::Language language = zevido::ChooseLanguage(
        LanguageAsked(words), zevido::KeptLanguage(), zevido::SystemLanguages());
    zevido::InterfaceTranslation translation;
    if (!translation.Install(language)) CliSession::Error(Texts::tr("缺少英文翻译，显示中文"));

    CliArgs args;
    std::string error;
    if (!ParseCliArgs(words, &args, &error)) {
        CliSession::Error(QString::fromStdString(error));
        return kExitUsage;
    }
    switch (args.command) {
        case Command::Help:
            std::fputs(CliHelpText().c_str(), stdout);
            return kExitOk;
        case Command::Version:
            std::printf("zevido-cli %s\n", ZEVIDO_VERSION);
            return kExitOk;
        case Command::Ports:
            return RunPorts();
        case Command::History:
            return args.shared ? RunSharedHistory(args) : RunHistory(args);
        default:
            break;
    }
    CliSession session(args);
    // Every file is found good or bad before the controller is asked
    // anything.
    if (const int code = session.ReadPasswordFile()) return code;
    ParamFileInput input;
    if (const int code = PrepareParamFiles(args, &input)) return code;
    if (const int code = session.Open()) return code;
    switch (args.command) {
        case Command::Info:
            return RunInfo(session);
        case Command::Status:
            return RunStatus(session, args);
        case Command::Faults:
            return RunFaults(session, args);
        case Command::ParamsRead:
            return RunParamsRead(session, args);
        case Command::ParamsWrite:
            return RunParamsWrite(session, args, input);
        case Command::Record:
            return RunRecord(session, args);
        default:
            return kExitUsage;
    }
}
