// What counts as another controller after a reconnect: each field both sides
// know, compared; a field one side lacks says nothing.

#include "link/controller_identity.h"

#include <gtest/gtest.h>

namespace zevido {
namespace {

// Takes the board before the ID, while the struct holds it last. An empty ID or a nullopt board
// stands for "not known"; board 0 is a known value.
ControllerIdentity Identity(const char* name, std::optional<int> board, const char* id) {
    return ControllerIdentity{QString::fromUtf8(name), QString::fromUtf8(id), board};
}

// The expected list is compared in order: program name, board type, elevator ID. Each entry gives
// the new value first and the old one in brackets. With the ID empty on either side, or the board
// nullopt, the list stays empty even though the other side has a value.
TEST(ControllerIdentity, DifferencesNameEachFieldBothSidesKnow) {
    struct Case {
        const char* name;
        ControllerIdentity before, now;
        QStringList expected;
    };
    const Case cases[] = {
        {"same", Identity("N32-MB V3.02", 1, "A1"), Identity("N32-MB V3.02", 1, "A1"), {}},
        {"program and board",
         Identity("N32-MB V3.02", 1, "A1"),
         Identity("NICE-L V1.10", 0, "A1"),
         {QStringLiteral("程序名称 NICE-L V1.10（原为 N32-MB V3.02）"),
          QStringLiteral("主板类型 0（原为 1）")}},
        {"elevator ID only",
         Identity("P", 2, "楼1"),
         Identity("P", 2, "楼2"),
         {QStringLiteral("电梯ID 楼2（原为 楼1）")}},
        {"ID unknown before", Identity("P", 2, ""), Identity("P", 2, "楼2"), {}},
        {"ID unknown now", Identity("P", 2, "楼1"), Identity("P", 2, ""), {}},
        {"board type unknown", Identity("P", std::nullopt, "x"), Identity("P", 3, "x"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdentityDifferences(c.before, c.now), c.expected) << c.name;
}

// The name alone decides: a board and an ID without it are not enough, and it is enough without
// them.
TEST(ControllerIdentity, KnownByItsProgramName) {
    EXPECT_FALSE(Identity("", 1, "A1").Known());
    EXPECT_TRUE(Identity("P", std::nullopt, "").Known());
}

}  // namespace
}  // namespace zevido
