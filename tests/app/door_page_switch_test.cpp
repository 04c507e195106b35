// The program's own pages around the door machine page: its reads go out
// at the door baud only, and leaving it brings the line back to the
// elevator baud, where the status page polls again.

#include "pages/params/param_list.h"
#include "tests/app/shell_fixture.h"

namespace zevido::test {
namespace {

class DoorPageInTheWindow : public ShellOnSim {
protected:
    // The first status poll ('A','0') received from `from` on.
    std::optional<sim::Request> PollFrom(uint64_t from) const {
        return sim.WaitForRequest('A', '0', std::chrono::milliseconds(0), from);
    }
};

TEST_F(DoorPageInTheWindow, ReadsAtTheDoorBaudAndLeavingItBringsTheStatusPageBack) {
    pages = nullptr;  // the program's own
    StoreSettings();
    Window().Initialise();
    ASSERT_TRUE(PumpUntil([&] { return PollFrom(0).has_value(); }, 5000))
        << "the status page polls at the start";

    const uint64_t enter = sim.RequestCount();
    ui.CancelProgressAt(20);  // twenty rows show the read; the rest would only take time
    Tabs().SelectTab(kDoorPageIndex);
    auto* list = Tabs().Page(kDoorPageIndex)->findChild<CParamList*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->RowCount(), 20);
    EXPECT_EQ(list->ValueText(7), QString::number(sim.DoorParameter(7)));

    const uint64_t leave = sim.RequestCount();
    int doorReads = 0;
    for (const sim::Request& r : sim.Requests()) {
        if (r.index < enter || r.index >= leave) continue;
        EXPECT_EQ(r.baud, 38400) << r.frame;
        EXPECT_EQ(r.listener, sim::Listener::kDoorMachine) << r.frame;
        doorReads += r.cls == 'A' && r.cmd == '5';
    }
    EXPECT_EQ(doorReads, 20);

    Tabs().SelectTab(0);
    EXPECT_EQ(LineSpeedSettled(9600), 9600);
    EXPECT_EQ(link.DoorMode, 0);
    // Polls are timer driven: the event loop runs while the test waits.
    std::optional<sim::Request> poll;
    ASSERT_TRUE(PumpUntil([&] { return (poll = PollFrom(leave)).has_value(); }, 3000))
        << "the status page polls again";
    EXPECT_EQ(poll->baud, 9600);
    EXPECT_EQ(poll->listener, sim::Listener::kElevator);
    EXPECT_TRUE(PumpUntil([&] { return PollFrom(poll->index + 1).has_value(); }, 3000))
        << "and goes on polling";
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
}

}  // namespace
}  // namespace zevido::test
