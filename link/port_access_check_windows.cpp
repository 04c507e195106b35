#include "link/port_access_check.h"

namespace zevido {

// Windows refuses a COM port another program holds with "access denied"; it
// tells nothing of who holds it.
PortAccessFacts GatherPortAccessFacts(const QString& device) {
    PortAccessFacts facts;
    facts.device = device.toStdString();
    facts.reason = PortAccessFacts::Reason::Busy;
    return facts;
}

}  // namespace zevido
