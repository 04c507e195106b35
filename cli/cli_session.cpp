/*
 * Resolves a run's settings, opens its line and answers the link when it needs a user.
 * WriteAccessGranted returns only yes or no, so the callbacks ShowMessage and RunLogin leave the
 * reason in m_commFailed and m_loginFailed, which EnsureAccess turns into an exit code. A password
 * file has to be read before anything that may log in, and the port opened before QueryBoard.
 * Messages and questions first clear the progress line they share the terminal with.
 */
#include "cli/cli_session.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "cli/exit_codes.h"
#include "cli/password_input.h"
#include "core/monitor/general_reply.h"
#include "core/wire/link_replies.h"
#include "link/exchange.h"
#include "link/fixed_line.h"
#include "link/param_service.h"
#include "link/port_names.h"
#include "link/settings_store.h"
#include "link/transport.h"

namespace zevido::cli {

namespace {
// The version query of the pages, with one more try: a script has nobody
// to press 刷新.
constexpr ExchangeTiming kVersionQuery{50, 2};
// Without stored settings the door machine runs at the speed the settings
// dialog offers for it.
constexpr int kDefaultDoorBaud = 38400;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(zevido::cli::Session)
};

// "COM3" (any case) gives 3; anything else is a device path.
int ComNumber(const std::string& port) {
    if (port.size() < 4 || (port.compare(0, 3, "COM") != 0 && port.compare(0, 3, "com") != 0))
        return 0;
    int n = 0;
    for (size_t i = 3; i < port.size(); ++i) {
        // The limit is tested before a digit is added, so three digits pass and a fourth after
        // them does not: COM256 gives 256, while COM1000 stands at 100 when its last digit comes
        // and gives 0.
        if (port[i] < '0' || port[i] > '9' || n > 99) return 0;
        n = n * 10 + (port[i] - '0');
    }
    return n;
}
}  // namespace

CliSession::CliSession(const CliArgs& args) : m_args(args) {
    m_link.SetUi(this);
}

CliSession::~CliSession() {
    Progress({});
    // The link is a member and outlives this body; it must not call back into a session that is
    // being destroyed.
    m_link.SetUi(nullptr);
}

int CliSession::ReadPasswordFile() {
    if (m_args.passwordFile.empty()) return kExitOk;
    std::string why;
    // Qualified, because the member of the same name hides the free function.
    m_password = cli::ReadPasswordFile(m_args.passwordFile, &why);
    if (m_password) return kExitOk;
    Error(Texts::tr("无法读取密码文件 %1：%2")
              .arg(QString::fromStdString(m_args.passwordFile), QString::fromStdString(why)));
    return kExitBadFile;
}

int CliSession::Open() {
    const std::optional<LinkSettings> stored = LoadLinkSettings();
    if (stored) {
        m_settings = *stored;
    } else {
        // Port 0 stands for none stored: without --port it leads to the kExitNoPort below.
        m_settings.port = 0;
        m_settings.doorBaud = kDefaultDoorBaud;
    }
    if (m_args.specialCode) m_settings.specialCode = *m_args.specialCode;
    // --baud replaces only the speed of the machine this run talks to, and has to do so before
    // LineBaud picks the speed from the settings.
    if (m_args.baud) (m_args.door ? m_settings.doorBaud : m_settings.elevatorBaud) = *m_args.baud;
    const int baud = LineBaud(m_settings, m_args.door);

    QString device;
    QString refused;
    if (!m_args.port.empty()) {
        const int n = ComNumber(m_args.port);
        if (n > 0) {
            m_settings.port = n;
            device = DeviceForPort(n, &refused);
        } else {
            // A relative path is the user's, from where they are: the port
            // would take a bare name for one under /dev.
            device = QString::fromStdString(m_args.port);
            // With a slash it is taken from the current folder: pts/3 given in /dev becomes
            // /dev/pts/3. A network address may hold a slash too and stays as it is.
            if (!IsNetworkAddress(device) && device.contains(QLatin1Char('/')))
                device = QFileInfo(device).absoluteFilePath();
        }
    } else if (m_settings.port > 0) {
        device = DeviceForPort(m_settings.port, &refused);
    } else {
        Error(Texts::tr("没有串口：请用 --port 给出 COMn 或设备，或在设置对话框中存储一个"));
        return kExitNoPort;
    }
    if (device.isEmpty()) {
        Error(
            refused.isEmpty()
                ? Texts::tr("这个系统上没有串口 %1 的设备").arg(QString::fromStdString(m_args.port))
                : refused);
        return kExitNoPort;
    }
    m_link.SpecialCode = m_settings.specialCode;
    // --fast can switch this on for a run, but its absence does not switch off a stored setting.
    m_link.FastLine = m_args.fast || m_settings.fastLine;
    m_link.DoorMode = m_args.door ? 1 : 0;
    if (!m_link.OpenDevice(m_settings, baud, device)) {
        Error(m_link.Port.LastOpenError());
        return kExitNoPort;
    }
    // What would answer there is the elevator controller, not the door
    // machine: nothing is asked of it as if it were.
    const QString fixed = FixedLineBaudNotice(m_link, m_settings);
    if (!fixed.isEmpty()) {
        Error(fixed);
        return kExitNoPort;
    }
    return kExitOk;
}

