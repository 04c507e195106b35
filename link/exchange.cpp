#include "link/exchange.h"

#include <QCoreApplication>

#include "link/fast_line.h"
#include "link/hex_codec.h"
#include "link/link_pause.h"
#include "link/link_replies.h"
#include "link/reply_data.h"

namespace zevido {

namespace {
const char kCommFailed[] = QT_TRANSLATE_NOOP("zevido::Exchange", "通讯失败,请刷新!");

constexpr ReplyWait kVersionQuery{50, 30};
constexpr ExchangeTiming kAccessQuery{50, 10, 2};
constexpr ExchangeTiming kLoginExchange{50, 11, 2};

void ShowMessage(Link& link, const char* text) {
    if (!link.Ui()) return;
    GateScope gate(link.Frames);
    link.Ui()->ShowMessage(QCoreApplication::translate("zevido::Exchange", text));
}

void WriteTxFrame(Link& link) {
    link.Port.WriteFrame(link.TxFrame.Buffer(), link.TxFrame.Length());
}
}  // namespace

size_t WriteAndRead(Link& link, const Request& request, const ReplyWait& wait) {
    BusyScope busy(link);
    BuildRequest(link.TxFrame, request);
    WriteTxFrame(link);
    if (link.FastLine && !wait.keepsSettle) {
        return link.Port.ReadReplyEarly(link.RxFrame.Buffer(), wait.count, wait.settleMs,
                                        FastLineGuardUs(link.Port.Baud()));
    }
    WaitWithoutInput(wait.settleMs);
    return link.Port.ReadReply(link.RxFrame.Buffer(), wait.count);
}

bool Exchange(Link& link, const Request& request, const ExchangeTiming& timing) {
    BusyScope busy(link);
    for (int i = 0; i < timing.tries; ++i) {
        size_t read = WriteAndRead(link, request, timing.Wait());
        if (read > 0 && link.RxFrame.CheckFrame() && link.RxFrame.ClassChar() == request.cls &&
            link.RxFrame.CommandChar() == request.cmd)
            return true;
    }
    return false;
}

bool PostRequest(Link& link, const Request& request) {
    if (link.Port.CommBusy.load() != 0 || !link.Port.IsPortOpen()) return false;
    BuildRequest(link.TxFrame, request);
    WriteTxFrame(link);
    return true;
}

int QueryBoardType(Link& link) {
    RefreshBoardType(link);
    return link.BoardType;
}

bool RefreshBoardType(Link& link) {
    WriteAndRead(link, Request::Plain('A', 'B'), kVersionQuery);
    const CFrameBuffer& reply = link.RxFrame;
    if (!reply.CheckFrame() || reply.ClassChar() != 'A' || reply.CommandChar() != 'B')
        return false;
    std::string version = VersionText(reply);
    if (version.empty()) return false;
    link.BoardType = BoardTypeFromVersion(version);
    return true;
}

int QueryAccess(Link& link) {
    if (!Exchange(link, Request::Plain('A', 'X'), kAccessQuery)) {
        link.AccessLevel = 0;
        ShowMessage(link, kCommFailed);
        return 0;
    }
    std::optional<ReplyData> data = ReplyData::Of(link.RxFrame.Buffer(), 'A', 'X');
    std::optional<char> level = data ? data->CharAt(5) : std::nullopt;
    if (level == '0') {
        link.AccessLevel = 0;
        if (link.Ui()) {
            GateScope gate(link.Frames);
            link.Ui()->RunLogin();
        }
        return link.AccessLevel;
    }
    // A reply without a data character grants nothing.
    link.AccessLevel = level ? static_cast<int>(HexToNibble(&*level)) : 0;
    return link.AccessLevel;
}

LoginResult Login(Link& link, unsigned long password) {
    const Request request = Request::WithText('C', '1', PasswordDigits(password));
    if (!Exchange(link, request, kLoginExchange)) return LoginResult::NoAnswer;
    int level = LoginGrantedLevel(link.RxFrame);
    if (level < 0) return LoginResult::Refused;
    link.AccessLevel = level;
    return LoginResult::Accepted;
}

}  // namespace zevido
