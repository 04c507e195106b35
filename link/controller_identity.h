#pragma once
// Who the controller is, as far as it says: its program name ('A','B') and
// elevator ID ('A','2'), two quick exchanges. Either is empty when the
// controller does not answer it (the door machine answers neither).

#include <QString>

#include "link/link_context.h"

namespace zevido {

struct ControllerIdentity {
    QString programName;
    QString elevatorId;
};

ControllerIdentity ReadControllerIdentity(Link& link);

}  // namespace zevido
