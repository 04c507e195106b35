// Saving and importing parameter files: a save that fails leaves the old
// file byte for byte, and an import that cannot use its file sends nothing
// or says what it left out. The imports run against the simulator.

#include "pages/params/param_files.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "core/params/param_catalogue.h"
#include "core/params/param_file_codec.h"
#include "core/wire/hex_codec.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

QByteArray Bytes(const std::vector<ParamRecord>& records) {
    const std::vector<uint8_t> bytes = EncodeParamFile(records);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// Root passes every permission check: for the length of a save it gives up
// the capability that overrides them, so that a folder without write
// permission refuses root as it refuses everybody else. Other users keep
// what they have.
class PermissionChecksForRoot {
public:
    PermissionChecksForRoot() {
        if (geteuid() != 0) return;
        if (syscall(SYS_capget, &m_header, m_saved) != 0) return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~PermissionChecksForRoot() {
        if (m_dropped) syscall(SYS_capset, &m_header, m_saved);
    }
    bool Holding() const { return geteuid() != 0 || m_dropped; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
};

// The disk is full after `bytes` bytes of any file this process writes; it
// binds root too. A write past it fails with EFBIG instead of the signal.
class DiskFullAfter {
public:
    explicit DiskFullAfter(rlim_t bytes) {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~DiskFullAfter() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool Holding() const { return m_set; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_set = false;
};

class ParamFiles : public LivePage {
protected:
    // A list of rows F0..F(count-1) with the given values, keyed by number,
    // as if the controller had reported them.
    void FillList(int count, const std::function<uint16_t(int)>& valueOf) {
        list = std::make_unique<CParamList>(365);
        std::vector<ParamListRow> rows;
        for (int n = 0; n < count; ++n) {
            const uint16_t value = valueOf(n);
            table->Put({static_cast<unsigned>(n),
                        ByteToHex(static_cast<uint8_t>(value & 0xFF)) +
                            ByteToHex(static_cast<uint8_t>(value >> 8)),
                        value});
            rows.push_back({n, n});
        }
        list->Show(table, std::move(rows));
    }
    void Import(const QString& path) {
        ui.QueueOpenFile(path);
        ImportParams(link, ui, WriteTarget::Elevator, *list, [this] { ++reReads; });
    }
    std::vector<std::string> Writes(uint64_t from) const {
        std::vector<std::string> args;
        for (const sim::Request& r : sim->Requests())
            if (r.index >= from && r.cls == 'F' && r.cmd == '5') args.push_back(r.args);
        return args;
    }

    QTemporaryDir folder;
    std::shared_ptr<ParamTable> table = std::make_shared<ParamTable>(ParamSet::A);
    std::unique_ptr<CParamList> list;
    int reReads = 0;
};

// --- Save ---

TEST_F(ParamFiles, SaveWritesOneRecordPerRowWithTheElevatorsName) {
    FillList(114, [](int n) { return static_cast<uint16_t>(n == 7 ? 1000 : n * 3); });
    const QString path = folder.filePath(QStringLiteral("lift.F"));
    ui.QueueSaveFile(path);
    SaveParams(ui, WriteTarget::Elevator, *list, LoadResult{});
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].kind, ShownItem::Kind::SaveFile);
    EXPECT_EQ(ui.Shown()[0].proposedName, QStringLiteral("电梯参数"));
    EXPECT_EQ(ui.Shown()[0].filter, QStringLiteral("电梯参数(*.F)"));
    const QByteArray bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 456);
    EXPECT_EQ(bytes.mid(7 * 4, 4), QByteArray("\x07\x00\xE8\x03", 4));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lift.F"})
        << "no temporary file is left behind";
}

// A byte row shows its low byte alone; the file keeps what the controller
// holds, so that a restore gives the value back whole.
TEST_F(ParamFiles, SaveKeepsTheWholeValueOfAByteRow) {
    // F65 of set A is a floor display code.
    ASSERT_TRUE(IsByteValue(ParamSet::A, 65));
    FillList(66, [](int n) { return static_cast<uint16_t>(n == 65 ? 515 : n); });
    ASSERT_EQ(list->ValueText(65), QStringLiteral("3"));
    const QString path = folder.filePath(QStringLiteral("bytes.F"));
    ui.QueueSaveFile(path);
    SaveParams(ui, WriteTarget::Elevator, *list, LoadResult{});
    EXPECT_EQ(ReadAll(path).mid(65 * 4, 4), QByteArray("\x41\x00\x03\x02", 4));
}

// A list whose read ended short is no backup: the save names what is
// missing and asks; no means no file.
TEST_F(ParamFiles, AnIncompleteListIsSavedOnlyWhenTheUserSaysSo) {
    FillList(3, [](int n) { return static_cast<uint16_t>(n + 10); });
    LoadResult shortRead;
    shortRead.end = LoadResult::End::Incomplete;
    shortRead.missing = {3, 4};
    const QString path = folder.filePath(QStringLiteral("short.F"));
    for (bool yes : {false, true}) {
        ui.Clear();
        ui.QueueConfirm(yes);
        ui.QueueSaveFile(path);
        SaveParams(ui, WriteTarget::Elevator, *list, shortRead);
        ASSERT_FALSE(ui.Shown().empty());
        EXPECT_EQ(ui.Shown()[0].kind, ShownItem::Kind::Confirm);
        EXPECT_TRUE(ui.Shown()[0].text.contains(QStringLiteral("F3, F4")))
            << ui.Shown()[0].text.toStdString();
        EXPECT_EQ(QFileInfo::exists(path), yes);
    }
    EXPECT_EQ(ReadAll(path).size(), 12);
}

TEST_F(ParamFiles, EmptyListOrCancelledDialogDoNothing) {
    FillList(0, [](int) { return uint16_t{0}; });
    SaveParams(ui, WriteTarget::Elevator, *list, LoadResult{});
    ImportParams(link, ui, WriteTarget::Elevator, *list, [this] { ++reReads; });
    EXPECT_TRUE(ui.Shown().empty()) << "no dialog for an empty list";
    FillList(3, [](int n) { return static_cast<uint16_t>(n); });
    SaveParams(ui, WriteTarget::Elevator, *list, LoadResult{});  // no file chosen: cancelled
    EXPECT_EQ(ui.Shown().size(), 1u);
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(reReads, 0);
}

// Each way a save can fail: the message names the file, and the old file
// keeps every byte.
TEST_F(ParamFiles, FailedSaveLeavesTheOldFileByteForByte) {
    struct Case {
        const char* name;
        std::function<void(const QString& dir, const QString& file)> before;
        std::function<void()> save;  // runs the save under the fault
    };
    const QByteArray old = Bytes({{0, 11}, {1, 22}, {2, 33}});
    FillList(255, [](int n) { return static_cast<uint16_t>(60000 - n); });  // 1020 bytes

    const auto plainSave = [this] { SaveParams(ui, WriteTarget::Elevator, *list, LoadResult{}); };
    const Case cases[] = {
        {"folder without write permission",
         [](const QString& dir, const QString&) {
             QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         [&] {
             PermissionChecksForRoot checks;
             ASSERT_TRUE(checks.Holding());
             plainSave();
         }},
        {"disk full midway", [](const QString&, const QString&) {},
         [&] {
             DiskFullAfter full(512);
             ASSERT_TRUE(full.Holding());
             plainSave();
         }},
        {"file made read-only",
         [](const QString&, const QString& file) {
             QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
         },
         plainSave},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lift.F"));
        WriteAll(path, old);
        c.before(dir.path(), path);
        ui.Clear();
        ui.QueueSaveFile(path);
        c.save();
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(ReadAll(path), old) << c.name;
        ASSERT_EQ(ui.Messages().size(), 1) << c.name;
        EXPECT_TRUE(ui.Messages()[0].contains(QStringLiteral("lift.F"))) << c.name;
        EXPECT_TRUE(ui.Messages()[0].contains(QStringLiteral("原文件未改动"))) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"lift.F"}) << c.name;
    }
}

// --- Import ---

TEST_F(ParamFiles, FileThatCannotBeUsedSendsNothingAndSaysWhy) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType2)));
    link.BoardType = 2;
    FillList(20, [](int) { return uint16_t{0}; });
    const QString empty = folder.filePath(QStringLiteral("empty.F"));
    WriteAll(empty, QByteArray());
    const QString stub = folder.filePath(QStringLiteral("stub.F"));
    WriteAll(stub, QByteArray("\x01\x00\x05", 3));
    struct Case {
        const char* name;
        QString path;
        const char* says;
    };
    const Case cases[] = {
        {"missing", folder.filePath(QStringLiteral("gone.F")), "无法打开文件“gone.F”"},
        {"empty", empty, "文件“empty.F”中没有参数"},
        {"only part of a record", stub, "文件“stub.F”中没有参数"},
    };
    for (const Case& c : cases) {
        ui.Clear();
        const uint64_t mark = sim->RequestCount();
        Import(c.path);
        ASSERT_EQ(ui.Messages().size(), 1) << c.name;
        EXPECT_TRUE(ui.Messages()[0].startsWith(QString::fromUtf8(c.says)))
            << c.name << ": " << ui.Messages()[0].toStdString();
        EXPECT_TRUE(ui.Messages()[0].contains(QStringLiteral("没有发送任何参数"))) << c.name;
        EXPECT_EQ(sim->RequestCount(), mark) << c.name;
        EXPECT_EQ(reReads, 0) << c.name;
        EXPECT_EQ(link.Port.CommBusy.load(), 0) << c.name;
        EXPECT_EQ(ui.WaitCursorDepth(), 0) << c.name;
    }
}

