// The check a parameter file passes before anything is sent from it: the
// *.F file and zevido-cli's CSV, by themselves and against the list they are
// about to be written to.

#include "core/params/param_file_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/params/param_csv.h"

namespace zevido {
namespace {

using Bytes = std::vector<uint8_t>;

// The file a page or `params read -o` writes for a whole set.
std::vector<ParamRecord> WholeSet(ParamSet set) {
    std::vector<ParamRecord> records;
    // Values grow by 37 per number, so no two records are alike and a mixed-up row is noticed.
    // From F7 on (7 * 37 + 1 = 260) they need the high byte; the largest, 254 * 37 + 1 = 9399,
    // still fits 16 bits.
    for (int n = 0; n < ParamCount(set); ++n)
        records.push_back({static_cast<uint8_t>(n), static_cast<uint16_t>(n * 37 + 1)});
    return records;
}
Bytes WholeFile(ParamSet set) {
    return EncodeParamFile(WholeSet(set));
}
Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The check on an exact-size heap copy, so that the sanitizers see any read
// past the file.
ParamFileCheck Check(const Bytes& bytes, const ParamFileList& list) {
    // An empty file still gets a one-byte block, and the copy is skipped for it, since data() of
    // an empty vector may be null.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size() + (bytes.empty() ? 1 : 0)]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    return CheckParamFile(copy.get(), bytes.size(), list);
}
ParamFileCheck CheckCsv(const std::string& text, const ParamFileList& list) {
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.data(), text.size());
    // A CSV is checked in two steps: ReadParamCsv turns the text into records with their line
    // numbers, then CheckFileForList holds them against the list. CheckParamFile takes a *.F and
    // the list in a single call.
    return CheckFileForList(ReadParamCsv(copy.get(), text.size()), list);
}

// A whole CSV of the set as `params read --csv` writes it.
std::string WholeCsv(ParamSet set, int boardType) {
    std::vector<ParamCsvRow> rows;
    for (const ParamRecord& r : WholeSet(set)) {
        // The CSV holds what the page shows, so a byte row loses its high byte here. F65 of set A
        // has the value 65 * 37 + 1 = 2406 = 0x0966 and is written as 0x66 = 102.
        const uint16_t shown = IsByteValue(set, r.number) ? r.value & 0xFF : r.value;
        rows.push_back({r.number, std::to_string(shown), ParamText(set, r.number)});
    }
    return WriteParamCsv(set, boardType, rows);
}

// Bytes from a fixed generator: the same "random file" on every run.
Bytes RandomBytes(size_t size) {
    Bytes bytes(size);
    uint32_t state = 12345;
    for (uint8_t& b : bytes) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
        // platform. The next line takes bits 16 to 23, because the lowest bits of such a generator
        // repeat after a few steps.
        state = state * 1103515245u + 12345u;
        b = static_cast<uint8_t>(state >> 16);
    }
    return bytes;
}

// Takes the file by value and changes the copy, so a caller may pass a named file and keep it
// intact.
Bytes WithByte(Bytes bytes, size_t at, uint8_t value) {
    bytes[at] = value;
    return bytes;
}

// What a check is expected to find: the problem and the numbers it names.
struct Found {
    ParamFileProblem problem = ParamFileProblem::None;
    // Position in the file counted from 0, which differs from the parameter number as soon as
    // records are missing or moved.
    size_t index = 0;
    int number = -1;   // -1: no record named
    int earlier = -1;  // Duplicate and OutOfOrder
    // Stays empty when the record count fits no known set.
    std::optional<ParamSet> looksLike;
    // How many of the file's records have no row in the list.
    size_t notInList = 0;
};
Found Problem(ParamFileProblem problem) {
    Found f;
    f.problem = problem;
    return f;
}
// For problems tied to one record. The default for earlier leaves that field unchecked, as for a
// reserved byte.
Found AtRecord(ParamFileProblem problem, size_t index, int number, int earlier = -1) {
    Found f = Problem(problem);
    f.index = index;
    f.number = number;
    f.earlier = earlier;
    return f;
}
// For a file that belongs to another list; it concerns the file as a whole, so no record is named.
Found OtherList(std::optional<ParamSet> looksLike, size_t notInList) {
    Found f = Problem(ParamFileProblem::OtherList);
    f.looksLike = looksLike;
    f.notInList = notInList;
    return f;
}

