/*
 * Words the collected facts as a message the user can act on. The reason picks the text: missing
 * permission gives the command that adds the user to the group, a busy port names its holders, and
 * the rest gets a general line. The system is not asked again here, so the message says no more
 * than the facts hold.
 */
#include "link/port_access_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace zevido {

namespace {
// lupdate cannot see literals passed through a function, so the callers mark them with
// QT_TRANSLATE_NOOP. The context there must equal the one here, or no translation is found.
QString Tr(const char* text) {
    return QCoreApplication::translate("zevido::PortAccess", text);
}

QString Busy(const PortAccessFacts& facts) {
    const QString device = QString::fromStdString(facts.device);
    QStringList holders;
    bool modemManager = false;
    for (const PortHolder& holder : facts.holders) {
        // A process whose name could not be read is listed by its number alone.
        holders << (holder.name.empty()
                        ? Tr(QT_TRANSLATE_NOOP("zevido::PortAccess", "进程 %1")).arg(holder.pid)
                        : Tr(QT_TRANSLATE_NOOP("zevido::PortAccess", "进程 %1 %2"))
                              .arg(holder.pid)
                              .arg(QString::fromStdString(holder.name)));
        modemManager = modemManager || holder.name == "ModemManager";
    }
    // The two-string arg fills both places in one pass, so a "%1" inside a process name is not
    // taken for a place marker.
    QString text =
        holders.isEmpty()
            ? Tr(QT_TRANSLATE_NOOP("zevido::PortAccess", "串口 %1 已被其他程序占用")).arg(device)
            : Tr(QT_TRANSLATE_NOOP("zevido::PortAccess", "串口 %1 已被其他程序占用（%2）"))
                  .arg(device, holders.join(Tr(QT_TRANSLATE_NOOP("zevido::PortAccess", "，"))));
    // Either sign is enough: a modem-like device gets the hint even when no holder could be
    // listed.
    if (facts.modemLike || modemManager)
        text += Tr(QT_TRANSLATE_NOOP("zevido::PortAccess",
                                     "；ModemManager 会探测新插入的调制解调器类 USB 设备，请稍候"
                                     "再试，或停止它（sudo systemctl stop ModemManager）"));
    return text;
}
}  // namespace

QString PortAccessText(const PortAccessFacts& facts) {
    const QString device = QString::fromStdString(facts.device);
    switch (facts.reason) {
        case PortAccessFacts::Reason::Permission: {
            // The command must stay usable when the facts are empty: the shell expands $USER, and
            // dialout is the usual serial group on Debian-like systems.
            const QString group =
                QString::fromStdString(facts.group.empty() ? "dialout" : facts.group);
            const QString user = QString::fromStdString(facts.user.empty() ? "$USER" : facts.user);
            return Tr(QT_TRANSLATE_NOOP("zevido::PortAccess",
                                        "没有权限打开 %1：请把用户 %2 加入 %3 组（sudo usermod "
                                        "-aG %3 %2），然后重新登录"))
                .arg(device, user, group);
        }
        case PortAccessFacts::Reason::Busy:
            return Busy(facts);
        case PortAccessFacts::Reason::Other:
            break;
    }
    return Tr(QT_TRANSLATE_NOOP("zevido::PortAccess", "串口 %1 无法打开")).arg(device);
}

}  // namespace zevido