TEST_F(ParamFiles, IncompleteLastRecordIsLeftOutAndTheUserIsTold) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType2)));
    link.BoardType = 2;
    FillList(20, [](int) { return uint16_t{0}; });
    const QString path = folder.filePath(QStringLiteral("cut.F"));
    WriteAll(path, Bytes({{12, 30}, {13, 31}}) + QByteArray("\x0E\x00", 2));
    const uint64_t mark = sim->RequestCount();
    Import(path);
    EXPECT_EQ(Writes(mark), (std::vector<std::string>{"0C1E00", "0D1F00"}));
    EXPECT_EQ(sim->Parameter(12), 30);
    EXPECT_EQ(sim->Parameter(13), 31);
    EXPECT_EQ(ui.Messages(),
              QStringList{QStringLiteral("文件“cut.F”末尾不完整的记录（2字节）未导入。")});
    EXPECT_EQ(reReads, 1);
}

// A 724-byte file (181 records) into a list of 114 rows: exactly 114 writes,
// in file order, each one frame on the wire.
TEST_F(ParamFiles, ImportSendsNoMoreRecordsThanTheListHasRows) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType0Short)));
    link.BoardType = 0;
    FillList(114, [](int) { return uint16_t{0}; });
    std::vector<ParamRecord> records;
    for (int n = 0; n < 181; ++n) records.push_back({static_cast<uint8_t>(n), uint16_t(n + 1)});
    const QString path = folder.filePath(QStringLiteral("setA.F"));
    WriteAll(path, Bytes(records));
    ASSERT_EQ(ReadAll(path).size(), 724);
    const uint64_t mark = sim->RequestCount();
    Import(path);
    const std::vector<std::string> writes = Writes(mark);
    ASSERT_EQ(writes.size(), 114u);
    EXPECT_EQ(writes.front(), "000100");
    EXPECT_EQ(writes.back(), "717200");
    EXPECT_EQ(sim->RequestCount() - mark, 114u) << "nothing but the writes";
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
    ASSERT_EQ(ui.ProgressValues().size(), 1u);
    EXPECT_EQ(ui.ProgressValues().front().back(), 114);
    EXPECT_EQ(reReads, 1);
}

