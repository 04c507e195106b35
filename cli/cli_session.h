#pragma once
// One run of zevido-cli on the line: the settings it resolves (command line,
// then the user's stored settings, then the defaults), the link it opens,
// and what the link asks of a user (messages go to standard error, the
// login takes the password from its file or the terminal).

#include <optional>
#include <string>

#include "cli/cli_args.h"
#include "core/wire/param_commands.h"
#include "link/link_context.h"

namespace zevido::cli {

class CliSession : public LinkUi {
public:
    explicit CliSession(const CliArgs& args);
    ~CliSession() override;

    // Reads the --password-file, before anything is asked of the line, so
    // that a file that cannot be read ends the run at once; kExitOk or
    // kExitBadFile (said on standard error).
    int ReadPasswordFile();
    // Opens the port; kExitOk or the exit code of the failure (said on
    // standard error).
    int Open();
    Link& GetLink() { return m_link; }
    const LinkSettings& Settings() const { return m_settings; }

    // Refreshes the board type from the program version (two tries, and
    // two more when what came failed its check, as the window does); false
    // when the controller does not answer.
    bool QueryBoard();
    // Why the last QueryBoard failed, worded for the user: replies that
    // failed their check, or none.
    QString BoardQueryFailure() const;
    // The program name of the last QueryBoard (GBK bytes).
    const std::string& ProgramName() const { return m_programName; }
    // The access a write to `target` needs (WriteAccessGranted: on board
    // type 1 the access query, and the login when locked); kExitOk or why
    // not.
    int EnsureAccess(WriteTarget target);
    // --yes, or a yes on the terminal; says why on standard error when not.
    bool Confirm(const QString& question);

    // Standard error, "zevido-cli: " first.
    static void Error(const QString& text);
    // A progress line on standard error when it is a terminal, overwritten by
    // the next; Progress({}) ends it.
    void Progress(const QString& text);

    // LinkUi.
    void ShowMessage(const QString& text) override;
    void ShowCommError(const QString& text) override;
    void RunLogin() override;

private:
    const CliArgs& m_args;
    Link m_link;
    LinkSettings m_settings;
    bool m_commFailed = false;   // an exchange of the link said "通讯失败"
    bool m_loginFailed = false;  // no password, or it was refused
    bool m_progressShown = false;
    std::string m_programName;
    bool m_boardQueryHeard = false;
    std::optional<std::string> m_password;  // the first line of --password-file
};

}  // namespace zevido::cli
