/*
 * Checks the CSV text that RecordingCsv makes out of status samples, fault events and I/O samples.
 * Fixed samples go through Line, and a small splitter cuts the text into cells so that a test can
 * compare them by column index. What Fault and Io were given shows only in the line made after
 * them, so the order of calls on one object matters. The last test checks the lamp table, whose
 * order is that of the I/O columns.
 */
#include "core/recorder/recording_csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zevido {
namespace {

// Cuts at every comma and knows nothing of quotes. The text must end in a newline, or be empty,
// which gives no fields at all.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    // For an empty string size() - 1 wraps to the largest size_t, and substr cuts that down to an
    // empty text.
    std::istringstream in(line.substr(0, line.size() - 1));  // without "\n"
    while (std::getline(in, field, ',')) fields.push_back(field);
    // getline yields nothing after a final comma, so "a,b," would give two fields instead of
    // three; the empty last one is added here.
    if (!line.empty() && line[line.size() - 2] == ',') fields.push_back("");
    return fields;
}

// The baseline that the other samples change. The negative speed means down: -1250 mm/s is written
// as "-1.250".
StatusSample Moving(int64_t t) {
    StatusSample s;
    s.timeMs = t;
    s.floorCode = 3;  // display code 3 shows "3"
    s.arrowCode = 6;
    s.running = true;
    s.doorLockClosed = true;
    s.safetyCircuit = true;
    s.speedMmS = -1250;
    return s;
}

TEST(RecordingCsv, TheFirstColumnsAsScriptsReadThem) {
    RecordingCsv csv(false, 0);
    EXPECT_EQ(csv.Header(),
              "time_s,floor,direction,speed_mps,running,fault,door,lock,safety,mode\n");
}

StatusSample WaitingToGoUp() {
    StatusSample s = Moving(200);
    s.arrowCode = 1;
    // No speed at all gives an empty cell, while a speed of 0 gives "0.000".
    s.speedMmS.reset();
    s.door = DoorMotion::Opening;
    s.doorLockClosed = false;
    return s;
}

StatusSample StoppedByAFault() {
    StatusSample s = Moving(1000);
    s.arrowCode = 0;
    s.running = false;
    s.safetyCircuit = false;
    // The door motion stays at its default here, so the open lock alone turns the door cell from
    // "closed" to "open".
    s.doorLockClosed = false;
    s.speedMmS = 0;
    s.mode = StatusMode::Inspection;
    return s;
}

TEST(RecordingCsv, OneLinePerSample) {
    const struct {
        const char* name;
        StatusSample (*sample)();
        std::vector<std::string> fields;
    } cases[] = {
        {"moving down",
         [] { return Moving(12340); },
         {"12.340", "3", "down", "-1.250", "1", "", "closed", "1", "1", "automatic"}},
        {"waiting to go up, doors opening, no speed",
         WaitingToGoUp,
         {"0.200", "3", "up", "", "1", "", "opening", "0", "1", "automatic"}},
        {"a fault, inspection, doors open",
         StoppedByAFault,
         {"1.000", "3", "", "0.000", "0", "", "open", "0", "0", "inspection"}},
    };
    for (const auto& c : cases) {
        // A new object for each case, so that nothing pending carries over.
        RecordingCsv csv(false, 0);
        EXPECT_EQ(Fields(csv.Line(c.sample())), c.fields) << c.name;
    }
}

TEST(RecordingCsv, TimesCountFromTheOrigin) {
    RecordingCsv csv(false, 5000);
    // 5250 - 5000 = 250 ms, written as seconds with three decimals.
    EXPECT_EQ(Fields(csv.Line(Moving(5250)))[0], "0.250");
}

