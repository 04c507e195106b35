#pragma once
// A raw TCP line (tcp://) runs at whatever baud its server was set to, taken
// to be the elevator baud of the settings: the program cannot change it. The
// door machine, at a baud of its own, does not hear such a line, and the
// elevator controller answers its requests in its place: the door machine
// page and zevido-cli --door say so and ask nothing.

#include <QString>

#include "core/wire/link_settings.h"

namespace zevido {

class Link;

// The text that says so, when the line is open, fixed at the far end and
// asked for another baud than the elevator's; empty otherwise.
QString FixedLineBaudNotice(const Link& link, const LinkSettings& settings);

}  // namespace zevido
