/*
 * Compares the group that owns the serial devices with the user's groups, by number. The names in
 * the facts are just copied into the result for display.
 */
#include "core/wire/serial_group.h"

#include <algorithm>

namespace zevido {

namespace {
bool Contains(const std::vector<unsigned>& groups, unsigned group) {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}
}  // namespace

std::optional<SerialGroupProblem> JudgeSerialGroup(const SerialGroupFacts& facts) {
    // This test also guards the dereference of `deviceGroup` below.
    if (facts.superUser || facts.devicesOpenToAll || !facts.deviceGroup) return std::nullopt;
    const unsigned group = *facts.deviceGroup;
    // The session is asked before the database because access depends on the groups the running
    // login carries.
    if (Contains(facts.sessionGroups, group)) return std::nullopt;
    const SerialGroupProblem::Kind kind = Contains(facts.databaseGroups, group)
                                              ? SerialGroupProblem::Kind::NotInThisSession
                                              : SerialGroupProblem::Kind::NotMember;
    return SerialGroupProblem{kind, facts.user, facts.deviceGroupName};
}

}  // namespace zevido