// One file, the list it is meant for, and what the check must report.
struct FileCase {
    const char* name;
    Bytes bytes;
    ParamSet list;
    Found found;
};

TEST(ParamFileCheck, EachFileIsRefusedForItsCauseOrPasses) {
    std::vector<ParamRecord> duplicate = WholeSet(ParamSet::Door);
    // Record 9 now repeats the number of record 3. Since it follows number 8 it is out of order as
    // well; Duplicate has to win, as it names the real cause.
    duplicate[9].number = 3;
    std::vector<ParamRecord> swapped = WholeSet(ParamSet::Door);
    // The numbers now run 19, 21, 20, 22. The step down is seen at index 21, where 20 follows 21.
    std::swap(swapped[20], swapped[21]);
    std::vector<ParamRecord> farNumber = WholeSet(ParamSet::Door);
    // The count stays 127, so the file still counts as the door set, and the number 200 itself has
    // to be found.
    farNumber.back().number = 200;
    Bytes leftover = WholeFile(ParamSet::D);
    // Set D's 153 records take 612 bytes; 614 leaves two bytes that make no record.
    leftover.resize(leftover.size() + 2, 0x11);
    // 460 bytes divide evenly into 4-byte records, so the size gives no hint and the content has
    // to show that this is text. The replacement is 12 characters long and keeps the size.
    const Bytes text = Text(std::string(460, 'x').replace(0, 12, "Hello there\n"));
    // 1020 bytes is exactly 255 records, the size of a whole set C, so the count raises no doubt
    // either.
    const Bytes random = RandomBytes(1020);
    using P = ParamFileProblem;

    // Where a file belongs to another list, the last number is the count of records without a row.
    // Set D's 153 numbers all lie inside set C, which gives 0; set C on the door list leaves 255 -
    // 127 = 128. Three records match no set's count, so no set is named.
    const FileCase cases[] = {
        {"a good file", WholeFile(ParamSet::C), ParamSet::C, Problem(P::None)},
        {"a text file renamed .F", text, ParamSet::C, Problem(P::TextFile)},
        {"zevido-cli's CSV renamed .F", Text(WholeCsv(ParamSet::C, 1)), ParamSet::C,
         Problem(P::TextFile)},
        {"a GBK text renamed .F", Text("\xb5\xe7\xcc\xdd,12\r\n"), ParamSet::C,
         Problem(P::TextFile)},
        // The first record's reserved byte (the second byte) is not 0.
        {"random bytes", random, ParamSet::C, AtRecord(P::ReservedByte, 0, random[0])},
        {"a reserved byte set", WithByte(WholeFile(ParamSet::C), 4 * 17 + 1, 0x80), ParamSet::C,
         AtRecord(P::ReservedByte, 17, 17)},
        {"a number twice", EncodeParamFile(duplicate), ParamSet::Door,
         AtRecord(P::Duplicate, 9, 3, 3)},
        {"out of order", EncodeParamFile(swapped), ParamSet::Door,
         AtRecord(P::OutOfOrder, 21, 20, 21)},
        {"bytes left over", leftover, ParamSet::D, Problem(P::LeftoverBytes)},
        {"no bytes", {}, ParamSet::C, Problem(P::Empty)},
        {"past the size limit", Bytes(kMaxParamFileBytes + 4, 0), ParamSet::C,
         Problem(P::TooLarge)},
        // Another board type's set: every number lies inside set C.
        {"a board type 3 file on board type 1", WholeFile(ParamSet::D), ParamSet::C,
         OtherList(ParamSet::D, 0)},
        {"the elevator page's file on the door page", WholeFile(ParamSet::C), ParamSet::Door,
         OtherList(ParamSet::C, 255 - 127)},
        {"the door page's file on the elevator page", WholeFile(ParamSet::Door), ParamSet::B,
         OtherList(ParamSet::Door, 127 - 114)},
        {"a few records", EncodeParamFile({{20, 5}, {21, 6}, {22, 7}}), ParamSet::D,
         OtherList(std::nullopt, 0)},
        {"this list's count with a number it lacks", EncodeParamFile(farNumber), ParamSet::Door,
         AtRecord(P::NotInList, 126, 200)},
        // The door page never writes F0, but a door machine backup holds it.
        {"a door machine file with F0", WholeFile(ParamSet::Door), ParamSet::Door,
         Problem(P::None)},
    };
    for (const FileCase& c : cases) {
        const ParamFileList list = WholeList(c.list);
        const ParamFileCheck check = Check(c.bytes, list);
        const Found& f = c.found;
        EXPECT_EQ(check.problem, f.problem) << c.name;
        EXPECT_EQ(check.size, c.bytes.size()) << c.name;
        EXPECT_EQ(check.Passed(), f.problem == P::None) << c.name;
        // OtherList is the one problem the user may override; the other refusals are final.
        EXPECT_EQ(check.MayGoOn(), f.problem == P::OtherList) << c.name;
        EXPECT_EQ(check.line, 0) << c.name << ": a *.F has no lines";
        // A negative number in the case means that no record is named, so the check's own fields
        // are not compared then.
        if (f.number >= 0) {
            EXPECT_EQ(check.index, f.index) << c.name;
            EXPECT_EQ(check.number, f.number) << c.name;
        }
        if (f.earlier >= 0) {
            EXPECT_EQ(check.earlier, f.earlier) << c.name;
        }
        if (f.problem == P::OtherList) {
            EXPECT_EQ(check.looksLike, f.looksLike) << c.name;
            EXPECT_EQ(check.notInList, f.notInList) << c.name;
            EXPECT_EQ(check.listSet, c.list) << c.name;
            EXPECT_EQ(check.listCount, ParamCount(c.list)) << c.name;
            // Going on drops the records without a row, and a door machine's F0 where the check
            // found one. Of set C's 255 records on the door list, 128 go for want of a row.
            EXPECT_EQ(RecordsToWrite(check, list).size(),
                      check.records.size() - f.notInList - (check.holdsDoorF0 ? 1 : 0))
                << c.name << ": going on writes what the list has";
        } else if (f.problem != P::None) {
            // Nothing may be written from a refused file, not even the records before the faulty
            // one.
            EXPECT_TRUE(RecordsToWrite(check, list).empty()) << c.name;
        }
    }
}

