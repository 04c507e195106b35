/*
 * Turns a serial group problem into a sentence naming the user and the group, and wraps that
 * sentence in a label for a dialog. The label is made in either case and merely hidden when there
 * is nothing to tell, so the caller can lay it out without a test.
 */
#include "dialogs/serial_group_notice.h"

#include <QCoreApplication>
#include <QLabel>

#include "ui/look.h"
#include "ui/wrap_label.h"

namespace zevido {

QString SerialGroupNoticeText(const SerialGroupProblem& problem) {
    const QString user = QString::fromStdString(problem.user);
    const QString group = QString::fromStdString(problem.group);
    // Any other kind falls through to the text with the usermod command.
    if (problem.kind == SerialGroupProblem::Kind::NotInThisSession) {
        return QCoreApplication::translate(
                   "zevido::SerialGroupNotice",
                   "用户 %1 已加入串口设备所属的 %2 组，但本次登录还没有生效：请注销后重新登录。")
            .arg(user, group);
    }
    // Both names go in with one arg call, which fills every %1 and %2 in a single pass.
    return QCoreApplication::translate("zevido::SerialGroupNotice",
                                       "用户 %1 不在串口设备所属的 %2 组中，打不开串口。"
                                       "请在终端运行 sudo usermod -aG %2 %1 ，然后注销并重新登录。")
        .arg(user, group);
}

QLabel* MakeSerialGroupNotice(QWidget* parent, const std::optional<SerialGroupProblem>& problem) {
    auto* label = new CWrapLabel(DluX(200), parent);
    label->setObjectName(QStringLiteral("serialGroupNotice"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the command can be copied
    if (problem) {
        label->setText(SerialGroupNoticeText(*problem));
    } else {
        label->hide();
    }
    return label;
}

}  // namespace zevido
