#pragma once
// zevido-cli started as scripts start it: a child process in a session of
// its own (no controlling terminal, as from cron or a pipeline), with a
// private settings store and a system language of the test's choice; its
// output split into lines.

#include <QString>
#include <QStringList>

namespace zevido::test {

struct CliRun {
    int exitCode = -1;  // -1: it crashed or did not finish
    QStringList lines;  // standard output, one entry a line
    QString errors;     // standard error
};

// The system's language of a run: its LANG (LC_ALL, LC_MESSAGES and
// LANGUAGE unset). The tests' runs are English unless they say otherwise.
inline const char kEnglishSystem[] = "en_US.UTF-8";
inline const char kChineseSystem[] = "zh_CN.UTF-8";

// Runs zevido-cli with `args`, its settings store in `configFolder`
// ($XDG_CONFIG_HOME) and its history under it ($XDG_DATA_HOME); a test
// failure when it does not finish in time.
CliRun RunCli(const QStringList& args, const QString& configFolder, int timeoutMs = 60000,
              const char* systemLanguage = kEnglishSystem);

// The same, and SIGINT (Ctrl+C) is sent to it once a line of its standard
// output starts with `prefix`.
CliRun RunCliInterrupted(const QStringList& args, const QString& configFolder,
                         const QString& prefix, int timeoutMs = 60000);

}  // namespace zevido::test