TEST(ParamFileCheck, LeftoverAndReservedByteTellTheirNumbers) {
    Bytes file = WholeFile(ParamSet::B);
    // 114 records take 456 bytes, so byte 457 is the single one left over.
    file.push_back(1);
    ParamFileCheck check = Check(file, WholeList(ParamSet::B));
    ASSERT_EQ(check.problem, ParamFileProblem::LeftoverBytes);
    EXPECT_EQ(check.leftover, 1u);
    // A record takes four bytes and its second is the reserved one, so 4 * 40 + 1 changes record
    // 40 alone. The check reports the value it found there.
    check = Check(WithByte(WholeFile(ParamSet::B), 4 * 40 + 1, 7), WholeList(ParamSet::B));
    ASSERT_EQ(check.problem, ParamFileProblem::ReservedByte);
    EXPECT_EQ(check.value, 7u);
}

// A good file is written as it is; a door machine file's F0 is left out.
TEST(ParamFileCheck, RecordsToWriteOfAGoodFile) {
    for (ParamSet set : {ParamSet::A, ParamSet::B, ParamSet::C, ParamSet::D, ParamSet::Door}) {
        const ParamFileList list = WholeList(set);
        const ParamFileCheck check = Check(WholeFile(set), list);
        ASSERT_TRUE(check.Passed()) << SetName(set);
        std::vector<ParamRecord> expected = WholeSet(set);
        // The flag tells of F0 in a door file; F0 of the elevator sets is an ordinary parameter
        // and is written.
        EXPECT_EQ(check.holdsDoorF0, set == ParamSet::Door) << SetName(set);
        // WholeSet starts with F0, so the first record is the one to leave out.
        if (set == ParamSet::Door) expected.erase(expected.begin());
        EXPECT_EQ(RecordsToWrite(check, list), expected) << SetName(set);
    }
}

// Every set's whole file is known for what it is on every other list.
TEST(ParamFileCheck, EverySetsFileIsNamedOnEveryOtherList) {
    const ParamSet sets[] = {ParamSet::A, ParamSet::B, ParamSet::C, ParamSet::D, ParamSet::Door};
    for (ParamSet file : sets) {
        // This works because the five counts (181, 114, 255, 153, 127) differ. A set with a count
        // already in use could not be told apart this way.
        EXPECT_EQ(SetWithCount(static_cast<size_t>(ParamCount(file))), file);
        for (ParamSet list : sets) {
            const ParamFileCheck check = Check(WholeFile(file), WholeList(list));
            // Five of the 25 pairs are a file on its own list and pass; the other 20 must name the
            // file's set, whichever list is larger.
            if (file == list) {
                EXPECT_TRUE(check.Passed()) << SetName(file);
                continue;
            }
            EXPECT_EQ(check.problem, ParamFileProblem::OtherList)
                << SetName(file) << " on " << SetName(list);
            EXPECT_EQ(check.looksLike, file) << SetName(file) << " on " << SetName(list);
        }
    }
}

