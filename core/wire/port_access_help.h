#pragma once
// Why a serial device that exists does not open, in words a user can act on:
// no permission (the group that gives it, and the command that joins it), or
// held by another program (which one, when the system can tell, and for a
// modem-like USB device the ModemManager hint: it probes such devices as
// soon as they appear).

#include <string>
#include <vector>

namespace zevido {

struct PortHolder {
    int pid = 0;
    std::string name;  // the program's name, empty when unknown
};

struct PortAccessFacts {
    enum class Reason { Permission, Busy, Other };
    Reason reason = Reason::Other;
    std::string device;
    std::string user;   // empty when unknown
    std::string group;  // the group that gives access; empty: the usual "dialout"
    std::vector<PortHolder> holders;
    bool modemLike = false;  // a USB modem class device (ttyACM)
};

// The text for the settings dialog and the command-line tool.
std::string PortAccessHelp(const PortAccessFacts& facts);

}  // namespace zevido