bool CliSession::QueryBoard() {
    Answer answer = Exchange(m_link, Request::Plain('A', 'B'), kVersionQuery);
    // Kept from the first exchange: if the second one meets silence, BoardQueryFailure still
    // speaks of damaged replies.
    m_boardQueryHeard = answer.heard;
    // Asked again only when something was heard but did not pass; plain silence ends here.
    if (!answer && answer.heard) answer = Exchange(m_link, Request::Plain('A', 'B'), kVersionQuery);
    if (!answer) return false;
    const std::string version = VersionText(*answer);
    // A reply without a version text still counts as an answer and leaves the board type as it
    // was. The program name below is decoded by this type, so the type is set first.
    if (!version.empty()) m_link.BoardType = BoardTypeFromVersion(version);
    m_programName = DecodeGeneralField(*answer, m_link.BoardType, GeneralField::ProgramName)
                        .value_or(GeneralUpdate{})
                        .text;
    return true;
}

QString CliSession::BoardQueryFailure() const {
    return m_boardQueryHeard ? Texts::tr("控制器的应答没有通过检查：请检查线路、波特率和干扰")
                             : Texts::tr("控制器无应答");
}

int CliSession::EnsureAccess(WriteTarget target) {
    // Both flags describe one call: left over from an earlier one, they would give this one the
    // wrong exit code.
    m_commFailed = false;
    m_loginFailed = false;
    if (WriteAccessGranted(m_link, target)) return kExitOk;
    // A login that got no answer also ends here, as RunLogin then sets only m_commFailed. If a
    // login failed as well, the refusal decides.
    if (m_commFailed && !m_loginFailed) return kExitNoAnswer;
    // When m_loginFailed is set, RunLogin has already said why.
    if (!m_loginFailed) Error(Texts::tr("控制器拒绝访问"));
    return kExitAccessRefused;
}

bool CliSession::Confirm(const QString& question) {
    if (m_args.yes) return true;
    Progress({});
    // Without a terminal this is false as well, so a script that leaves out --yes is declined
    // rather than left waiting.
    if (AskOnTerminal(question.toStdString())) return true;
    Error(Texts::tr("未确认（用 --yes 则不提问）"));
    return false;
}

void CliSession::Error(const QString& text) {
    std::fprintf(stderr, "zevido-cli: %s\n", text.toUtf8().constData());
}

void CliSession::Progress(const QString& text) {
    // Keeps the control sequences below out of a redirected log.
    if (!ProgressToTerminal()) return;
    if (text.isEmpty()) {
        if (m_progressShown) std::fputs("\r\033[K", stderr);
        m_progressShown = false;
        return;
    }
    // Back to the first column and clear to the end of the line, so a shorter text leaves no rest
    // of a longer one.
    std::fprintf(stderr, "\r\033[K%s", text.toUtf8().constData());
    m_progressShown = true;
}

void CliSession::ShowMessage(const QString& text) {
    Progress({});
    // The link tells the kind of failure only by its text, so the comparison needs the very
    // wording, in the same language, that CommFailedText gives.
    if (text == CommFailedText()) m_commFailed = true;
    Error(text);
}

void CliSession::ShowCommError(const QString& text) {
    Progress({});
    Error(text.trimmed());
}

void CliSession::RunLogin() {
    Progress({});
    // The file was read at the start (ReadPasswordFile).
    const bool fromFile = !m_args.passwordFile.empty();
    // With a password file given the terminal is not asked, even if the file gave nothing.
    const std::optional<std::string> text =
        fromFile ? m_password : AskPasswordOnTerminal(Texts::tr("请输入密码：").toStdString());
    if (!text) {
        Error(
            fromFile
                ? Texts::tr("密码文件 %1 没有读出").arg(QString::fromStdString(m_args.passwordFile))
                : Texts::tr("控制器已锁定：请用 --password-file FILE，或在终端上运行"));
        m_loginFailed = true;
        return;
    }
    unsigned long password = 0;
    // Text that is no number counts as a failed login, and nothing is sent to the controller.
    if (!ParsePassword(*text, &password)) {
        Error(Texts::tr("密码不是十进制数"));
        m_loginFailed = true;
        return;
    }
    switch (Login(m_link, password)) {
        case LoginResult::Accepted:
            return;
        case LoginResult::Refused:
            Error(Texts::tr("密码错误：访问被拒绝"));
            m_loginFailed = true;
            return;
        case LoginResult::NoAnswer:
            Error(Texts::tr("登录无应答"));
            m_commFailed = true;
            return;
    }
}

}  // namespace zevido::cli
