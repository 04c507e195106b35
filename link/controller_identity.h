#pragma once
// Who the controller is, as far as it says: its program name ('A','B', which
// also gives the board type) and elevator ID ('A','2'), two quick exchanges.
// A field is empty when the controller does not answer it (the door machine
// answers neither). After a reconnect the window compares what answers now
// with what answered before, so that another controller on the same device
// is said plainly instead of passing for the old one.

#include <QString>
#include <QStringList>
#include <optional>

#include "link/link_context.h"

namespace zevido {

struct ControllerIdentity {
    QString programName;
    QString elevatorId;
    std::optional<int> boardType;  // from the program name, when it came

    bool Known() const { return !programName.isEmpty(); }
};

ControllerIdentity ReadControllerIdentity(Link& link);

// What differs between two identities, one text a field ("程序名称 B（原为
// A）"), in the order program name, board type, elevator ID; a field one of
// them lacks is not compared. Empty: the same controller, as far as both say.
QStringList IdentityDifferences(const ControllerIdentity& before, const ControllerIdentity& now);

}  // namespace zevido
