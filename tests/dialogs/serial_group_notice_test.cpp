// The settings dialog's line about the serial devices' group.

#include "dialogs/serial_group_notice.h"

#include <QLabel>

#include "dialogs/com_set_dlg.h"
#include "link/serial_group_check.h"
#include "tests/app/shell_fixture.h"

namespace zevido::test {
namespace {

TEST(SerialGroupNotice, NamesTheUserTheGroupAndTheCommand) {
    const SerialGroupProblem outside{SerialGroupProblem::Kind::NotMember, "tester", "dialout"};
    QWidget parent;
    const QLabel* label = MakeSerialGroupNotice(&parent, outside);
    EXPECT_FALSE(label->isHidden());
    EXPECT_TRUE(label->text().contains(QStringLiteral("sudo usermod -aG dialout tester")))
        << label->text().toStdString();
    EXPECT_TRUE(label->text().contains(QStringLiteral("重新登录")));

    const SerialGroupProblem added{SerialGroupProblem::Kind::NotInThisSession, "tester",
                                   "dialout"};
    const QString relogin = SerialGroupNoticeText(added);
    EXPECT_FALSE(relogin.contains(QStringLiteral("usermod")));
    EXPECT_TRUE(relogin.contains(QStringLiteral("dialout")));
    EXPECT_TRUE(relogin.contains(QStringLiteral("重新登录")));

    EXPECT_TRUE(MakeSerialGroupNotice(&parent, std::nullopt)->isHidden());
}

using SettingsDialogGroup = ShellOnSim;

// Root in CI, an ordinary user on a desk: the line is there exactly when the
// check finds the user outside the group.
TEST_F(SettingsDialogGroup, TheDialogShowsTheCheckOfThisUser) {
    CComSetDlg dialog(link, ui);
    const QLabel* notice = dialog.findChild<QLabel*>(QStringLiteral("serialGroupNotice"));
    ASSERT_NE(notice, nullptr);
    const std::optional<SerialGroupProblem> problem = FindSerialGroupProblem();
    EXPECT_EQ(notice->isHidden(), !problem.has_value());
    if (problem) {
        EXPECT_EQ(notice->text(), SerialGroupNoticeText(*problem));
    }
}

}  // namespace
}  // namespace zevido::test
