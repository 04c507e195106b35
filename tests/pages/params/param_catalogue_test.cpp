/*
 * Pins down the parameter tables by board type: which set a controller uses, how many parameters
 * it has, which text belongs to each number, how a raw value is shown and which editor opens for a
 * row. The board type and the record form choose a set; the set then decides the texts and the
 * value format, while the editor depends on the board type and the number alone. Several tests
 * hold these tables against each other, so a change to one range usually needs a matching change
 * elsewhere. Numbers just outside a range are tested too, because an error of one there would show
 * a neighbour's text or open the wrong editor.
 */
#include "core/params/param_catalogue.h"

#include <gtest/gtest.h>

#include "core/wire/param_commands.h"
#include "core/params/text_table.h"

namespace zevido {
namespace {

TEST(ParamCatalogue, SetFollowsBoardTypeAndRecordForm) {
    // Type 0 answers the probe with 22 characters (short records) or 23 and
    // more (long records); the page turns that into the flag.
    EXPECT_EQ(SelectSet(0, false), ParamSet::B);
    EXPECT_EQ(SelectSet(0, true), ParamSet::A);
    // The record form splits type 0 only; for types 1 to 3 the flag must make no difference.
    for (bool extended : {false, true}) {
        EXPECT_EQ(SelectSet(1, extended), ParamSet::C);
        EXPECT_EQ(SelectSet(2, extended), ParamSet::D);
        EXPECT_EQ(SelectSet(3, extended), ParamSet::D);
    }
}

TEST(ParamCatalogue, ProbeAnswerOf22CharactersListsSetBOf23SetA) {
    // Turns an answer's length into the flag. With 22 giving set B and 23 giving set A, the limit
    // has to be exactly 23.
    auto setForAnswer = [](size_t length) {
        return SelectSet(0, length >= kExtendedRecordsLength);
    };
    EXPECT_EQ(setForAnswer(22), ParamSet::B);
    EXPECT_EQ(ParamCount(setForAnswer(22)), 114);
    EXPECT_EQ(TextId(setForAnswer(22), 0), 355);
    EXPECT_EQ(setForAnswer(23), ParamSet::A);
    EXPECT_EQ(ParamCount(setForAnswer(23)), 181);
    EXPECT_EQ(TextId(setForAnswer(23), 0), 1);
}

TEST(ParamCatalogue, CountsAndTextIds) {
    struct Case {
        ParamSet set;
        int count;
        int firstId;
        const char* firstText;
    };
    const Case cases[] = {
        {ParamSet::A, 181, 1, "变频电梯模拟量速度给定时，加速斜率"},
        {ParamSet::B, 114, 355, "加速斜率"},
        {ParamSet::C, 255, 865, "加速斜率"},
        {ParamSet::D, 153, 1120, "备用"},
        {ParamSet::Door, 127, 600, "版本号+功能设定(9999=参数复位;101=测试模式;199=保存参数)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParamCount(c.set), c.count);
        EXPECT_EQ(TextId(c.set, 0), c.firstId);
        // Ids run without gaps inside a set: set B starts at 355 and its last parameter, F113, has
        // id 355 + 113 = 468.
        EXPECT_EQ(TextId(c.set, c.count - 1), c.firstId + c.count - 1);
        EXPECT_EQ(TextById(TextId(c.set, 0)), c.firstText);
        // Past the last parameter the next block's texts must not show.
        EXPECT_EQ(TextId(c.set, c.count), 0);
        // Id 0 stands for "no such parameter", below the first number as well as past the last.
        EXPECT_EQ(TextId(c.set, -1), 0);
        EXPECT_EQ(ParamText(c.set, c.count), "");
    }
    // A short-record controller lists F0 from id 355, a long-record one from 1.
    EXPECT_EQ(ParamText(SelectSet(0, false), 0), "加速斜率");
    EXPECT_EQ(ParamText(SelectSet(0, true), 0), "变频电梯模拟量速度给定时，加速斜率");
}

// One raw value and its shown form. The four hex digits come low byte first: "ff00" is 0x00FF and
// shows 255, "00ff" is 0xFF00 and shows 65280.
struct FormatCase {
    ParamSet set;
    int n;
    const char* digits;
    const char* shown;
};

// "0501" is 5 in its low byte and 0x0105 = 261 as a whole. Set A's F115 is
// a whole value, also when it is read back after an edit.
const FormatCase kFormatCases[] = {
    {ParamSet::D, 65, "0501", "5"},    {ParamSet::D, 79, "0501", "5"},
    {ParamSet::D, 80, "0501", "261"},  {ParamSet::D, 64, "0501", "261"},
    {ParamSet::A, 64, "0501", "261"},  {ParamSet::A, 65, "0501", "5"},
    {ParamSet::A, 113, "0501", "5"},   {ParamSet::A, 114, "0501", "5"},
    {ParamSet::A, 115, "0501", "261"}, {ParamSet::A, 116, "0501", "261"},
    {ParamSet::B, 65, "0501", "261"},  {ParamSet::B, 66, "0501", "5"},
    {ParamSet::B, 113, "0501", "5"},   {ParamSet::C, 114, "0501", "5"},
    {ParamSet::C, 115, "0501", "261"}, {ParamSet::C, 159, "0501", "5"},
    {ParamSet::C, 160, "0501", "261"}, {ParamSet::C, 198, "0501", "5"},
    {ParamSet::C, 199, "0501", "261"}, {ParamSet::Door, 65, "0501", "261"},
    {ParamSet::A, 6, "FFFF", "65535"}, {ParamSet::A, 65, "FFFF", "255"},
    {ParamSet::A, 6, "0000", "0"},     {ParamSet::C, 6, "ff00", "255"},
    {ParamSet::C, 6, "00ff", "65280"},
};

// The cases sit on both sides of the range limits. Sets A and B differ at F65: in A it is a byte
// row and shows 5, in B it is a whole value and shows 261.
TEST(ParamCatalogue, FormatValueShowsByteRowsAsTheirLowByte) {
    for (const FormatCase& c : kFormatCases) {
        EXPECT_EQ(FormatValue(c.set, c.n, c.digits), c.shown)
            << "set " << static_cast<int>(c.set) << " F" << c.n;
    }
}

TEST(ParamCatalogue, ByteRowCountsMatchTheFloorsServed) {
    auto count = [](ParamSet set) {
        int bytes = 0;
        // IsByteValue gives a bool, which adds 1 for a byte row and 0 for a whole value.
        for (int n = 0; n < ParamCount(set); ++n) bytes += IsByteValue(set, n);
        return bytes;
    };
    EXPECT_EQ(count(ParamSet::A), 50);  // 48 floors, F113 and F114
    // F66 to F113, one row later than set A starts.
    EXPECT_EQ(count(ParamSet::B), 48);
    // F65 to F114 make 50; the other 14 are scattered between F159 and F198.
    EXPECT_EQ(count(ParamSet::C), 64);
    // F65 to F79.
    EXPECT_EQ(count(ParamSet::D), 15);
    EXPECT_EQ(count(ParamSet::Door), 0);
}

// The editor expected for one row. It is keyed by board type and not by set, so sets A and B share
// the cases of type 0.
struct EditorCase {
    int boardType;
    int n;
    EditorKind kind;
};

// Each range of the editor table at both ends and just outside them.
const EditorCase kEditorCases[] = {
    {0, 0, EditorKind::Value},         {0, 24, EditorKind::Value},
    {0, 25, EditorKind::Bits},         {0, 31, EditorKind::Bits},
    {0, 32, EditorKind::Value},        {0, 49, EditorKind::Value},
    {0, 50, EditorKind::Bits},         {0, 55, EditorKind::Bits},
    {0, 56, EditorKind::Value},        {0, 64, EditorKind::Value},
    {0, 65, EditorKind::DisplayCode},  {0, 113, EditorKind::DisplayCode},
    {0, 114, EditorKind::Value},       {0, 133, EditorKind::Value},
    {0, 134, EditorKind::Bits},        {0, 139, EditorKind::Bits},
    {0, 140, EditorKind::Value},       {0, 144, EditorKind::Value},
    {0, 145, EditorKind::PhoneNotice}, {0, 151, EditorKind::PhoneNotice},
    {0, 152, EditorKind::Value},       {0, 160, EditorKind::Value},
    {0, 161, EditorKind::FloorLock},   {0, 162, EditorKind::Value},
    {0, 169, EditorKind::Value},       {0, 170, EditorKind::Bits},
    {0, 172, EditorKind::Bits},        {0, 173, EditorKind::Value},
    {1, 24, EditorKind::Value},        {1, 25, EditorKind::Bits},
    {1, 31, EditorKind::Bits},         {1, 32, EditorKind::Value},
    {1, 50, EditorKind::Bits},         {1, 55, EditorKind::Bits},
    {1, 56, EditorKind::Value},        {1, 64, EditorKind::Value},
    {1, 65, EditorKind::DisplayCode},  {1, 114, EditorKind::DisplayCode},
    {1, 115, EditorKind::Value},       {1, 134, EditorKind::Value},
    {1, 136, EditorKind::Value},       {1, 137, EditorKind::Bits},
    {1, 139, EditorKind::Bits},        {1, 140, EditorKind::Value},
    {1, 145, EditorKind::PhoneNotice}, {1, 151, EditorKind::PhoneNotice},
    {1, 158, EditorKind::Value},       {1, 159, EditorKind::DisplayCode},
    {1, 161, EditorKind::Value},       {1, 165, EditorKind::Value},
    {1, 166, EditorKind::DisplayCode}, {1, 167, EditorKind::DisplayCode},
    {1, 170, EditorKind::Value},       {1, 173, EditorKind::DisplayCode},
    {1, 174, EditorKind::DisplayCode}, {1, 175, EditorKind::Value},
    {1, 176, EditorKind::DisplayCode}, {1, 179, EditorKind::DisplayCode},
    {1, 180, EditorKind::Value},       {1, 184, EditorKind::DisplayCode},
    {1, 185, EditorKind::DisplayCode}, {1, 186, EditorKind::Value},
    {1, 188, EditorKind::DisplayCode}, {1, 189, EditorKind::DisplayCode},
    {1, 190, EditorKind::Bits},        {1, 192, EditorKind::Bits},
    {1, 193, EditorKind::Value},       {1, 198, EditorKind::DisplayCode},
    {1, 199, EditorKind::Bits},        {1, 200, EditorKind::Value},
    {2, 24, EditorKind::Value},        {2, 25, EditorKind::Bits},
    {2, 29, EditorKind::Bits},         {2, 30, EditorKind::Value},
    {2, 31, EditorKind::Value},        {2, 50, EditorKind::Bits},
    {2, 51, EditorKind::Value},        {2, 52, EditorKind::Value},
    {2, 53, EditorKind::Bits},         {2, 54, EditorKind::Value},
    {2, 64, EditorKind::Value},        {2, 65, EditorKind::DisplayCode},
    {2, 79, EditorKind::DisplayCode},  {2, 80, EditorKind::Value},
    {2, 133, EditorKind::Value},       {2, 134, EditorKind::Bits},
    {2, 135, EditorKind::Value},       {2, 144, EditorKind::Value},
    {2, 145, EditorKind::PhoneNotice}, {2, 151, EditorKind::PhoneNotice},
    {2, 152, EditorKind::Value},       {2, 161, EditorKind::Value},
};

TEST(ParamCatalogue, EditorTableAtTheEdgesOfEachRange) {
    for (const EditorCase& c : kEditorCases) {
        EXPECT_EQ(EditorFor(c.boardType, c.n), c.kind) << "type " << c.boardType << " F" << c.n;
    }
}

TEST(ParamCatalogue, FloorLockOnlyOnBoardTypeZero) {
    EXPECT_EQ(EditorFor(0, 161), EditorKind::FloorLock);
    for (int type : {1, 2, 3}) EXPECT_EQ(EditorFor(type, 161), EditorKind::Value) << type;
    for (int type : {0, 1, 2, 3}) {
        for (int n = 0; n <= 254; ++n) {
            // F161 is the one floor lock row, and on type 0 alone; the sweep makes sure that no
            // other row opens this switch.
            bool isSwitch = type == 0 && n == 161;
            EXPECT_EQ(EditorFor(type, n) == EditorKind::FloorLock, isSwitch) << type << " F" << n;
        }
    }
}

TEST(ParamCatalogue, TelephoneRowsNeverOpenAnEditorIdentityRowsAreValues) {
    for (int type : {0, 1, 2, 3}) {
        // F145 to F151 give the notice on the four board types, while the rows before them, F140
        // to F144, stay plain values.
        for (int n = 145; n <= 151; ++n) EXPECT_EQ(EditorFor(type, n), EditorKind::PhoneNotice);
        for (int n = 140; n <= 144; ++n) EXPECT_EQ(EditorFor(type, n), EditorKind::Value);
        EXPECT_NE(EditorFor(type, 144), EditorKind::PhoneNotice);
        EXPECT_NE(EditorFor(type, 152), EditorKind::PhoneNotice);
    }
    // On type 1 the telephone rows read "备用" and still point elsewhere.
    EXPECT_EQ(ParamText(ParamSet::C, 145), "备用");
}

TEST(ParamCatalogue, DisplayCodeEditorMatchesTheByteRowsOfSetsCAndD) {
    // Type 0 is left out because its editor and byte rows do not coincide: F114 is a byte row of
    // set A but opens the value editor.
    for (int n = 0; n <= 254; ++n) {
        EXPECT_EQ(EditorFor(1, n) == EditorKind::DisplayCode, IsByteValue(ParamSet::C, n))
            << "F" << n;
        // Set D ends at F152, while the editor table answers for any number; rows past the set
        // have no format to compare with.
        if (n < ParamCount(ParamSet::D)) {
            EXPECT_EQ(EditorFor(2, n) == EditorKind::DisplayCode, IsByteValue(ParamSet::D, n))
                << "F" << n;
        }
    }
}

TEST(ParamCatalogue, BoardTypeThreeAnswersLikeTypeTwo) {
    for (bool extended : {false, true}) EXPECT_EQ(SelectSet(3, extended), SelectSet(2, extended));
    // Goes one below and two above the highest parameter number, F254, so the answers outside the
    // table must agree too.
    for (int n = -1; n <= 256; ++n) EXPECT_EQ(EditorFor(3, n), EditorFor(2, n)) << "F" << n;
}

TEST(ParamCatalogue, UnknownBoardTypesCountAsTypeZero) {
    // One type below the known range, the first one above it, and the highest byte value.
    for (int type : {-1, 4, 255}) {
        EXPECT_EQ(SelectSet(type, true), ParamSet::A);
        EXPECT_EQ(SelectSet(type, false), ParamSet::B);
        for (int n = 0; n <= 254; ++n) EXPECT_EQ(EditorFor(type, n), EditorFor(0, n));
    }
}

TEST(ParamCatalogue, DoorSetHasNoByteRows) {
    for (int n = 0; n < ParamCount(ParamSet::Door); ++n) {
        EXPECT_FALSE(IsByteValue(ParamSet::Door, n));
        EXPECT_EQ(FormatValue(ParamSet::Door, n, "0501"), "261");
    }
}

TEST(ParamCatalogue, ShortOrMissingDigitsDoNotReadPastTheText) {
    // Missing digits count as 0, for whole values and byte rows alike. Two digits are enough for a
    // byte row, since its low byte comes first: "05" gives 5.
    EXPECT_EQ(FormatValue(ParamSet::A, 6, ""), "0");
    EXPECT_EQ(FormatValue(ParamSet::A, 6, nullptr), "0");
    EXPECT_EQ(FormatValue(ParamSet::A, 65, nullptr), "0");
    EXPECT_EQ(FormatValue(ParamSet::A, 65, "05"), "5");
}

}  // namespace
}  // namespace zevido
