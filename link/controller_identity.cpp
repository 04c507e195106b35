/*
 * Asks the controller for its program name and elevator ID over the link, and turns two such
 * results into readable differences. The reads run one after the other, and one that fails leaves
 * its fields empty, so a partial identity is a normal result. The comparison works on the stored
 * values alone and needs no link.
 */
#include "link/controller_identity.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "core/monitor/general_reply.h"
#include "core/wire/link_replies.h"
#include "link/exchange.h"

namespace zevido {

namespace {
// One try each: the identity labels a history entry, and a controller that
// does not say who it is must not slow a read down.
constexpr ExchangeTiming kIdentityRead{50, 1};

QString FromWire(const std::string& bytes) {
    QStringDecoder decoder("GBK");
    return QString(decoder.decode(QByteArray::fromStdString(bytes))).trimmed();
}

// Looks up at run time the literals marked with QT_TRANSLATE_NOOP below; the context string must
// match theirs.
QString Tr(const char* text) {
    return QCoreApplication::translate("zevido::ControllerIdentity", text);
}
}  // namespace

ControllerIdentity ReadControllerIdentity(Link& link) {
    ControllerIdentity identity;
    // Both replies are decoded with the board type the link already holds; the one derived from
    // the version goes into the identity only.
    const int boardType = link.BoardType;
    // The version reply names the program and, by it, the board type.
    struct Version {
        QString name;
        int boardType;
    };
    const std::optional<Version> version = ExchangeDecoded(
        link, Request::Plain('A', 'B'), kIdentityRead,
        [boardType](const VerifiedReply& reply) -> std::optional<Version> {
            const std::optional<GeneralUpdate> name =
                DecodeGeneralField(reply, boardType, GeneralField::ProgramName);
            if (!name) return std::nullopt;
            return Version{FromWire(name->text), BoardTypeFromVersion(VersionText(reply))};
        });
    if (version) {
        identity.programName = version->name;
        identity.boardType = version->boardType;
    }
    // Asked even when the version got no answer.
    const std::optional<GeneralUpdate> id = ExchangeDecoded(
        link, Request::Plain('A', '2'), kIdentityRead, [boardType](const VerifiedReply& reply) {
            return DecodeGeneralField(reply, boardType, GeneralField::ElevatorId);
        });
    if (id) identity.elevatorId = FromWire(id->text);
    return identity;
}

QStringList IdentityDifferences(const ControllerIdentity& before, const ControllerIdentity& now) {
    QStringList differences;
    const auto compare = [&differences](const char* what, const QString& was, const QString& is) {
        if (was.isEmpty() || is.isEmpty() || was == is) return;
        // One arg call fills all three places in a single pass, so a "%3" inside a program name
        // stays plain text.
        differences << QCoreApplication::translate("zevido::ControllerIdentity", "%1 %2（原为 %3）")
                           .arg(Tr(what), is, was);
    };
    compare(QT_TRANSLATE_NOOP("zevido::ControllerIdentity", "程序名称"), before.programName,
            now.programName);
    // Types 1 before and 2 now give "主板类型 2（原为 1）"; a type of 0 still counts as known.
    if (before.boardType && now.boardType) {
        compare(QT_TRANSLATE_NOOP("zevido::ControllerIdentity", "主板类型"),
                QString::number(*before.boardType), QString::number(*now.boardType));
    }
    compare(QT_TRANSLATE_NOOP("zevido::ControllerIdentity", "电梯ID"), before.elevatorId,
            now.elevatorId);
    return differences;
}

}  // namespace zevido
