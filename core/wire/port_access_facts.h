#pragma once
// What the system tells of a serial device that exists but does not open: no
// permission (the group that gives it), or held by another program (which
// one, when the system can tell). The link words it for the user
// (link/port_access_text.h).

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

}  // namespace zevido
