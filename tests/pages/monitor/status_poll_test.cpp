/*
 * Checks that a poll index starting at 0 cycles through '3', '8', '0', so seven polls leave it at
 * 1.
 */
#include "core/monitor/status_poll.h"

#include <gtest/gtest.h>

#include <string>

namespace zevido {
namespace {

TEST(StatusPoll, CallsSpeedStatusFromAFreshStart) {
    int pollIndex = 0;
    std::string order;
    for (int i = 0; i < 7; ++i) order += NextStatusPoll(&pollIndex);
    EXPECT_EQ(order, "3803803");
    EXPECT_EQ(pollIndex, 1);
}

}  // namespace
}  // namespace zevido
