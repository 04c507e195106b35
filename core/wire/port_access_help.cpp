/*
 * Turns the facts about a port that failed to open into one Chinese sentence for the user. The
 * switch on the reason returns directly for a permission problem and for a busy port. `Other`
 * leaves the switch and gets the plain "cannot open" text at the end.
 */
#include "core/wire/port_access_help.h"

namespace zevido {

std::string PortAccessHelp(const PortAccessFacts& facts) {
    const std::string& device = facts.device;
    switch (facts.reason) {
        case PortAccessFacts::Reason::Permission: {
            const std::string group = facts.group.empty() ? "dialout" : facts.group;
            // With no known user the text keeps `$USER` literally, so the shell fills in the name
            // when the command is pasted.
            const std::string user = facts.user.empty() ? "$USER" : facts.user;
            return "没有权限打开 " + device + "：请把用户 " + user + " 加入 " + group +
                   " 组（sudo usermod -aG " + group + " " + user + "），然后重新登录";
        }
        case PortAccessFacts::Reason::Busy: {
            std::string text = "串口 " + device + " 已被其他程序占用";
            if (!facts.holders.empty()) {
                text += "（";
                for (size_t i = 0; i < facts.holders.size(); ++i) {
                    if (i > 0) text += "，";
                    const PortHolder& holder = facts.holders[i];
                    text += "进程 " + std::to_string(holder.pid);
                    if (!holder.name.empty()) text += " " + holder.name;
                }
                text += "）";
            }
            bool modemManager = false;
            for (const PortHolder& holder : facts.holders)
                modemManager = modemManager || holder.name == "ModemManager";
            // Either sign is enough: a modem class device gets the hint even when `holders` is
            // empty.
            if (facts.modemLike || modemManager)
                text +=
                    "；ModemManager 会探测新插入的调制解调器类 USB 设备，请稍候再试，或停止它"
                    "（sudo systemctl stop ModemManager）";
            return text;
        }
        case PortAccessFacts::Reason::Other:
            break;
    }
    return "串口 " + device + " 无法打开";
}

}  // namespace zevido
