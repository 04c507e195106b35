// Saving parameter files, and the check of a file to import: a save that
// fails leaves the old file byte for byte, and a file that is not the list's
// is refused (or, when it is another list's, asked about) with its cause.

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

    QTemporaryDir folder;
    std::shared_ptr<ParamTable> table = std::make_shared<ParamTable>(ParamSet::A);
    std::unique_ptr<CParamList> list;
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
    EXPECT_TRUE(ui.Shown().empty()) << "no dialog for an empty list";
    FillList(3, [](int n) { return static_cast<uint16_t>(n); });
    SaveParams(ui, WriteTarget::Elevator, *list, LoadResult{});  // no file chosen: cancelled
    EXPECT_EQ(ui.Shown().size(), 1u);
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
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

// --- The file an import or a compare chooses ---

std::vector<ParamRecord> WholeSet(ParamSet set, uint16_t value) {
    std::vector<ParamRecord> records;
    for (int n = 0; n < ParamCount(set); ++n) records.push_back({static_cast<uint8_t>(n), value});
    return records;
}

// Every file that is not this list's whole file is refused before anything
// could be sent, and the message names the cause.
TEST_F(ParamFiles, AFileThatIsNotThisListsIsRefusedWithItsCause) {
    struct Case {
        const char* name;
        WriteTarget page;
        ParamSet set;
        QByteArray bytes;  // empty and `folder` true: the path is a folder
        const char* says;
        bool asks = false;  // another list's file: a question, not a refusal
    };
    QByteArray text = "F0,12,rated speed\nF1,1500,acceleration\n";
    while (text.size() < 460) text += "F2,3,more text of a note renamed .F\n";
    text.truncate(460);
    QByteArray random(1020, '\0');
    for (int i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 7919 + 13) % 251 + 1);
    QByteArray reserved = Bytes(WholeSet(ParamSet::C, 5));
    reserved[4 * 9 + 1] = 7;
    std::vector<ParamRecord> twice = WholeSet(ParamSet::C, 5);
    twice[10].number = 9;
    std::vector<ParamRecord> downward = WholeSet(ParamSet::C, 5);
    std::swap(downward[20], downward[21]);
    QByteArray large(1 << 20, '\0');
    const Case cases[] = {
        {"text", WriteTarget::Elevator, ParamSet::C, text, "是文本文件"},
        {"random", WriteTarget::Elevator, ParamSet::C, random, "不是参数文件"},
        {"reserved byte", WriteTarget::Elevator, ParamSet::C, reserved, "第 10 条记录的保留字节不是 0"},
        {"a number twice", WriteTarget::Elevator, ParamSet::C, Bytes(twice), "第 11 条记录再次给出 F9"},
        {"out of order", WriteTarget::Elevator, ParamSet::C, Bytes(downward),
         "第 22 条记录 F20 排在 F21 之后"},
        {"leftover bytes", WriteTarget::Elevator, ParamSet::C,
         Bytes(WholeSet(ParamSet::C, 5)) + QByteArray("\x01\x00", 2), "不是整条记录"},
        {"a megabyte", WriteTarget::Elevator, ParamSet::C, large, "有 1048576 字节"},
        {"empty", WriteTarget::Elevator, ParamSet::C, QByteArray(), "中没有参数"},
        {"board type 3's file on board type 1", WriteTarget::Elevator, ParamSet::C,
         Bytes(WholeSet(ParamSet::D, 5)), "有 153 个参数，是电梯参数（D 表）的文件；这台控制器有 255 个参数",
         true},
        {"the elevator's file on the door page", WriteTarget::DoorMachine, ParamSet::Door,
         Bytes(WholeSet(ParamSet::C, 5)), "有 255 个参数，是电梯参数（C 表）的文件；这台门机有 127 个参数",
         true},
        {"the door machine's file on the elevator page", WriteTarget::Elevator, ParamSet::B,
         Bytes(WholeSet(ParamSet::Door, 5)), "是门机参数的文件；这台控制器有 114 个参数", true},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("file.F"));
        WriteAll(path, c.bytes);
        ui.Clear();
        ui.QueueOpenFile(path);  // and no to the question, if one comes
        EXPECT_FALSE(ChooseParamFile(ui, c.page, QStringLiteral("导入"), WholeList(c.set))) << c.name;
        const ShownItem& told = ui.Shown().back();
        EXPECT_EQ(told.kind, c.asks ? ShownItem::Kind::Confirm : ShownItem::Kind::Message) << c.name;
        EXPECT_TRUE(told.text.contains(QString::fromUtf8(c.says))) << c.name << ": " << told.text.toStdString();
        EXPECT_EQ(told.text.contains(QStringLiteral("没有发送任何参数")), !c.asks) << c.name;
    }
    ui.Clear();
    ui.QueueOpenFile(folder.path());
    EXPECT_FALSE(ChooseParamFile(ui, WriteTarget::Elevator, QStringLiteral("导入"), WholeList(ParamSet::C)));
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages()[0].contains(QStringLiteral("是文件夹"))) << ui.Messages()[0].toStdString();
}

// Another list's file, taken after the question: only the numbers this list
// has. A door machine file gives everything but F0.
TEST_F(ParamFiles, AFileTheUserTakesAfterTheQuestionGivesOnlyTheListsNumbers) {
    const QString path = folder.filePath(QStringLiteral("file.F"));
    WriteAll(path, Bytes(WholeSet(ParamSet::C, 9)));
    ui.QueueOpenFile(path);
    ui.QueueConfirm(true);
    const std::optional<ChosenParamFile> elevator =
        ChooseParamFile(ui, WriteTarget::DoorMachine, QStringLiteral("导入"), WholeList(ParamSet::Door));
    ASSERT_TRUE(elevator);
    ASSERT_EQ(elevator->records.size(), 126u) << "F1-F126";
    EXPECT_EQ(elevator->records.front().number, 1);
    EXPECT_EQ(elevator->records.back().number, 126);

    WriteAll(path, Bytes(WholeSet(ParamSet::Door, 4)));
    ui.Clear();
    ui.QueueOpenFile(path);
    const std::optional<ChosenParamFile> door =
        ChooseParamFile(ui, WriteTarget::DoorMachine, QStringLiteral("导入"), WholeList(ParamSet::Door));
    ASSERT_TRUE(door);
    EXPECT_EQ(door->records.size(), 126u);
    EXPECT_EQ(door->records.front().number, 1) << "the door machine's F0 is never written";
    EXPECT_TRUE(ui.Messages().isEmpty()) << "a door file that holds F0 is no fault";
}

}  // namespace
}  // namespace zevido::test
