#include "link/controller_identity.h"

#include <QStringDecoder>

#include "link/exchange.h"
#include "core/monitor/general_reply.h"

namespace zevido {

namespace {
// One try each: the identity labels a history entry, and a controller that
// does not say who it is must not slow a read down.
constexpr ExchangeTiming kIdentityRead{50, 1};

QString Field(Link& link, const Request& request, GeneralField field) {
    const int boardType = link.BoardType;
    const std::optional<GeneralUpdate> update =
        ExchangeDecoded(link, request, kIdentityRead, [boardType, field](const VerifiedReply& reply) {
            return DecodeGeneralField(reply, boardType, field);
        });
    if (!update) return {};
    QStringDecoder decoder("GBK");
    return QString(decoder.decode(QByteArray::fromStdString(update->text))).trimmed();
}
}  // namespace

ControllerIdentity ReadControllerIdentity(Link& link) {
    ControllerIdentity identity;
    identity.programName =
        Field(link, Request::Plain('A', 'B'), GeneralField::ProgramName);
    identity.elevatorId =
        Field(link, Request::Plain('A', '2'), GeneralField::ElevatorId);
    return identity;
}

}  // namespace zevido