// The third write gets no answer: the import stops there with the message,
// the first two are changed, nothing after the third is sent, and the list
// is read again.
TEST_F(ParamFiles, ImportStopsAtTheFirstFailedWrite) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType2)));
    link.BoardType = 2;
    FillList(20, [](int) { return uint16_t{0}; });
    const uint16_t before15 = sim->Parameter(15);
    const QString path = folder.filePath(QStringLiteral("three.F"));
    WriteAll(path, Bytes({{12, 40}, {13, 41}, {14, 42}, {15, 43}}));
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop, 0, "F50E2A00"});
    const uint64_t mark = sim->RequestCount();
    Import(path);
    EXPECT_EQ(Writes(mark), (std::vector<std::string>{"0C2800", "0D2900", "0E2A00"}));
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("写F14参数失败")});
    EXPECT_EQ(sim->Parameter(12), 40);
    EXPECT_EQ(sim->Parameter(13), 41);
    EXPECT_EQ(sim->Parameter(15), before15);
    EXPECT_EQ(reReads, 1);
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
}

TEST_F(ParamFiles, CancelStopsTheImportSaysSoAndReReads) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType2)));
    link.BoardType = 2;
    FillList(30, [](int) { return uint16_t{0}; });
    std::vector<ParamRecord> records;
    for (int n = 0; n < 30; ++n) records.push_back({static_cast<uint8_t>(n), 5});
    const QString path = folder.filePath(QStringLiteral("many.F"));
    WriteAll(path, Bytes(records));
    ui.CancelProgressAt(4);
    const uint64_t mark = sim->RequestCount();
    Import(path);
    EXPECT_EQ(Writes(mark).size(), 4u);
    EXPECT_EQ(ui.Messages(),
              QStringList{QStringLiteral("导入已取消：文件的30条记录中已处理4条。")});
    EXPECT_EQ(reReads, 1);
}

}  // namespace
}  // namespace zevido::test
