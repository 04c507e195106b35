#pragma once
// Whether the user can open the serial devices through the group that owns
// them. On Debian they belong to the group dialout, and a user outside it
// gets "permission denied" for every port; the settings dialog says so, with
// the command that fixes it, before it tries a single port.

#include <optional>
#include <string>
#include <vector>

namespace zevido {

// What the system says about the user and the serial devices.
struct SerialGroupFacts {
    bool superUser = false;
    std::string user;
    std::vector<unsigned> sessionGroups;   // the groups this login carries
    std::vector<unsigned> databaseGroups;  // the user's groups in the group database
    // The group that owns the serial devices (and can read and write them),
    // when there is one.
    std::optional<unsigned> deviceGroup;
    std::string deviceGroupName;
    bool devicesOpenToAll = false;  // every user may read and write them
};

struct SerialGroupProblem {
    enum class Kind {
        NotMember,         // the user is not in the group: add, then log in again
        NotInThisSession,  // added, but this login predates it: log in again
    };
    Kind kind;
    std::string user;
    std::string group;
};

// Nothing when the user can open the devices or no group would help.
std::optional<SerialGroupProblem> JudgeSerialGroup(const SerialGroupFacts& facts);

}  // namespace zevido
