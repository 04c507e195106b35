// One controller's history as the window lists it: what the local file
// holds of the controller (its own records and the colleagues' it received),
// joined to the server's records of the same elevator ID, each record once,
// newest first, marked by where it is kept.

#include "history/controller_history.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace zevido {
namespace {

// The program name and the elevator ID together identify a controller. A record that differs in
// either one belongs to another, which the tests below try with NV5000 and with E-43.
const ControllerKey kController{QStringLiteral("NV3000"), QStringLiteral("E-42")};
// Every time in the tests is an offset from this one moment, so a row's order follows from its
// minutes or seconds alone.
const QDateTime kT0(QDate(2026, 5, 4), QTime(10, 0));

// A record in a line of the table: its id, minutes after kT0, a write (else
// a snapshot) and the program name it was made under.
struct Rec {
    const char* uid;
    int minutes;
    bool write = false;
    const char* program = "NV3000";
};

// The elevator ID is always that of `kController`; only the program name follows the row. A `Rec`
// with "NV5000" therefore differs from the controller under test in its program name and nothing
// else.
SnapshotOrigin OriginOf(const Rec& r) {
    return {QStringLiteral("elevator"), 1, QStringLiteral("C"), QString::fromLatin1(r.program),
            kController.elevatorId};
}

// Builds the record as the local half would hand it to the join: `inLocalFile` is set here, while
// `onServer` is left for `JoinServerRecords` to turn on when the server has the same id.
HistoryRecord Local(const Rec& r) {
    HistoryRecord h;
    h.kind = r.write ? HistoryRecord::Kind::Write : HistoryRecord::Kind::Snapshot;
    h.uid = QString::fromLatin1(r.uid);
    h.at = kT0.addSecs(60 * r.minutes);
    h.origin = OriginOf(r);
    h.inLocalFile = true;
    return h;
}

// Fills exactly one of `write` and `snapshot`, which is what tells the two kinds apart. The
// write's 12, 112 and 7 are the number, old value and new value that the field test below expects
// back.
SharedRecord Server(const Rec& r) {
    SharedRecord s;
    if (r.write) {
        ConfirmedWrite w(kT0.addSecs(60 * r.minutes), OriginOf(r), 12, 112, 7);
        w.uid = QString::fromLatin1(r.uid);
        w.received = true;
        s.write = w;
    } else {
        Snapshot snapshot;
        snapshot.summary.uid = QString::fromLatin1(r.uid);
        snapshot.summary.takenAt = kT0.addSecs(60 * r.minutes);
        snapshot.summary.origin = OriginOf(r);
        snapshot.summary.received = true;
        s.snapshot = snapshot;
    }
    return s;
}

// Where a row is kept: L the local file, S the server, LS both.
struct Row {
    const char* uid;
    const char* kept;
};

struct JoinCase {
    const char* name;
    std::vector<Rec> local;   // newest first, as the file lists them
    std::vector<Rec> server;  // in the server's order, oldest first
    std::vector<Row> rows;
};

// A record with neither flag gives "nowhere", a text that no expected row uses, so a joined record
// that lost both marks fails the comparison.
const char* Kept(const HistoryRecord& r) {
    if (r.inLocalFile && r.onServer) return "LS";
    if (r.inLocalFile) return "L";
    return r.onServer ? "S" : "nowhere";
}

class JoinRecords : public ::testing::TestWithParam<JoinCase> {};

// Each row is flattened to its id and place, such as "a LS", so one comparison covers order, count
// and marks together. Both sides are lowercased because a joined record may keep the spelling of
// either source.
TEST_P(JoinRecords, EachRecordOnceNewestFirstMarkedWhereItIsKept) {
    const JoinCase& c = GetParam();
    std::vector<HistoryRecord> local;
    for (const Rec& r : c.local) local.push_back(Local(r));
    std::vector<SharedRecord> server;
    for (const Rec& r : c.server) server.push_back(Server(r));
    const std::vector<HistoryRecord> joined = JoinServerRecords(local, server, kController);
    std::vector<std::string> got, want;
    for (const HistoryRecord& r : joined)
        got.push_back(r.uid.toLower().toStdString() + " " + Kept(r));
    for (const Row& r : c.rows)
        want.push_back(QString::fromLatin1(r.uid).toLower().toStdString() + " " + r.kept);
    EXPECT_EQ(got, want);
}

// Two cases show the order best. Local a at 30 and b at 10, joined with server b, c at 20 and a,
// give a, c, b, with a and b marked LS. When a, m and z all fall at minute 10, the ids decide and
// ascend, although times descend. The NV5000 rows are newer than the local one and must still be
// absent. The case names become test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinRecords,
    ::testing::Values(JoinCase{"AServerWithNothingLeavesTheLocalList",
                               {{"b", 20, true}, {"a", 10}},
                               {},
                               {{"b", "L"}, {"a", "L"}}},
                      JoinCase{"AColleaguesRecordsGoWhereTheirTimePutsThem",
                               {{"a", 10}},
                               {{"c", 5, true}, {"b", 30}},
                               {{"b", "S"}, {"a", "L"}, {"c", "S"}}},
                      JoinCase{"TheSameIdLocallyAndOnTheServerIsOneRow",
                               {{"a", 30, true}, {"b", 10}},
                               {{"b", 10}, {"c", 20}, {"a", 30, true}},
                               {{"a", "LS"}, {"c", "S"}, {"b", "LS"}}},
                      JoinCase{"IdsAreTheSameWhateverTheirCase",
                               {{"5F0C9A3E-1B2D-4C5E-8F90-ABCDEF012345", 10}},
                               {{"5f0c9a3e-1b2d-4c5e-8f90-abcdef012345", 10}},
                               {{"5f0c9a3e-1b2d-4c5e-8f90-abcdef012345", "LS"}}},
                      JoinCase{"AnotherProgramUnderTheSameElevatorIdIsAnotherController",
                               {{"a", 10}},
                               {{"x", 20, true, "NV5000"}, {"y", 30, false, "NV5000"}},
                               {{"a", "L"}}},
                      JoinCase{"RecordsOfOneMomentGoInTheOrderOfTheirIds",
                               {{"m", 10, true}},
                               {{"z", 10}, {"a", 10, true}, {"m", 10, true}},
                               {{"a", "S"}, {"m", "LS"}, {"z", "S"}}},
                      JoinCase{"AnEmptyLocalListTakesTheServersRecords",
                               {},
                               {{"a", 1}, {"b", 2, true}},
                               {{"b", "S"}, {"a", "S"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no local records, every field of the result has to come from the server's copy. The write
// lies at minute 5 and the snapshot at minute 1, so the write is expected first.
TEST(JoinRecordsFields, AServerOnlyRecordKeepsWhatTheServerSaidOfIt) {
    SharedRecord write = Server({"w", 5, true});
    write.write->author = {QStringLiteral("Anna"), QStringLiteral("laptop-a")};
    write.write->source = WriteSource::Import;
    SharedRecord read = Server({"s", 1});
    read.snapshot->summary.valueCount = 255;
    const std::vector<HistoryRecord> joined = JoinServerRecords({}, {write, read}, kController);
    ASSERT_EQ(joined.size(), 2u);
    const HistoryRecord& w = joined[0];
    EXPECT_EQ(w.kind, HistoryRecord::Kind::Write);
    // Minute 5 of the row is 5 * 60 = 300 seconds after `kT0`.
    EXPECT_EQ(w.at, kT0.addSecs(300));
    EXPECT_EQ(w.number, 12);
    EXPECT_EQ(w.oldValue, 112);
    EXPECT_EQ(w.newValue, 7);
    EXPECT_EQ(w.source, WriteSource::Import);
    EXPECT_EQ(w.author.engineer, QStringLiteral("Anna"));
    EXPECT_EQ(w.author.laptop, QStringLiteral("laptop-a"));
    EXPECT_TRUE(w.received);
    EXPECT_EQ(joined[1].kind, HistoryRecord::Kind::Snapshot);
    EXPECT_EQ(joined[1].valueCount, 255);
}

// The local half from a real file: this laptop's snapshot and write, a
// colleague's write received before, and records of other controllers.
TEST(LocalRecords, TheFilesRecordsOfTheControllerOnAnyPageNewestFirst) {
    // Declared before `history` so that it is destroyed after it: the folder is removed only once
    // the object using the database file is gone.
    QTemporaryDir folder;
    ParamHistory history;
    // The write added below names no author, yet it is expected back under Bo, so the name has to
    // come from here.
    history.SetAuthor({QStringLiteral("Bo"), QStringLiteral("laptop-b")});
    ASSERT_TRUE(history.Open(folder.filePath(QStringLiteral("h.sqlite"))))
        << history.Error().toStdString();
    const SnapshotOrigin elevator{QStringLiteral("elevator"), 1, QStringLiteral("C"),
                                  kController.programName, kController.elevatorId};
    // Differs from `elevator` in its page alone, which is not part of the controller's key, so the
    // write made on it must be listed too.
    SnapshotOrigin common = elevator;
    common.page = QStringLiteral("common");
    SnapshotOrigin otherId = elevator;
    otherId.elevatorId = QStringLiteral("E-43");
    SnapshotOrigin otherProgram = elevator;
    otherProgram.programName = QStringLiteral("NV5000");
    std::vector<ParamEntry> values;
    for (int n = 0; n < 255; ++n) values.push_back({n, static_cast<uint16_t>(n)});
    ASSERT_TRUE(history.AddSnapshot(elevator, kT0, values));
    // The additions lie at 0, 120, 180 and 240 seconds. The last two belong to other controllers
    // and are the newest, so a missing filter would put them at the head of the list.
    ASSERT_TRUE(history.AddWrite({kT0.addSecs(120), common, 20, 3, 4, WriteSource::Edit}));
    ASSERT_TRUE(history.AddSnapshot(otherId, kT0.addSecs(180), values));
    ASSERT_TRUE(history.AddWrite({kT0.addSecs(240), otherProgram, 20, 3, 4}));
    // Dated 60 seconds but added last, so a list in order of insertion cannot pass for one in
    // order of time.
    ConfirmedWrite colleague(kT0.addSecs(60), elevator, 12, 112, 7, WriteSource::Compare);
    colleague.uid = QStringLiteral("6b1f0a52-3c1e-4d7a-9a1e-0f2c3d4e5f60");
    colleague.author = {QStringLiteral("Anna"), QStringLiteral("laptop-a")};
    // The test leaves `received` alone on this write. It must still read back as received, while
    // the write that went through `AddWrite` must not.
    ASSERT_EQ(history.AddReceived(colleague), ParamHistory::Kept::Added);

    const std::vector<HistoryRecord> records = LocalRecordsOf(history, kController);
    // Three of the five records remain, at 120, 60 and 0 seconds. The assertion ends the test on
    // any other count, before the indexing below could run past the end.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, HistoryRecord::Kind::Write);
    EXPECT_EQ(records[0].origin.page, QStringLiteral("common"));
    EXPECT_EQ(records[0].author.engineer, QStringLiteral("Bo"));
    EXPECT_FALSE(records[0].received);
    EXPECT_EQ(records[1].uid, colleague.uid);
    EXPECT_EQ(records[1].source, WriteSource::Compare);
    EXPECT_EQ(records[1].author.laptop, QStringLiteral("laptop-a"));
    EXPECT_TRUE(records[1].received);
    EXPECT_EQ(records[2].kind, HistoryRecord::Kind::Snapshot);
    EXPECT_EQ(records[2].valueCount, 255);
    EXPECT_EQ(records[2].at, kT0);
    // No server took part, so `onServer` must stay false. The test gave its own snapshot and write
    // no id, so theirs must have been assigned on the way; the join relies on ids to match
    // records.
    for (const HistoryRecord& r : records) {
        EXPECT_TRUE(r.inLocalFile);
        EXPECT_FALSE(r.onServer);
        EXPECT_FALSE(r.uid.isEmpty());
    }
}

}  // namespace
}  // namespace zevido
