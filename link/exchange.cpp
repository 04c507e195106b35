#include "link/exchange.h"

#include <QThread>

#include "link/hex_codec.h"
#include "link/link_replies.h"

namespace zevido {

namespace {
constexpr uint8_t kAddress = 255;
const char kCommFailed[] = "通讯失败,请刷新!";

void ShowMessage(Link& link, const char* text) {
    if (!link.Ui()) return;
    GateScope gate(link.Frames);
    link.Ui()->ShowMessage(QString::fromUtf8(text));
}
}  // namespace

size_t WriteAndRead(Link& link, int settleMs, size_t count) {
    BusyScope busy(link);
    link.Port.WriteFrame(link.TxFrame.Buffer(), link.TxFrame.Length());
    if (settleMs > 0) QThread::msleep(static_cast<unsigned long>(settleMs));
    return link.Port.ReadReply(link.RxFrame.Buffer(), count);
}

bool Exchange(Link& link, int settleMs, size_t count, int tries, char cls, char cmd) {
    BusyScope busy(link);
    for (int i = 0; i < tries; ++i) {
        size_t read = WriteAndRead(link, settleMs, count);
        if (read > 0 && link.RxFrame.CheckFrame() && link.RxFrame.ClassChar() == cls &&
            link.RxFrame.CommandChar() == cmd)
            return true;
    }
    return false;
}

int QueryBoardType(Link& link) {
    link.TxFrame.FrameCmd(kAddress, 'A', 'B');
    WriteAndRead(link, 50, 30);
    const CFrameBuffer& reply = link.RxFrame;
    if (!reply.CheckFrame() || reply.ClassChar() != 'A' || reply.CommandChar() != 'B')
        return link.BoardType;
    std::string version = VersionText(reply);
    if (version.empty()) return link.BoardType;
    link.BoardType = BoardTypeFromVersion(version);
    return link.BoardType;
}

int QueryAccess(Link& link) {
    link.TxFrame.FrameCmd(kAddress, 'A', 'X');
    if (!Exchange(link, 50, 10, 2, 'A', 'X')) {
        link.AccessLevel = 0;
        ShowMessage(link, kCommFailed);
        return 0;
    }
    if (link.RxFrame.Buffer()[5] == '0') {
        link.AccessLevel = 0;
        if (link.Ui()) {
            GateScope gate(link.Frames);
            link.Ui()->RunLogin();
        }
        return link.AccessLevel;
    }
    // A reply without a data character grants nothing.
    bool hasData = link.RxFrame.Length() > 8;
    link.AccessLevel = hasData ? static_cast<int>(HexToNibble(link.RxFrame.Buffer() + 5)) : 0;
    return link.AccessLevel;
}

LoginResult Login(Link& link, unsigned long password) {
    const std::string digits = PasswordDigits(password);
    link.TxFrame.FrameCmdText(kAddress, 'C', '1', digits.c_str());
    if (!Exchange(link, 50, 11, 2, 'C', '1')) return LoginResult::NoAnswer;
    int level = LoginGrantedLevel(link.RxFrame);
    if (level < 0) return LoginResult::Refused;
    link.AccessLevel = level;
    return LoginResult::Accepted;
}

}  // namespace zevido
