#include "link/exchange.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "core/wire/hex_codec.h"
#include "link/link_pause.h"
#include "core/wire/link_replies.h"
#include "core/wire/reply_data.h"

namespace zevido {

namespace {
const char kCommFailed[] = QT_TRANSLATE_NOOP("zevido::Exchange", "通讯失败,请刷新!");

constexpr ReplyWait kVersionQuery{50};
constexpr ExchangeTiming kAccessQuery{50, 2};
constexpr ExchangeTiming kLoginExchange{50, 2};
// A reply is read up to its ETX; a frame buffer holds no more.
constexpr size_t kReadLimit = CFrameBuffer::kCapacity - 1;
constexpr int64_t kAsyncReplyLookMs = 5;

void ShowMessage(Link& link, const char* text) {
    if (!link.Ui()) return;
    GateScope gate(link.Frames);
    link.Ui()->ShowMessage(QCoreApplication::translate("zevido::Exchange", text));
}

void WriteTxFrame(Link& link) {
    link.Port.WriteFrame(link.TxFrame.Buffer(), link.TxFrame.Length());
}

// One try: write, settle, read into `buffer`; the count of characters read.
size_t WriteAndRead(Link& link, const Request& request, const ReplyWait& wait, char* buffer) {
    BuildRequest(link.TxFrame, request);
    // The same request sent ahead is not sent again: its reply is on its
    // way, and the settle time runs from when it went out.
    const std::optional<qint64> sentMsAgo =
        link.Port.TakeAhead(link.TxFrame.Buffer(), link.TxFrame.Length());
    if (!sentMsAgo) {
        // The write discards unread input; a fault event among it is kept.
        link.Frames.HoldFaultEventsIn(link.Port.TakePending());
        WriteTxFrame(link);
    }
    // Over a network the reply needs a round trip more to come.
    const int settleMs =
        wait.settleMs + link.Port.RoundTripMs() - static_cast<int>(sentMsAgo.value_or(0));
    if (link.FastLine && !wait.keepsSettle) {
        return link.Port.ReadReplyEarly(buffer, kReadLimit, settleMs);
    }
    WaitWithoutInput(settleMs);
    return link.Port.ReadReply(buffer, kReadLimit);
}

// The recorder's reply on its way is let in first (busy, nobody posts
// meanwhile); the write's purge then keeps it for the frame path.
void WaitForAsyncReply(Link& link) {
    for (int64_t left = link.AsyncReplyDueMs - LinkClockMs(); left > 0;
         left = link.AsyncReplyDueMs - LinkClockMs()) {
        WaitWithoutInput(static_cast<int>(std::min<int64_t>(left, kAsyncReplyLookMs)));
    }
    link.AsyncReplyDueMs = 0;
}

// Frames read in place of the reply before a try gives up: a fault event
// (held for the frame path), a late reply to an earlier request (a call
// registered just before) or the tail of a frame cut when the line was
// opened is passed over and the reply read on, for as long as a reply right
// behind it takes.
constexpr int kFramesPassedOver = 2;
constexpr int kFollowingReplyMs = 200;

// The reply of one try, or none.
std::optional<VerifiedReply> TryOnce(Link& link, const Request& request, const ReplyWait& wait,
                                     bool* heard) {
    char buffer[CFrameBuffer::kCapacity];
    size_t read = WriteAndRead(link, request, wait, buffer);
    for (int passed = 0; read > 0; ++passed) {
        *heard = true;
        std::optional<VerifiedReply> reply = VerifiedReply::Of(buffer, read);
        if (reply && reply->Echoes(request.cls, request.cmd)) return reply;
        if (reply) {
            link.Frames.HoldIfFaultEvent(*reply);
        } else if (std::memchr(buffer, STX, read) != nullptr) {
            return std::nullopt;  // a spoiled reply: this try has failed
        } else {
            // The rest of a frame whose start the write's purge took: a fault
            // event sent right behind the last reply.
            link.Frames.CompleteHeldFrame(buffer, read);
        }
        if (passed == kFramesPassedOver) break;
        read = link.Port.ReadFollowingReply(buffer, kReadLimit,
                                            kFollowingReplyMs + link.Port.RoundTripMs());
    }
    return std::nullopt;
}
}  // namespace

Answer Exchange(Link& link, const Request& request, const ExchangeTiming& timing,
                const ReplyTest& test) {
    BusyScope busy(link);
    WaitForAsyncReply(link);
    Answer answer;
    for (int i = 0; i < timing.tries; ++i) {
        std::optional<VerifiedReply> reply = TryOnce(link, request, timing.Wait(), &answer.heard);
        if (reply && reply->Echoes(request.cls, request.cmd) && (!test || test(*reply))) {
            answer.reply = std::move(reply);
            return answer;
        }
    }
    return answer;
}

Answer ExchangeOnce(Link& link, const Request& request, const ReplyWait& wait,
                    const ReplyTest& test) {
    return Exchange(link, request, {wait.settleMs, 1, wait.keepsSettle}, test);
}

bool SendAhead(Link& link, const Request& request) {
    if (!link.Port.IsPortOpen()) return false;
    BuildRequest(link.TxFrame, request);
    link.Frames.HoldFaultEventsIn(link.Port.TakePending());
    return link.Port.WriteAhead(link.TxFrame.Buffer(), link.TxFrame.Length());
}

bool PostRequest(Link& link, const Request& request) {
    if (link.Port.CommBusy.load() != 0 || !link.Port.IsPortOpen()) return false;
    BuildRequest(link.TxFrame, request);
    // As for an exchange: a fault event among what the write discards is
    // kept. The recorder writes while a fault box stands open, when a second
    // event may be on its way.
    link.Frames.HoldFaultEventsIn(link.Port.TakePending());
    WriteTxFrame(link);
    link.LastPosted = {link.LastPosted.count + 1, request.cls, request.cmd, LinkClockMs()};
    return true;
}

int QueryBoardType(Link& link) {
    RefreshBoardType(link);
    return link.BoardType;
}

bool RefreshBoardType(Link& link, bool* heard) {
    const std::optional<std::string> version =
        ExchangeDecoded(link, Request::Plain('A', 'B'), {kVersionQuery.settleMs, 1},
                        [](const VerifiedReply& reply) -> std::optional<std::string> {
                            std::string text = VersionText(reply);
                            if (text.empty()) return std::nullopt;
                            return text;
                        },
                        heard);
    if (!version) return false;
    link.BoardType = BoardTypeFromVersion(*version);
    return true;
}

QString CommFailedText() {
    return QCoreApplication::translate("zevido::Exchange", kCommFailed);
}

int QueryAccess(Link& link) {
    const Answer answer = Exchange(link, Request::Plain('A', 'X'), kAccessQuery);
    if (!answer) {
        link.AccessLevel = 0;
        ShowMessage(link, kCommFailed);
        return 0;
    }
    std::optional<char> level = answer->Data().CharAt(5);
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
    const Answer answer = Exchange(link, request, kLoginExchange);
    if (!answer) return LoginResult::NoAnswer;
    int level = LoginGrantedLevel(*answer);
    if (level < 0) return LoginResult::Refused;
    link.AccessLevel = level;
    return LoginResult::Accepted;
}

}  // namespace zevido