// A page whose read was cut short writes to the rows it has.
TEST(ParamFileCheck, NumbersAreHeldAgainstTheListsRows) {
    ParamFileList shortList = WholeList(ParamSet::C);
    // Takes out the rows F30 to F39. The file still has set C's full count, so it is not taken for
    // another list's file; the first number without a row, 30, is reported instead.
    shortList.numbers.erase(shortList.numbers.begin() + 30, shortList.numbers.begin() + 40);
    const ParamFileCheck check = Check(WholeFile(ParamSet::C), shortList);
    EXPECT_EQ(check.problem, ParamFileProblem::NotInList);
    EXPECT_EQ(check.index, 30u);
    EXPECT_EQ(check.number, 30);
}

// The size alone refuses a file before it is read.
TEST(ParamFileCheck, SizeIsCheckedBeforeReading) {
    struct Case {
        uint64_t size;
        ParamFileFormat format;
        ParamFileProblem problem;
    };
    // The limit itself is still allowed and one byte more is refused. Records and CSV have
    // separate limits, so the format has to be given with the size.
    const Case cases[] = {
        {0, ParamFileFormat::Records, ParamFileProblem::Empty},
        {1020, ParamFileFormat::Records, ParamFileProblem::None},
        {kMaxParamFileBytes, ParamFileFormat::Records, ParamFileProblem::None},
        {kMaxParamFileBytes + 1, ParamFileFormat::Records, ParamFileProblem::TooLarge},
        {100ull * 1024 * 1024, ParamFileFormat::Records, ParamFileProblem::TooLarge},
        {20000, ParamFileFormat::Csv, ParamFileProblem::None},
        {kMaxParamCsvBytes + 1, ParamFileFormat::Csv, ParamFileProblem::TooLarge},
    };
    for (const Case& c : cases) {
        const ParamFileCheck check = CheckParamFileSize(c.size, c.format);
        EXPECT_EQ(check.problem, c.problem) << c.size;
        // The size is kept on a refusal too, so that it can be named to the user.
        EXPECT_EQ(check.size, c.size);
    }
    // Of a file past the limit only its head is read: text is told as text.
    const Bytes textHead = Text(std::string(kMaxParamFileBytes, 'x'));
    // Zero bytes are not text, so this head gets past the text test and the size decides.
    const Bytes recordsHead = Bytes(kMaxParamFileBytes, 0);
    const uint64_t huge = 100ull * 1024 * 1024;
    // The buffer holds the head alone, while the third argument is the size of the whole file. The
    // text test comes before the size limit: a huge text file is reported as text, not as too
    // large.
    ParamFileCheck check = CheckParamFileShape(textHead.data(), textHead.size(), huge);
    EXPECT_EQ(check.problem, ParamFileProblem::TextFile);
    EXPECT_EQ(check.size, huge);
    check = CheckParamFileShape(recordsHead.data(), recordsHead.size(), huge);
    EXPECT_EQ(check.problem, ParamFileProblem::TooLarge);
    EXPECT_EQ(check.size, huge);
    // The largest set's CSV, with every text, lies well inside its limit.
    EXPECT_LT(WholeCsv(ParamSet::C, 1).size() * 4, kMaxParamCsvBytes);
}

