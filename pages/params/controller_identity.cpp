#include "pages/params/controller_identity.h"

#include <QStringDecoder>

#include "link/exchange.h"
#include "pages/monitor/general_reply.h"

namespace zevido {

namespace {
// One try each: the identity labels a history entry, and a controller that
// does not say who it is must not slow a read down.
constexpr ExchangeTiming kProgramNameRead{50, 25, 1};
constexpr ExchangeTiming kElevatorIdRead{50, 19, 1};

QString Field(Link& link, const Request& request, const ExchangeTiming& timing,
              GeneralField field) {
    if (!Exchange(link, request, timing)) return {};
    const std::optional<GeneralUpdate> update =
        DecodeGeneralReply(link.RxFrame.Buffer(), link.BoardType);
    if (!update || update->field != field) return {};
    QStringDecoder decoder("GBK");
    return QString(decoder.decode(QByteArray::fromStdString(update->text))).trimmed();
}
}  // namespace

ControllerIdentity ReadControllerIdentity(Link& link) {
    ControllerIdentity identity;
    identity.programName =
        Field(link, Request::Plain('A', 'B'), kProgramNameRead, GeneralField::ProgramName);
    identity.elevatorId =
        Field(link, Request::Plain('A', '2'), kElevatorIdRead, GeneralField::ElevatorId);
    return identity;
}

}  // namespace zevido
