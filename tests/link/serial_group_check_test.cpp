// The facts of the serial group check come from this process and system.

#include "link/serial_group_check.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>

namespace zevido {
namespace {

bool Has(const std::vector<unsigned>& groups, gid_t group) {
    return std::find(groups.begin(), groups.end(), static_cast<unsigned>(group)) != groups.end();
}

TEST(SerialGroupCheck, FactsAreThoseOfThisProcess) {
    const SerialGroupFacts facts = GatherSerialGroupFacts();
    EXPECT_EQ(facts.superUser, geteuid() == 0);
    EXPECT_TRUE(Has(facts.sessionGroups, getegid()));
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(facts.user, user->pw_name);
    EXPECT_TRUE(Has(facts.databaseGroups, user->pw_gid));
    if (facts.deviceGroup) {
        const group* owner = getgrgid(static_cast<gid_t>(*facts.deviceGroup));
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(facts.deviceGroupName, owner->gr_name);
    }
    // The verdict is the judge's on these facts: a user in dialout, or root,
    // is never told.
    const std::optional<SerialGroupProblem> problem = FindSerialGroupProblem();
    EXPECT_EQ(problem.has_value(), JudgeSerialGroup(facts).has_value());
    if (geteuid() == 0) {
        EXPECT_FALSE(problem.has_value());
    }
}

}  // namespace
}  // namespace zevido