TEST(ParamFileCheck, FormatByNameAndContent) {
    struct Case {
        const char* name;
        std::optional<ParamFileFormat> format;
    };
    // The ending is compared without regard to case, and only in the last part of the path: the
    // ".F" in "dir.F/backup" belongs to the folder. An unknown or missing ending leaves the format
    // open.
    const Case cases[] = {
        {"backup.F", ParamFileFormat::Records},
        {"/tmp/old.f", ParamFileFormat::Records},
        {"C:\\data\\电梯参数.F", ParamFileFormat::Records},
        {"params.csv", ParamFileFormat::Csv},
        {"PARAMS.CSV", ParamFileFormat::Csv},
        {"backup", std::nullopt},
        {"dir.F/backup", std::nullopt},
        {"backup.bin", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatByName(c.name), c.format) << c.name;

    const std::string csv = WholeCsv(ParamSet::B, 0);
    const Bytes csvBytes = Text(csv);
    const Bytes withBom = Text("\xEF\xBB\xBF" + csv);
    // Only the heading line, put in quotes the way a spreadsheet may save it; the column line is
    // not needed to recognise the format.
    const Bytes quoted = Text("\"" + csv.substr(0, csv.find('\n')) + "\"\n");
    const Bytes records = WholeFile(ParamSet::B);
    EXPECT_EQ(FormatByContent(csvBytes.data(), csvBytes.size()), ParamFileFormat::Csv);
    EXPECT_EQ(FormatByContent(withBom.data(), withBom.size()), ParamFileFormat::Csv);
    EXPECT_EQ(FormatByContent(quoted.data(), quoted.size()), ParamFileFormat::Csv);
    EXPECT_EQ(FormatByContent(records.data(), records.size()), ParamFileFormat::Records);
    const Bytes oldCsv = Text("parameter,value,text\nF0,1,x\n");
    // Without the heading the text is not taken for a CSV, even though its column line is right.
    // Records is the answer for whatever is not recognised.
    EXPECT_EQ(FormatByContent(oldCsv.data(), oldCsv.size()), ParamFileFormat::Records);
}

TEST(ParamCsv, HeadingNamesBoardTypeAndSet) {
    EXPECT_EQ(ParamCsvHeading(ParamSet::C, 1), "# zevido parameters: board type 1, set C");
    EXPECT_EQ(ParamCsvHeading(ParamSet::A, 0), "# zevido parameters: board type 0, set A");
    EXPECT_EQ(ParamCsvHeading(ParamSet::D, 3), "# zevido parameters: board type 3, set D");
    // A door machine's heading names neither board type nor set, so the board type passed here has
    // no effect.
    EXPECT_EQ(ParamCsvHeading(ParamSet::Door, 1), "# zevido parameters: door machine");
    // The text holds a comma and quotes: the field is put in quotes and each quote inside is
    // doubled.
    const std::string csv = WriteParamCsv(ParamSet::C, 1, {{12, "300", "a, \"b\""}});
    EXPECT_EQ(csv,
              "# zevido parameters: board type 1, set C\n"
              "parameter,value,text\n"
              "F12,300,\"a, \"\"b\"\"\"\n");
}

// zevido-cli's own CSV reads back as the records it was written from, in
// every set (byte rows as they are shown).
TEST(ParamCsv, OwnCsvReadsBack) {
    const struct {
        ParamSet set;
        int boardType;
    } origins[] = {{ParamSet::A, 0}, {ParamSet::B, 0}, {ParamSet::C, 1},
                   {ParamSet::D, 2}, {ParamSet::D, 3}, {ParamSet::Door, -1}};
    for (const auto& o : origins) {
        // The numbers and values make the full round trip; set and board type have to come back
        // from the heading alone.
        const ParamFileCheck check = CheckCsv(WholeCsv(o.set, o.boardType), WholeList(o.set));
        ASSERT_TRUE(check.Passed())
            << SetName(o.set) << " " << static_cast<int>(check.problem) << " line " << check.line;
        EXPECT_EQ(check.csvSet, o.set);
        // The door heading names no board type, which reads back as -1.
        EXPECT_EQ(check.csvBoardType, o.set == ParamSet::Door ? -1 : o.boardType);
        const std::vector<ParamRecord> whole = WholeSet(o.set);
        ASSERT_EQ(check.records.size(), whole.size());
        for (size_t i = 0; i < whole.size(); ++i) {
            const int n = whole[i].number;
            const uint16_t shown = IsByteValue(o.set, n) ? whole[i].value & 0xFF : whole[i].value;
            EXPECT_EQ(check.records[i], (ParamRecord{whole[i].number, shown})) << n;
            EXPECT_EQ(check.lines[i], static_cast<int>(i) + 3) << n;
        }
        EXPECT_EQ(check.holdsDoorF0, o.set == ParamSet::Door);
    }
}

// Headings written out as text instead of built with ParamCsvHeading, so that a change to the
// writer alone makes the reading tests fail.
const std::string kHeadingC = "# zevido parameters: board type 1, set C\n";
const std::string kHeadingDoor = "# zevido parameters: door machine\n";
const std::string kColumns = "parameter,value,text\n";

// A CSV that must pass, with the records expected from it in file order.
struct GoodCsvCase {
    const char* name;
    std::string text;
    ParamSet list;
    std::vector<ParamRecord> records;
};

TEST(ParamCsv, CsvsThatPass) {
    // A few rows are enough here, although a *.F with a few records is refused: the heading names
    // the set, so the count need not. Also accepted are a byte order mark, quoted fields, CRLF,
    // blanks around a field, extra commas and empty rows. A line break inside quotes does not end
    // the row.
    const GoodCsvCase cases[] = {
        {"a few rows",
         kHeadingC + kColumns + "F12,300,x\nF20,5,y\n",
         ParamSet::C,
         {{12, 300}, {20, 5}}},
        {"as a spreadsheet saves it",
         "\xEF\xBB\xBF\"# zevido parameters: board type 1\", set C,\r\n"
         "\"parameter\",\"value\",\"text\"\r\n\"F12\",\"300\",\"a, \"\"b\"\"\"\r\n"
         " F13 , 7 ,,\r\n\r\n,,\r\n",
         ParamSet::C,
         {{12, 300}, {13, 7}}},
        {"a text over two lines",
         kHeadingC + "F1,2,\"one\ntwo\"\nF2,3\n",
         ParamSet::C,
         {{1, 2}, {2, 3}}},
        {"no text column, no column line", kHeadingC + "F0,1\n", ParamSet::C, {{0, 1}}},
        {"leading zeros", kHeadingC + "F007,00065535\n", ParamSet::C, {{7, 65535}}},
        {"a door machine CSV with F0",
         kHeadingDoor + kColumns + "F0,3,x\nF5,9,y\n",
         ParamSet::Door,
         {{0, 3}, {5, 9}}},
    };
    for (const GoodCsvCase& c : cases) {
        const ParamFileCheck check = CheckCsv(c.text, WholeList(c.list));
        EXPECT_EQ(check.problem, ParamFileProblem::None) << c.name;
        EXPECT_EQ(check.records, c.records) << c.name;
        // Every record needs its line number, since later problems are reported by line.
        EXPECT_EQ(check.lines.size(), c.records.size()) << c.name;
    }
}

// A CSV that must be refused, with the cause and the place the message points to.
struct BadCsvCase {
    const char* name;
    std::string text;
    ParamSet list;
    ParamFileProblem problem;
    int line;    // the line named (0: none)
    int number;  // the parameter named (-1: none)
};

TEST(ParamCsv, CsvsThatAreRefusedForTheirCause) {
    const std::string c1 = kHeadingC;
    // F65 is a byte row (a floor display code) of set A.
    ASSERT_TRUE(IsByteValue(ParamSet::A, 65));
    using P = ParamFileProblem;
    // A cell that is no whole number is CsvLine, one that is out of range is CsvValue; 256 is out
    // of range for a byte row though it fits 16 bits. The number is named once it could be read,
    // as in "F3,1.5". F3 after F4 is both repeated and out of order, and again Duplicate wins.
    const BadCsvCase cases[] = {
        {"the heading of no board type", "# zevido parameters: board type 9, set C\nF0,1\n",
         ParamSet::C, P::CsvHeading, 1, -1},
        {"a set the board type lacks", "# zevido parameters: board type 1, set A\nF0,1\n",
         ParamSet::C, P::CsvHeading, 1, -1},
        {"no heading (an older CSV)", kColumns + "F0,1,x\n", ParamSet::C, P::CsvHeading, 1, -1},
        {"the heading alone", c1 + kColumns, ParamSet::C, P::Empty, 0, -1},
        {"no value", c1 + kColumns + "F12\n", ParamSet::C, P::CsvLine, 3, -1},
        {"a semicolon for a comma", c1 + "F1,2\nF12;300\n", ParamSet::C, P::CsvLine, 3, -1},
        {"a number without F", c1 + "12,300\n", ParamSet::C, P::CsvLine, 2, -1},
        {"a number past 255", c1 + "F300,1\n", ParamSet::C, P::CsvLine, 2, -1},
        {"a value that is no number", c1 + "F3,1.5\n", ParamSet::C, P::CsvLine, 2, 3},
        {"a negative value", c1 + "F3,-1\n", ParamSet::C, P::CsvLine, 2, 3},
        {"a quote left open", c1 + "F1,2\nF3,\"4\n", ParamSet::C, P::CsvLine, 3, -1},
        {"a value past 65535", c1 + "F3,65536\n", ParamSet::C, P::CsvValue, 2, 3},
        {"a byte row past 255", "# zevido parameters: board type 0, set A\nF65,256\n", ParamSet::A,
         P::CsvValue, 2, 65},
        {"a number twice", c1 + "F3,1\nF4,1\nF3,2\n", ParamSet::C, P::Duplicate, 4, 3},
        {"out of order", c1 + "F3,1\nF2,1\n", ParamSet::C, P::OutOfOrder, 3, 2},
        {"a number the set lacks", kHeadingDoor + "F1,1\nF200,1\n", ParamSet::Door, P::NotInList, 3,
         200},
        {"another board type's CSV", "# zevido parameters: board type 3, set D\nF12,1\n",
         ParamSet::C, P::OtherList, 0, -1},
        {"the door machine's CSV on the elevator page", kHeadingDoor + "F12,1\n", ParamSet::C,
         P::OtherList, 0, -1},
        {"an elevator CSV on the door page", c1 + "F12,1\n", ParamSet::Door, P::OtherList, 0, -1},
    };
    for (const BadCsvCase& c : cases) {
        const ParamFileCheck check = CheckCsv(c.text, WholeList(c.list));
        EXPECT_EQ(check.problem, c.problem) << c.name;
        EXPECT_EQ(check.line, c.line) << c.name;
        if (c.number >= 0) {
            EXPECT_EQ(check.number, c.number) << c.name;
        }
        if (c.problem == P::OtherList) {
            // The set comes from the heading, not from the records: F12 exists in every set and
            // could not tell them apart.
            EXPECT_EQ(check.looksLike, check.csvSet) << c.name;
            EXPECT_NE(check.looksLike, c.list) << c.name;
        } else {
            EXPECT_TRUE(RecordsToWrite(check, WholeList(c.list)).empty()) << c.name;
        }
    }
}

// A byte row of a CSV is its low byte: unchanged, it is no difference; changed,
// the high byte the controller holds stays.
TEST(ParamCsv, ValueToWriteKeepsTheHighByteOfAByteRow) {
    ASSERT_TRUE(IsByteValue(ParamSet::A, 65));
    ASSERT_FALSE(IsByteValue(ParamSet::A, 20));
    struct Case {
        ParamSet set;
        int n;
        uint16_t shown, held, written;
    };
    // Held is 0x0203. On byte row F65 a shown 3 gives 0x0203 again, no change, and a shown 5 gives
    // 0x0205. F20 is a whole value and is replaced entirely: 3 gives 0x0003, and 515 is 0x0203
    // itself. The door set has no byte rows, so its F65 is replaced too.
    const Case cases[] = {
        {ParamSet::A, 65, 0x03, 0x0203, 0x0203},    {ParamSet::A, 65, 0x05, 0x0203, 0x0205},
        {ParamSet::A, 20, 0x03, 0x0203, 0x0003},    {ParamSet::A, 20, 515, 0x0203, 515},
        {ParamSet::Door, 65, 0x03, 0x0203, 0x0003},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvValueToWrite(c.set, c.n, c.shown, c.held), c.written) << c.n;
}

TEST(ParamFileCheck, TextIsPrintableBytesAndLineEnds) {
    // Bytes from 0x80 up count as text, so UTF-8 passes; a zero byte, 0x01 and 0x7F do not. The
    // zero case gives its length, as the string would otherwise end at the zero. Empty input is
    // text here; refusing an empty file is left to the file check.
    const struct {
        std::string bytes;
        bool text;
    } cases[] = {
        {"F12,300\r\n\tx", true},
        {"\xe7\x94\xb5\xe6\xa2\xaf", true},  // UTF-8
        {std::string("a\0b", 3), false},
        {"a\x01", false},
        {"a\x7f", false},
        {"", true},
    };
    for (const auto& c : cases) {
        const Bytes bytes = Text(c.bytes);
        EXPECT_EQ(IsText(bytes.data(), bytes.size()), c.text) << c.bytes;
    }
}

}  // namespace
}  // namespace zevido
