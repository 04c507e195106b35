// The parameter table: values as the controller reported them, and the
// listeners that keep every list of a set in step.

#include "core/params/param_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace zevido {
namespace {

ParamValue Reported(unsigned number, const char* digits, uint16_t value) {
    return ParamValue{number, digits, value};
}

TEST(ParamTable, KeepsTheLatestReportOfEachParameterAndTellsEveryListener) {
    ParamTable table(ParamSet::C);
    std::vector<int> first, second;
    table.Listen([&](int n) { first.push_back(n); });
    const int id = table.Listen([&](int n) { second.push_back(n); });
    EXPECT_EQ(table.Find(12), nullptr);
    table.Put(Reported(12, "0302", 515));
    table.Put(Reported(7, "0100", 1));
    table.Forget(id);
    table.Put(Reported(12, "0400", 4));
    ASSERT_NE(table.Find(12), nullptr);
    EXPECT_EQ(table.Find(12)->value, 4);
    EXPECT_EQ(table.Find(12)->valueText, "0400");
    EXPECT_EQ(table.Size(), 2u);
    EXPECT_EQ(first, (std::vector<int>{12, 7, 12}));
    EXPECT_EQ(second, (std::vector<int>{12, 7}));
}

// A list that goes away while it is told (its page closed by the change)
// ends its own listening; the others are still told.
TEST(ParamTable, AListenerMayForgetItselfOrAnotherWhileItIsTold) {
    ParamTable table(ParamSet::Door);
    int later = -1, told = 0;
    const int first = table.Listen([&](int) {
        table.Forget(later);
        ++told;
    });
    later = table.Listen([&](int) { told += 100; });
    table.Put(Reported(3, "0A00", 10));
    EXPECT_EQ(told, 1);
    table.Forget(first);
    table.Put(Reported(3, "0B00", 11));
    EXPECT_EQ(told, 1);
}

TEST(ParamTables, OneTablePerSetForAsLongAsTheLinkLives) {
    ParamTables tables;
    const std::shared_ptr<ParamTable> c = tables.Of(ParamSet::C);
    c->Put(Reported(1, "0500", 5));
    EXPECT_EQ(tables.Of(ParamSet::C), c);
    EXPECT_EQ(tables.Of(ParamSet::C)->Find(1)->value, 5);
    EXPECT_NE(tables.Of(ParamSet::Door), c);
    EXPECT_EQ(tables.Of(ParamSet::Door)->Find(1), nullptr);
    EXPECT_EQ(tables.Of(ParamSet::Door)->Set(), ParamSet::Door);
}

}  // namespace
}  // namespace zevido
