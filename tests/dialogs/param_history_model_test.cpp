// The rows of the history list: what each column says of a snapshot and of
// a write, who made it and where it is kept, and the tooltip that names a
// colleague's record.

#include "dialogs/param_history_model.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace zevido::test {
namespace {

// One time shared by all records, so the expected time text is the same in each row.
const QDateTime kAt(QDate(2026, 5, 4), QTime(10, 20, 30));

// A snapshot of 255 values with a fixed origin, so that a test varies just the author and the
// place of storage.
HistoryRecord Snapshot(const QString& engineer, const QString& laptop, bool local, bool server) {
    HistoryRecord r;
    r.kind = HistoryRecord::Kind::Snapshot;
    r.at = kAt;
    r.uid = QStringLiteral("s-1");
    // The third item, "C", is the parameter set; the formatter in the row test puts it before each
    // value.
    r.origin = {QStringLiteral("elevator"), 1, QStringLiteral("C"), QStringLiteral("NV3000"),
                QStringLiteral("E-42")};
    r.author = {engineer, laptop};
    r.valueCount = 255;
    r.inLocalFile = local;
    r.onServer = server;
    // A record missing from the local file can only have come from elsewhere, so it is marked as
    // received.
    r.received = !local;
    return r;
}

// Starts from a snapshot and turns it into a write by Bo on laptop-b. The value count of 255 stays
// set, but a write's row must name the parameter, F12, in that column instead.
HistoryRecord Write(WriteSource source, bool local, bool server) {
    HistoryRecord r = Snapshot(QStringLiteral("Bo"), QStringLiteral("laptop-b"), local, server);
    r.kind = HistoryRecord::Kind::Write;
    r.uid = QStringLiteral("w-1");
    r.number = 12;
    // Old and new value differ in hex as well as in decimal: 0x1234 shows as 1234 with the test's
    // formatter, where decimal would give 4660.
    r.oldValue = 0x1234;
    r.newValue = 7;
    r.source = source;
    return r;
}

struct RowCase {
    const char* name;
    HistoryRecord record;
    QStringList texts;  // column by column
};

class HistoryRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(HistoryRows, EachColumnSaysItsPart) {
    // The values as a list of the record's set would show them: here, in hex,
    // so that a value in the wrong column or not formatted shows.
    ParamHistoryModel model([](const HistoryRecord& r, uint16_t value) {
        // Gives "C:1234" for the old value and "C:7" for the new one. The prefix proves that the
        // model passes the record along with the value.
        return QStringLiteral("%1:%2").arg(r.origin.paramSet).arg(value, 0, 16);
    });
    model.SetRecords({GetParam().record});
    ASSERT_EQ(model.rowCount(), 1);
    // Stops here if a column was added or removed, before texts are compared against shifted
    // columns.
    ASSERT_EQ(model.columnCount(), GetParam().texts.size());
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c) texts << model.index(0, c).data().toString();
    EXPECT_EQ(texts, GetParam().texts);
    // The time cell carries the record's uid, so a selected row can be traced back to its record
    // without relying on its position.
    EXPECT_EQ(model.index(0, ParamHistoryModel::kTime).data(Qt::UserRole).toString(),
              GetParam().record.uid);
}

// The two reads leave the old value, new value and source columns empty, and a missing engineer's
// name shows as a dash. The writes cover four sources, each with its own label. The last column is
// checked for all three storage places: local file, server and both.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryRows,
    ::testing::Values(RowCase{"AReadOfThisLaptop",
                              Snapshot(QStringLiteral("Anna"), QStringLiteral("laptop-a"), true,
                                       false),
                              {"2026-05-04 10:20:30", "读取", "255 个参数", "", "", "", "Anna",
                               "laptop-a", "本机"}},
                      RowCase{"AReadWithoutAnEngineersName",
                              Snapshot(QString(), QStringLiteral("laptop-a"), true, true),
                              {"2026-05-04 10:20:30", "读取", "255 个参数", "", "", "", "—",
                               "laptop-a", "本机和服务器"}},
                      RowCase{"AnEditOnBoth",
                              Write(WriteSource::Edit, true, true),
                              {"2026-05-04 10:20:30", "写入", "F12", "C:1234", "C:7", "修改", "Bo",
                               "laptop-b", "本机和服务器"}},
                      RowCase{"AnImportOnlyOnTheServer",
                              Write(WriteSource::Import, false, true),
                              {"2026-05-04 10:20:30", "写入", "F12", "C:1234", "C:7", "导入", "Bo",
                               "laptop-b", "服务器"}},
                      RowCase{"ACompareWrite",
                              Write(WriteSource::Compare, true, false),
                              {"2026-05-04 10:20:30", "写入", "F12", "C:1234", "C:7", "对比", "Bo",
                               "laptop-b", "本机"}},
                      RowCase{"AWriteOfTheCommandLine",
                              Write(WriteSource::Cli, true, false),
                              {"2026-05-04 10:20:30", "写入", "F12", "C:1234", "C:7", "命令行",
                               "Bo", "laptop-b", "本机"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryRowsTooltip, NamesWhoMadeItAndAColleaguesRecordAsSuch) {
    ParamHistoryModel model(
        [](const HistoryRecord&, uint16_t value) { return QString::number(value); });
    // Both records are in the local file and on the server, so the place of storage cannot tell
    // them apart; the received mark set below must.
    HistoryRecord own = Snapshot(QStringLiteral("Bo"), QStringLiteral("laptop-b"), true, true);
    HistoryRecord colleague =
        Snapshot(QStringLiteral("Anna"), QStringLiteral("laptop-a"), true, true);
    // Snapshot() left this false because the record is in the local file. A colleague's record
    // that was fetched and kept locally has both marks.
    colleague.received = true;
    model.SetRecords({own, colleague});
    // The tooltips are taken from two different columns, engineer here and time below, so the text
    // cannot hang on one column alone.
    const QString mine =
        model.index(0, ParamHistoryModel::kEngineer).data(Qt::ToolTipRole).toString();
    const QString theirs =
        model.index(1, ParamHistoryModel::kTime).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(mine.contains(QStringLiteral("Bo")) && mine.contains(QStringLiteral("laptop-b")))
        << mine.toStdString();
    // Being on the server as well does not make an own record a colleague's, so the shared history
    // must not be mentioned.
    EXPECT_FALSE(mine.contains(QStringLiteral("共享历史"))) << mine.toStdString();
    EXPECT_TRUE(theirs.contains(QStringLiteral("Anna")) &&
                theirs.contains(QStringLiteral("共享历史")))
        << theirs.toStdString();
}

}  // namespace
}  // namespace zevido::test
