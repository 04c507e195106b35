#pragma once
// What the system can tell about a serial device that refused to open (one
// file per platform).

#include <QString>

#include "core/wire/port_access_facts.h"

namespace zevido {

// `device` exists and the open was refused for permission or because it is
// in use; which of the two it is, and the rest the system knows.
PortAccessFacts GatherPortAccessFacts(const QString& device);

}  // namespace zevido
