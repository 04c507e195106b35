// The password dialog through the access query, against a locked simulator.

#include "dialogs/login_dlg.h"

#include <QLineEdit>

#include "link/exchange.h"
#include "tests/app/shell_fixture.h"

namespace zevido::test {
namespace {

// A simulator that asks for a password and grants level 3 for the right one. The level differs
// from the 0 expected after a failed login, so the two outcomes cannot be confused.
sim::Options LockedSim() {
    sim::Options options = DefaultSimOptions();
    options.locked = true;
    options.password = 1234;
    options.accessLevel = 3;
    return options;
}

struct LoginCase {
    const char* name;
    std::vector<const char*> entries;  // typed and confirmed in turn, until the dialog closes
    bool noAnswer;                     // the controller stays silent to the logins
    int level;                         // AccessLevel afterwards
    bool closedByOk;
    int loginsSent;  // 'C','1' requests the controller saw
    QStringList messages;
    const char* editAfter;  // the edit's text when the dialog was left open
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LoginCase& c, std::ostream* os) {
    *os << c.name;
}

class Login : public ShellOnSim, public ::testing::WithParamInterface<LoginCase> {
protected:
    Login() : ShellOnSim(LockedSim()) {}
    // The base fixture is set up first, then COM1 is mapped to the simulator's device, because
    // OpenPort below opens port 1.
    void SetUp() override {
        ShellOnSim::SetUp();
        config.SetDevice(1, SimDevice());
        link.SpecialCode = 'A';
        ASSERT_TRUE(link.OpenPort(LinkSettings{1, 'N', 8, 1, 9600, 38400, 'A'}, 9600));
    }
    // Counts what reached the simulator, including requests it left unanswered. One OK press can
    // therefore count twice, as in the silent case.
    int LoginsSent() {
        int count = 0;
        for (const sim::Request& r : sim.Requests()) count += r.cls == 'C' && r.cmd == '1';
        return count;
    }
};

TEST_P(Login, Flow) {
    const LoginCase& c = GetParam();
    bool closedByOk = false;
    QString editAfter;
    // Queued before QueryAccess, which does not return until the dialog is closed. The handler
    // passes its findings out through the two captured locals.
    ui.QueueDialog([&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("password"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        // Injected once the dialog is up, so that exchanges before it are not hit. The 2 matches
        // the two login requests this case expects from a single OK press.
        if (c.noAnswer) sim.InjectFault(sim::Fault{sim::FaultKind::kDrop, 0}, 2);
        for (const char* entry : c.entries) {
            edit->setText(QString::fromUtf8(entry));
            Click(dialog, "ok");
            // A closed dialog takes no further entries.
            if (Finished(dialog)) break;
        }
        closedByOk = Finished(dialog) && dialog.result() == QDialog::Accepted;
        // Read before the cancel below, while the dialog still shows what the last OK left.
        editAfter = edit->text();
        // Left open: the user gives up with 取消.
        if (!Finished(dialog)) Click(dialog, "cancel");
    });
    int level = QueryAccess(link);
    EXPECT_EQ(ui.Dialogs(), QStringList{QStringLiteral("控制器密码")});
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(link.AccessLevel, c.level);
    EXPECT_EQ(closedByOk, c.closedByOk);
    EXPECT_EQ(LoginsSent(), c.loginsSent);
    EXPECT_EQ(ui.Messages(), c.messages);
    if (!c.closedByOk && c.editAfter) {
        EXPECT_EQ(editAfter, QString::fromUtf8(c.editAfter));
    }
    // However the dialog ended, the port must not stay marked busy, or later exchanges would find
    // it taken.
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
}

const QStringList kNone;
const QStringList kCommFailed{QStringLiteral("通讯失败,请刷新!")};

// 66770 is 65536 + 1234, so its low 16 bits equal the password and the login succeeds. "0999" is
// read as a number and shown again as 999, without the zero. The undecodable entries, and
// 99999999999, which does not fit 32 bits, cause no request and no message, and the last text
// stays in the edit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Login,
    ::testing::Values(
        LoginCase{"Right", {"1234"}, false, 3, true, 1, kNone, nullptr},
        LoginCase{"OnlyTheLow16BitsCount", {"66770"}, false, 3, true, 1, kNone, nullptr},
        LoginCase{"WrongStaysOpenShowingTheNumberRead", {"0999"}, false, 0, false, 1, kNone, "999"},
        LoginCase{"WrongThenRight", {"999", "1234"}, false, 3, true, 2, kNone, nullptr},
        LoginCase{"Cancel", {}, false, 0, false, 0, kNone, nullptr},
        LoginCase{"NotADecimalNumberIsNotSent",
                  {"12a4", " ", "99999999999"},
                  false,
                  0,
                  false,
                  0,
                  kNone,
                  "99999999999"},
        LoginCase{"NoAnswerShowsTheMessageAndStaysOpen",
                  {"1234"},
                  true,
                  0,
                  false,
                  2,
                  kCommFailed,
                  "1234"}),
    [](const ::testing::TestParamInfo<LoginCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zevido::test
