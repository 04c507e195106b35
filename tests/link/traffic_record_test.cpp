/*
 * Checks how frames on the line become readable records: escaped bytes, command names, checksum
 * verdicts, masked logins, and the store that keeps, pairs and filters them. Requests are built
 * with the real CFrameBuffer, while replies are put together by hand in Reply, since they carry no
 * special code. The store tests add frames with made-up times in milliseconds, which serve both to
 * compute the delay of a reply and to tell the records apart. The expected command names,
 * directions and verdicts are the Chinese texts that the record functions return.
 */
#include "core/wire/traffic_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/wire/command_meanings.h"
#include "core/wire/frame_buffer.h"

namespace zevido {
namespace {

constexpr auto kWritten = TrafficDirection::Written;
constexpr auto kRead = TrafficDirection::Read;
constexpr auto kAssembled = TrafficDirection::Assembled;

// The special code of the requests built here, handed to CFrameBuffer by address. It is the A
// behind the four masked digits in the login test.
char g_code = 'A';

// The parameter is a plain function pointer, so a lambda passed here must not capture anything.
std::string Built(void (*build)(CFrameBuffer&)) {
    CFrameBuffer frame(&g_code);
    build(frame);
    return frame.Buffer();
}

std::string Plain(char cls, char cmd) {
    CFrameBuffer frame(&g_code);
    frame.FrameCmd(255, cls, cmd);
    return frame.Buffer();
}

std::string Login(const char* digits) {
    CFrameBuffer frame(&g_code);
    frame.FrameCmdText(255, 'C', '1', digits);
    return frame.Buffer();
}

// A reply as the controller sends it: no special code, checksum of 1..end.
std::string Reply(const std::string& body) {
    // For FFA50C1027 the character codes add up to 575, which is 0x23F; the low byte gives the
    // digits 3F. The cast keeps bytes above 0x7F from counting as negative where char is signed.
    unsigned sum = 0;
    for (char c : body) sum += static_cast<unsigned char>(c);
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", sum & 0xFF);
    return std::string(1, STX) + body + digits + std::string(1, ETX);
}

// The literals are split behind \x02 because a hex escape takes in as many hex digits as follow,
// and would swallow the FFA3A53. The case with a zero byte states its length, or the string would
// end at that byte.
TEST(TrafficText, ControlCharactersAndBytesOutsideAsciiAreSpelledOut) {
    struct Case {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"\x02"
         "FFA3A53\x03",
         "<STX>FFA3A53<ETX>"},
        {"\x04", "<EOT>"},
        {std::string("\x00\x01\x7f\x80\xff\r", 6), "<00><01><7F><80><FF><0D>"},
        {"a b~", "a b~"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeFrameBytes(c.bytes), c.text) << c.text;
}

// An unknown command such as Zq keeps its code and gets an empty meaning. A frame that ends behind
// its address has neither.
TEST(TrafficText, CommandsAreNamedWithTheirMeaning) {
    struct Case {
        std::string frame;
        bool request;
        const char* code;
        const char* meaning;
    } cases[] = {
        {Plain('A', '0'), true, "A0", "状态查询"},
        {Plain('A', '3'), true, "A3", "呼梯查询"},
        {Built([](CFrameBuffer& f) { f.FrameCmdByteWord(255, 'F', '5', 12, 1000); }), true, "F5",
         "写参数"},
        {Reply("FFE00103121500032"), false, "E0", "故障事件"},
        {Reply("FFE70103121500032"), false, "E7", "故障事件"},
        {Built([](CFrameBuffer& f) { f.FrameCmd3(255, 'F', 'R', '3'); }), true, "FR3", "参数复位"},
        {Built([](CFrameBuffer& f) { f.FrameCmd3(255, 'F', 'R', '2'); }), true, "FR2",
         "故障记录复位"},
        // In a reply the character behind 'F','R' is a status, not a kind.
        {Reply("FFFRF"), false, "FR", "复位"},
        {Plain('A', 'X'), true, "AX", "权限查询"},
        {Login("D204"), true, "C1", "密码登录"},
        {Plain('Z', 'q'), true, "Zq", ""},
        {"\x02"
         "FF",
         true, "", ""},
    };
    for (const Case& c : cases) {
        const CommandName name = NameCommand(c.frame, c.request);
        EXPECT_EQ(name.code, c.code) << c.code;
        EXPECT_EQ(name.meaning, c.meaning) << c.code;
    }
}

TEST(TrafficText, ChecksumVerdictOfTheFrameFromItsStx) {
    const std::string good = Reply(
        "FFA5"
        "0C1027");
    // The last checksum digit stands just before ETX. It is swapped for a digit that surely
    // differs: the F becomes 0 here, and a 0 would have become 1.
    std::string corrupted = good;
    corrupted[corrupted.size() - 2] = corrupted[corrupted.size() - 2] == '0' ? '1' : '0';
    std::string lower = good;  // checksum digits 3F
    ASSERT_EQ(lower[lower.size() - 2], 'F');
    // 3f has the same value as 3F, but the verdict goes by the upper-case digits, so this frame
    // must come out as bad.
    lower[lower.size() - 2] = 'f';
    struct Case {
        std::string bytes;
        ChecksumVerdict verdict;
    } cases[] = {
        {good, ChecksumVerdict::Good},
        {"\x55\x10" + good, ChecksumVerdict::Good},  // noise before the STX
        {corrupted, ChecksumVerdict::Bad},
        {lower, ChecksumVerdict::Bad},
        {good.substr(0, good.size() - 1), ChecksumVerdict::Bad},  // no ETX yet
        {"noise", ChecksumVerdict::Bad},
        {Plain('A', '3'), ChecksumVerdict::Good},
        {"", ChecksumVerdict::None},
    };
    // No bytes at all give None, which means there was nothing to judge, while bytes without a
    // frame in them give Bad.
    for (const Case& c : cases)
        EXPECT_EQ(VerdictOf(c.bytes), c.verdict) << EscapeFrameBytes(c.bytes);
}

TEST(TrafficText, LoginDigitsAndTheirChecksumNeverReachTheRecord) {
    // 1234 is 0x04D2, and the low byte goes first, hence D204. The checksum is masked along with
    // the digits because it is computed from them.
    const std::string login = Login("D204");  // 1234
    const TrafficRecord record = MakeTrafficRecord(kWritten, login, 5);
    EXPECT_EQ(record.text, "<STX>FFC1****A**<ETX>");
    // The verdict is on the frame that went out, not on the masked text.
    EXPECT_EQ(record.verdict, ChecksumVerdict::Good);
    EXPECT_EQ(CommandText(record), "C1 密码登录");
    EXPECT_EQ(TrafficLogLine(record).find("D204"), std::string::npos);

    // A login cut short still shows nothing behind its command.
    EXPECT_EQ(MakeTrafficRecord(kWritten,
                                "\x02"
                                "FFC1D2",
                                0)
                  .text,
              "<STX>FFC1**");
    // The controller's answer carries no secret; other requests are shown whole.
    const std::string answer = Reply("FFC1F3");
    EXPECT_EQ(MakeTrafficRecord(kRead, answer, 0).text, EscapeFrameBytes(answer));
    const std::string query = Plain('A', 'X');
    EXPECT_EQ(MakeTrafficRecord(kWritten, query, 0).text, EscapeFrameBytes(query));
}

TEST(TrafficStore, KeepsTheLastTenThousandFrames) {
    TrafficStore store;
    ASSERT_EQ(store.Capacity(), 10000u);
    // Add returns whether the store had to drop its oldest record to make room: false for the
    // first 10000 frames, true for the next. That one pushes out the record of time 0, so the
    // front moves on to time 1 and the size stays.
    for (int i = 0; i < 10000; ++i) EXPECT_FALSE(store.Add(kAssembled, Reply("FFA0"), i));
    EXPECT_EQ(store.Records().front().atMs, 0);
    EXPECT_TRUE(store.Add(kAssembled, Reply("FFA0"), 10000));
    EXPECT_EQ(store.Records().size(), 10000u);
    EXPECT_EQ(store.Records().front().atMs, 1);
    EXPECT_EQ(store.Records().back().atMs, 10000);
    store.Clear();
    EXPECT_TRUE(store.Records().empty());
}

TEST(TrafficStore, RepliesCarryTheTimeSinceTheirRequest) {
    TrafficStore store(16);
    // The request at 100 stays open across the event at 110 and is answered at 137, which gives 37
    // ms. That answer uses it up, so the same frame at 150 gets no time.
    store.Add(kWritten, Plain('A', '5'), 100);
    store.Add(kAssembled, Reply("FFE00103121500032"), 110);  // an event is no reply
    store.Add(kRead,
              Reply("FFA5"
                    "0C1027"),
              137);
    store.Add(kAssembled,
              Reply("FFA5"
                    "0C1027"),
              150);  // a second one is not paired
    // The reply echoes only FR and a status. The 3 that makes it FR3 in the record's name can come
    // only from the request it was paired with.
    store.Add(kWritten, Built([](CFrameBuffer& f) { f.FrameCmd3(255, 'F', 'R', '3'); }), 200);
    store.Add(kRead,
              Reply("FFFR"
                    "0F"),
              260);
    store.Add(kWritten, Plain('A', 'B'), 300);
    // An empty read records that the wait for an answer ended with nothing. It gets the name of
    // the open request, but no time since it, although 1600 ms have passed.
    store.Add(kRead, "", 1900);

    const auto& r = store.Records();
    ASSERT_EQ(r.size(), 8u);
    EXPECT_FALSE(r[1].sinceRequestMs);
    EXPECT_EQ(r[2].sinceRequestMs, 37);
    EXPECT_FALSE(r[3].sinceRequestMs);
    EXPECT_EQ(r[5].sinceRequestMs, 60);
    EXPECT_EQ(CommandText(r[5]), "FR3 参数复位");
    // Nothing came: the record names the request that went unanswered.
    EXPECT_EQ(CommandText(r[7]), "AB 程序版本查询");
    EXPECT_EQ(r[7].verdict, ChecksumVerdict::None);
    EXPECT_EQ(FrameColumnText(r[7]), "(无应答)");
    EXPECT_FALSE(r[7].sinceRequestMs);
}

// A class of 0 and an empty command each let everything through. A command must match as a whole:
// R does not find R3, and 3 without a class finds A3 but not FR3.
TEST(TrafficStore, FilterByClassAndCommand) {
    TrafficStore store(16);
    store.Add(kWritten, Plain('A', '3'), 0);
    store.Add(kWritten, Plain('A', '0'), 1);
    store.Add(kWritten, Built([](CFrameBuffer& f) { f.FrameCmd3(255, 'F', 'R', '3'); }), 2);
    store.Add(kAssembled, Reply("FFE00103121500032"), 3);
    struct Case {
        char cls;
        const char* command;
        std::vector<int64_t> shown;
    } cases[] = {
        {0, "", {0, 1, 2, 3}}, {'A', "", {0, 1}}, {'A', "0", {1}}, {'F', "R3", {2}},
        {'F', "R", {}},        {'E', "", {3}},    {0, "3", {0}},
    };
    for (const Case& c : cases) {
        const TrafficFilter filter{c.cls, c.command};
        // The records were added at the times 0 to 3, so a list of times says which ones passed
        // the filter, and in which order.
        std::vector<int64_t> shown;
        for (const TrafficRecord& record : store.Records())
            if (Matches(record, filter)) shown.push_back(record.atMs);
        EXPECT_EQ(shown, c.shown) << c.cls << c.command;
    }
}

TEST(TrafficStore, LogLineHasTheColumnsOfTheHeader) {
    TrafficStore store(4);
    store.Add(kWritten, Plain('A', '3'), 12);
    store.Add(kRead,
              Reply("FFA3"
                    "01"),
              40);
    const std::string header = TrafficLogHeader();
    const std::string line = TrafficLogLine(store.Records()[1]);
    // Five tabs part six columns: time, direction, command, verdict, time since the request,
    // frame. A request leaves the fifth empty but keeps its tab, so the frame stays in the same
    // column.
    EXPECT_EQ(std::count(header.begin(), header.end(), '\t'), 5);
    EXPECT_EQ(line, "40\t接收\tA3 呼梯查询\t正确\t28\t" + EscapeFrameBytes(Reply("FFA3"
                                                                                 "01")));
    EXPECT_EQ(TrafficLogLine(store.Records()[0]),
              "12\t发送\tA3 呼梯查询\t正确\t\t" + EscapeFrameBytes(Plain('A', '3')));
}

}  // namespace
}  // namespace zevido
