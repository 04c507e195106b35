/*
 * Runs zevido-cli as a child process and turns what it leaves behind into a CliRun. Both entry
 * points go through Start, which sets up environment and session, and end in Finish, which
 * collects the exit code and output or records a test failure. The interrupted run drains standard
 * output while it waits, so it hands those bytes on to Finish.
 */
#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

namespace zevido::test {

namespace {

void Start(QProcess& process, const QStringList& args, const QString& configFolder,
           const char* systemLanguage = kEnglishSystem) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without --lang the language follows the system's: the same on every
    // machine the tests run on.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QLatin1String(systemLanguage));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    // The history too, never the user's own.
    env.insert(QStringLiteral("XDG_DATA_HOME"), configFolder + QStringLiteral("/data"));
    process.setProcessEnvironment(env);
    // Runs in the child before the program is loaded. In its own session the child gets no Ctrl+C
    // typed at the tests' terminal, only signals sent to its process id.
    process.setChildProcessModifier([] { ::setsid(); });
    process.start(QStringLiteral(ZEVIDO_CLI_PROGRAM), args);
}

CliRun Finish(QProcess& process, const QStringList& args, const QByteArray& output, bool finished) {
    CliRun run;
    // A run cut off here keeps exitCode -1 and empty output, whatever was read so far.
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
        ADD_FAILURE() << "zevido-cli did not finish: " << args.join(' ').toStdString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Reading empties QProcess's buffer, so bytes the caller already took must come first.
    // Skipping empty parts drops the one after the final newline.
    run.lines = QString::fromUtf8(output + process.readAllStandardOutput())
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

CliRun RunCli(const QStringList& args, const QString& configFolder, int timeoutMs,
              const char* systemLanguage) {
    QProcess process;
    Start(process, args, configFolder, systemLanguage);
    const bool finished = process.waitForStarted(5000) && process.waitForFinished(timeoutMs);
    return Finish(process, args, {}, finished);
}

CliRun RunCliInterrupted(const QStringList& args, const QString& configFolder,
                         const QString& prefix, int timeoutMs) {
    QProcess process;
    Start(process, args, configFolder);
    if (!process.waitForStarted(5000)) return Finish(process, args, {}, false);
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray output;
    const QByteArray wanted = prefix.toUtf8();
    bool sent = false;
    // Waits in steps of at most 100 ms, so a silent child cannot hold the loop past the deadline.
    while (process.state() == QProcess::Running && !deadline.hasExpired()) {
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
        // Searches all output so far, as a line may arrive in pieces. The prefix must open a line:
        // "written\t" does not match "not written\tF12".
        if (!sent && (output.startsWith(wanted) || output.contains("\n" + wanted))) {
            ::kill(static_cast<pid_t>(process.processId()), SIGINT);
            sent = true;
        }
    }
    // waitForFinished is false for a process that has already ended.
    const bool finished = process.state() == QProcess::NotRunning ||
                          process.waitForFinished(static_cast<int>(deadline.remainingTime()));
    return Finish(process, args, output, finished);
}

}  // namespace zevido::test