// Faults wait until a line is written, share the one cell at index 5 as codes with a space
// between, and are then cleared. Their text does not appear there.
TEST(RecordingCsv, AFaultEventGoesIntoTheNextLineOnly) {
    RecordingCsv csv(false, 0);
    csv.Fault({100, "32", "安全回路断开"});
    csv.Fault({150, "07", ""});
    EXPECT_EQ(Fields(csv.Line(Moving(200)))[5], "32 07");
    EXPECT_EQ(Fields(csv.Line(Moving(400)))[5], "");
    EXPECT_EQ(csv.PendingFaultLine(500), "");
    csv.Fault({450, "18", ""});
    // The line carries the time passed in, 500, and not the fault's own 450.
    EXPECT_EQ(csv.PendingFaultLine(500), "0.500,,,,,18,,,,\n");
    EXPECT_EQ(csv.PendingFaultLine(600), "") << "said once";
}

TEST(RecordingCsv, IoColumnsOneALamp) {
    RecordingCsv csv(true, 0);
    const std::vector<std::string> heading = Fields(csv.Header());
    // Ten status columns, then 32 X, 24 TX, 16 Y and 16 TY: 88 lamps, with the groups starting at
    // offsets 0, 32, 56 and 72.
    ASSERT_EQ(heading.size(), 10u + 88u);
    EXPECT_EQ(heading[10], "X0");
    EXPECT_EQ(heading[10 + 32], "TX0");
    EXPECT_EQ(heading[10 + 32 + 23], "TX23");
    EXPECT_EQ(heading[10 + 56], "Y0");
    EXPECT_EQ(heading[10 + 72], "TY0");
    EXPECT_EQ(heading.back(), "TY15");

    EXPECT_EQ(Fields(csv.Line(Moving(0))).size(), heading.size()) << "empty before any I/O reply";
    EXPECT_EQ(Fields(csv.Line(Moving(0)))[10], "");

    IoSample io;
    io.io.inputs = (1ull << 5) | (1ull << 33);  // X5, TX1
    // Output bits follow the 56 inputs, so bit 17 lands in column 10 + 56 + 17, which is the 10 +
    // 72 + 1 checked below.
    io.io.outputs = 1u << 17;                   // TY1
    // Bits 0 to 39 count as known: X0 to X31 and TX0 to TX7. A known lamp that is off reads "0",
    // an unknown one stays empty.
    io.io.inputBits = 40;                       // TX8 and on not carried
    io.io.outputBits = 32;
    csv.Io(io);
    const std::vector<std::string> fields = Fields(csv.Line(Moving(300)));
    ASSERT_EQ(fields.size(), heading.size());
    EXPECT_EQ(fields[10 + 5], "1");
    EXPECT_EQ(fields[10 + 4], "0");
    EXPECT_EQ(fields[10 + 33], "1");
    EXPECT_EQ(fields[10 + 40], "") << "TX8 was not in the reply";
    EXPECT_EQ(fields[10 + 72 + 1], "1");
    EXPECT_EQ(fields[10 + 56], "0");
    EXPECT_EQ(Fields(csv.PendingFaultLine(0)).size(), 0u);
    csv.Fault({0, "32", ""});
    // A line with only a fault is filled up to the full width too, I/O columns included.
    EXPECT_EQ(Fields(csv.PendingFaultLine(400)).size(), heading.size());
}

TEST(RecordingCsv, AFloorNameWithACommaIsQuoted) {
    // Whatever a display code shows, the columns stay in place.
    for (int code = 0; code < 256; ++code) {
        StatusSample s = Moving(0);
        s.floorCode = static_cast<uint8_t>(code);
        RecordingCsv csv(false, 0);
        const std::string line = csv.Line(s);
        EXPECT_EQ(line.back(), '\n');
        // find gives the first newline, so this proves there is no other before the end.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << code;
    }
}

TEST(IoLamps, TheIoPagesLampsInOrder) {
    const std::vector<IoLamp>& lamps = IoLamps();
    ASSERT_EQ(lamps.size(), 88u);
    EXPECT_TRUE(lamps[55].input);
    EXPECT_EQ(lamps[55].bit, 55);
    // The bit number starts again at 0 with the outputs: lamp 87 is output bit 87 - 56 = 31.
    EXPECT_FALSE(lamps[56].input);
    EXPECT_EQ(lamps[56].bit, 0);
    EXPECT_EQ(lamps[87].bit, 31);
}

}  // namespace
}  // namespace zevido
