// Whether the settings dialog is to say that the user is outside the serial
// devices' group.

#include "core/wire/serial_group.h"

#include <gtest/gtest.h>

namespace zevido {
namespace {

using Kind = SerialGroupProblem::Kind;

// Baseline for the table below: group 20 owns the devices, and neither the session's groups nor
// the database's contain 20. Unchanged it must be judged NotMember, so a case edits only the fact
// it is about.
SerialGroupFacts Outsider() {
    SerialGroupFacts facts;
    facts.user = "tester";
    facts.sessionGroups = {1001, 24};
    facts.databaseGroups = {1001, 24};
    facts.deviceGroup = 20;
    facts.deviceGroupName = "dialout";
    return facts;
}

TEST(SerialGroup, OnlyAUserOutsideTheOwningGroupIsTold) {
    struct Case {
        const char* what;
        void (*change)(SerialGroupFacts&);
        std::optional<Kind> expected;
    };
    // The session's groups decide: 20 there means no problem even when the database lacks it,
    // while 20 in the database alone gives NotInThisSession.
    const Case cases[] = {
        {"outside the group", [](SerialGroupFacts&) {}, Kind::NotMember},
        {"added, this login predates it",
         [](SerialGroupFacts& f) { f.databaseGroups.push_back(20); }, Kind::NotInThisSession},
        {"in the group", [](SerialGroupFacts& f) { f.sessionGroups.push_back(20); }, std::nullopt},
        {"in the group through this login only (newgrp)",
         [](SerialGroupFacts& f) { f.sessionGroups = {20}; }, std::nullopt},
        {"the super user", [](SerialGroupFacts& f) { f.superUser = true; }, std::nullopt},
        {"devices open to everybody", [](SerialGroupFacts& f) { f.devicesOpenToAll = true; },
         std::nullopt},
        {"no group owns the devices", [](SerialGroupFacts& f) { f.deviceGroup.reset(); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SerialGroupFacts facts = Outsider();
        c.change(facts);
        const std::optional<SerialGroupProblem> problem = JudgeSerialGroup(facts);
        // An ASSERT, because the lines below rely on it: once both sides agree, a problem found
        // means that *c.expected holds a value.
        ASSERT_EQ(problem.has_value(), c.expected.has_value()) << c.what;
        if (!problem) continue;
        EXPECT_EQ(problem->kind, *c.expected) << c.what;
        EXPECT_EQ(problem->user, "tester");
        EXPECT_EQ(problem->group, "dialout");
    }
}

}  // namespace
}  // namespace zevido
