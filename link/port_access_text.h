#pragma once
// Why a serial device that exists does not open, in words a user can act on,
// in the language shown: no permission (the group that gives it, and the
// command that joins it), or held by another program (which one, when the
// system can tell, and for a modem-like USB device the ModemManager hint: it
// probes such devices as soon as they appear).

#include <QString>

#include "core/wire/port_access_facts.h"

namespace zevido {

// The text for the settings dialog and the command-line tool.
QString PortAccessText(const PortAccessFacts& facts);

}  // namespace zevido
