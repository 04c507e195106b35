// The parameter workbench on the elevator page against the simulator: the
// search line, the history of reads and confirmed writes, the marks, the
// compare view and the reports.

#include "pages/params/param_workbench.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>

#include "core/params/param_file_codec.h"
#include "core/wire/hex_codec.h"
#include "dialogs/compare_dlg.h"
#include "dialogs/param_history_dlg.h"
#include "dialogs/snapshot_chooser_dlg.h"
#include "pages/params/tab_elevator_params.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

// Fixture that joins the elevator page, a simulated controller and a workbench with a history file
// of its own. Dialogs are answered by handlers queued beforehand, so a test queues its answers in
// the order the dialogs will open and only then starts the action. Results are checked on three
// sides: the list, the simulator's parameters and requests, and the stored history.
class Workbench : public LivePage {
protected:
    void SetUp() override {
        // The file lies in this test's own temporary folder, so each test starts with an empty
        // history and can count snapshots and writes exactly.
        workbench.UseHistory(folder.filePath(QStringLiteral("history.sqlite")));
        ASSERT_TRUE(workbench.History());
    }
    // Connects the workbench but leaves OnActivate to the test, so that a fault can be injected or
    // another workbench set before the first read.
    TabElevParam& Open() {
        // The shortest list (set B, 114 rows) keeps each read to a few seconds.
        EXPECT_TRUE(StartLink(LiveOptions(sim::Board::kType0Short)));
        link.BoardType = 0;
        TabElevParam& tab = MakePage<TabElevParam>();
        tab.Tools().SetWorkbench(&workbench);
        return tab;
    }
    TabElevParam& Page() { return static_cast<TabElevParam&>(*page); }
    CParamList& List() { return Page().List(); }
    // An empty string means that the row carries no mark.
    QString Tooltip(int row) {
        return List().model()->index(row, 0).data(Qt::ToolTipRole).toString();
    }
    QLineEdit& Search() { return *Page().Tools().SearchLine(); }
    // Filtered rows are hidden, not removed, so a row keeps its index under a filter. The index
    // equals the parameter number only while the list is whole; with one parameter missing, the
    // rows after it move up.
    std::vector<int> Shown() {
        std::vector<int> rows;
        for (int row = 0; row < List().RowCount(); ++row)
            if (!List().isRowHidden(row)) rows.push_back(row);
        return rows;
    }
    static constexpr int kRows = 114;
    // A parameter of set B that the value editor changes.
    static int ValueParameter(int from) {
        // Searches upward from the given number and includes it, so a caller that needs several
        // distinct parameters passes the last result plus one. The result is -1 when no such
        // parameter is left.
        for (int n = from; n < kRows; ++n)
            if (EditorFor(0, n) == EditorKind::Value) return n;
        return -1;
    }
    // Types a value into the editor of a row and confirms it. The answer is queued first because
    // the emitted click opens the dialog; when this returns, the edit has run and the tests check
    // the simulator at once.
    void EditTo(int row, const QString& value) {
        ui.QueueDialog([value](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("value"));
            // A failed ASSERT leaves only this handler, not the test that queued it.
            ASSERT_NE(edit, nullptr);
            edit->setText(value);
            Click(dialog, "ok");
        });
        List().selectRow(row);
        emit List().RowClicked(row);
    }
    // Answers the export dialog: the format and, for the record, the site and
    // the engineer.
    void QueueExport(bool pdf, const QString& site = QString(),
                     const QString& engineer = QString()) {
        // Captures by value, because the handler runs after this function has returned and its
        // parameters are gone.
        ui.QueueDialog([=](QDialog& dialog) {
            dialog.findChild<QRadioButton*>(pdf ? QStringLiteral("pdf") : QStringLiteral("csv"))
                ->setChecked(true);
            if (pdf) {
                dialog.findChild<QLineEdit*>(QStringLiteral("site"))->setText(site);
                dialog.findChild<QLineEdit*>(QStringLiteral("engineer"))->setText(engineer);
            }
            Click(dialog, "ok");
        });
    }
    // Extracts the text with the external pdftotext program, where "-" sends it to standard
    // output. The result is empty if the program doesn't finish within 30 seconds. Since the text
    // comes back in NFKC form, an expected string that NFKC would change has to be normalised the
    // same way before it is looked for.
    QString PdfText(const QString& path) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        if (!text.waitForFinished(30000)) return {};
        // The text map names some ideographs by a radical of the same glyph.
        return QString::fromUtf8(text.readAllStandardOutput())
            .normalized(QString::NormalizationForm_KC);
    }
    static QString Today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

    // The 'F','5' writes the simulator received, as (parameter, value digits).
    std::vector<std::string> Writes() const {
        // The arguments begin with the parameter number as two hex digits, so F12 starts with 0C;
        // the value digits follow.
        std::vector<std::string> writes;
        for (const sim::Request& r : sim->Requests())
            if (r.cls == 'F' && r.cmd == '5' && r.valid) writes.push_back(r.args);
        return writes;
    }

    // Members are destroyed in reverse order: the workbench goes before the folder that holds its
    // history file is removed.
    QTemporaryDir folder;
    ParamWorkbench workbench{ui};
};

TEST_F(Workbench, SearchFiltersByNumberAndTextAndAFilteredRowEditsItsOwnParameter) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    ASSERT_EQ(List().RowCount(), kRows);

    Search().setText(QStringLiteral("F12"));
    EXPECT_EQ(Shown(), std::vector<int>{12});
    Search().setText(QStringLiteral("速度"));
    // The expected rows come from the parameter texts themselves, so the test doesn't depend on
    // which numbers have 速度 in their text. The ASSERT below keeps an empty list from passing as a
    // match.
    std::vector<int> speed;
    for (int n = 0; n < kRows; ++n)
        if (ParamText(ParamSet::B, n).find("速度") != std::string::npos) speed.push_back(n);
    ASSERT_FALSE(speed.empty());
    EXPECT_EQ(Shown(), speed);
    Search().clear();
    EXPECT_EQ(Shown().size(), static_cast<size_t>(kRows));

    // The edit is made while the filter hides the other rows. If the visible position were taken
    // for the number, the single row shown would be edited as F0 instead of Fn.
    const int n = ValueParameter(20);
    Search().setText(QStringLiteral("F%1").arg(n));
    ASSERT_EQ(Shown(), std::vector<int>{n});
    EditTo(n, QStringLiteral("77"));
    EXPECT_EQ(sim->Parameter(n), 77);
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].substr(0, 2), ByteToHex(static_cast<uint8_t>(n)));
    EXPECT_EQ(List().ValueText(n), QStringLiteral("77"));
    EXPECT_EQ(Shown(), std::vector<int>{n}) << "the filter holds across the edit";
}

TEST_F(Workbench, TwoReadsWithAChangeBetweenThemMarkAndCompareExactlyThatParameter) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    const int changed = 30;
    // Changes the value in the simulator only, between the read of OnActivate and that of Refresh.
    // The sum is an int, hence the cast back to 16 bits.
    sim->SetParameter(changed, static_cast<uint16_t>(sim->Parameter(changed) + 5));
    tab.Refresh();
    ASSERT_EQ(List().RowCount(), kRows);

    // The newest snapshot comes first: index 0 is the read made by Refresh, index 1 the one made
    // by OnActivate.
    const std::vector<SnapshotSummary> snapshots = workbench.History()->ListSnapshots("elevator");
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].valueCount, kRows);
    EXPECT_EQ(snapshots[0].origin.elevatorId, "DT-0001") << "the controller's own ID";
    EXPECT_FALSE(snapshots[0].origin.programName.isEmpty());
    // Goes through all 114 rows, so a mark on an unchanged parameter fails the test as surely as a
    // missing one on F30.
    for (int row = 0; row < kRows; ++row) {
        const bool marked = !Tooltip(row).isEmpty();
        EXPECT_EQ(marked, row == changed) << "F" << row;
    }

    // Starts at a count that can't occur, so a compare dialog that never opened isn't taken for
    // one without differences.
    int differences = -1;
    bool differsAtChanged = false;
    // Two dialogs follow each other: the chooser, which is confirmed with the first read, and then
    // the compare view, which is only inspected.
    ui.QueueDialog([&](QDialog& dialog) {
        auto& chooser = static_cast<CSnapshotChooserDlg&>(dialog);
        chooser.Select(snapshots[1].id);  // the first read
        Click(dialog, "ok");
    });
    ui.QueueDialog([&](QDialog& dialog) {
        auto& compare = static_cast<CCompareDlg&>(dialog);
        differences = compare.DifferenceCount();
        for (const CompareEntry& e : compare.Entries())
            if (e.number == changed) differsAtChanged = e.Differs();
    });
    Page().Tools().Compare();
    EXPECT_EQ(differences, 1);
    EXPECT_TRUE(differsAtChanged);
}

TEST_F(Workbench, AFileWithThreeDifferencesWritesOnlyTheTwoTickedOnes) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    // Builds a file from what the list shows, so that it agrees with the controller everywhere
    // until three values are altered below. Row and number are the same here because the read was
    // whole.
    std::vector<ParamRecord> records;
    for (int row = 0; row < List().RowCount(); ++row)
        records.push_back(
            {static_cast<uint8_t>(row), static_cast<uint16_t>(List().ValueText(row).toUInt())});
    // Each search starts one past the last hit, which gives three different parameters in
    // ascending order.
    const int a = ValueParameter(20), b = ValueParameter(a + 1), c = ValueParameter(b + 1);
    for (int n : {a, b, c}) records[static_cast<size_t>(n)].value += 3;
    const QString path = folder.filePath(QStringLiteral("other.F"));
    {
        // The inner block closes the file at its end, so the bytes are on disk before the compare
        // opens it.
        const std::vector<uint8_t> bytes = EncodeParamFile(records);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    // Marks the present end of the request log, so that only requests made from here on are
    // counted as written by the compare view.
    const uint64_t mark = sim->RequestCount();
    int before = -1, after = -1;
    // Three answers in the order they are needed: the chooser's button for a file, the path for
    // the open dialog, and the work in the compare view.
    ui.QueueDialog([](QDialog& chooser) { Click(chooser, "file"); });
    ui.QueueOpenFile(path);
    ui.QueueDialog([&](QDialog& dialog) {
        auto& compare = static_cast<CCompareDlg&>(dialog);
        before = compare.DifferenceCount();
        compare.SetTicked(a, true);
        compare.SetTicked(c, true);
        // The view stays open across the write, and its count is taken again afterwards: 3
        // differences less the 2 written leaves 1, the unticked b.
        compare.WriteTicked();
        after = compare.DifferenceCount();
    });
    Page().Tools().Compare();
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 1);
    // Holds the numbers alone, in the order sent. The expected list has a before c and no b, so an
    // extra write or another order fails.
    std::vector<std::string> written;
    for (const sim::Request& r : sim->Requests())
        if (r.index >= mark && r.cls == 'F' && r.cmd == '5') written.push_back(r.args.substr(0, 2));
    EXPECT_EQ(written, (std::vector<std::string>{ByteToHex(static_cast<uint8_t>(a)),
                                                 ByteToHex(static_cast<uint8_t>(c))}));
    EXPECT_EQ(sim->Parameter(a), records[static_cast<size_t>(a)].value);
    EXPECT_NE(sim->Parameter(b), records[static_cast<size_t>(b)].value);
    ASSERT_FALSE(ui.Messages().isEmpty());
    EXPECT_TRUE(ui.Messages().back().contains(QStringLiteral("已写入并确认")))
        << ui.Messages().back().toStdString();
}

TEST_F(Workbench, AConfirmedWriteIsStoredAndMarked) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    const int n = ValueParameter(40);
    // Taken from the simulator before the edit, as the old value that both the history entry and
    // the row's tooltip must show.
    const uint16_t before = sim->Parameter(n);
    EditTo(n, QStringLiteral("123"));
    const std::vector<ConfirmedWrite> writes = workbench.History()->WritesOf("elevator", n);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].oldValue, before);
    EXPECT_EQ(writes[0].newValue, 123);
    EXPECT_TRUE(Tooltip(n).contains(QString::number(before)));

    // Without its read-back a write is not confirmed, and not stored.
    sim->InjectFault(
        sim::Fault(sim::FaultKind::kDrop, 0, "A5" + ByteToHex(static_cast<uint8_t>(n))), 2);
    EditTo(n, QStringLiteral("124"));
    // The write did reach the controller, so the parameter is 124, but the history still holds
    // only the entry for 123: being sent isn't enough to be stored.
    EXPECT_EQ(sim->Parameter(n), 124);
    EXPECT_EQ(workbench.History()->WritesOf("elevator", n).size(), 1u);
}

// A bit field is edited on a fresh read: the old value stored is what the
// controller held then, not what the list showed from an earlier read.
TEST_F(Workbench, ABitFieldWriteStoresTheControllersOldValue) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    const int n = 25;
    // Stops here if F25 has no bit editor; the handler below would otherwise find no bit0 box and
    // use a null pointer.
    ASSERT_EQ(EditorFor(0, n), EditorKind::Bits);
    sim->SetParameter(n, 0x0010);  // changed behind the list's back
    ui.QueueDialog([](QDialog& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("bit0"))->setChecked(true);
        Click(dialog, "ok");
    });
    List().selectRow(n);
    emit List().RowClicked(n);
    // 0x0010 with bit 0 ticked gives 0x0011. The edit starts from the value the controller holds
    // now and changes only the ticked bit.
    ASSERT_EQ(sim->Parameter(n), 0x0011);
    const std::vector<ConfirmedWrite> writes = workbench.History()->WritesOf("elevator", n);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].oldValue, 0x0010);
    EXPECT_EQ(writes[0].newValue, 0x0011);
    EXPECT_EQ(writes[0].source, WriteSource::Edit);
}

// An import is the compare view's 写入选中: each confirmed write is stored
// as an import, with the value the controller had.
TEST_F(Workbench, AnImportStoresEachConfirmedWriteAsAnImport) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    const int n = ValueParameter(30);
    const uint16_t before = sim->Parameter(n);
    // All values are the controller's own except the one for n, which is 9 higher, so the file
    // holds 114 records and exactly one difference.
    std::vector<ParamRecord> records;
    for (int k = 0; k < kRows; ++k)
        records.push_back({static_cast<uint8_t>(k), k == n ? uint16_t(before + 9) : sim->Parameter(k)});
    const QString path = folder.filePath(QStringLiteral("lift.F"));
    {
        // The file is closed at the end of this block, before the import reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::vector<uint8_t> bytes = EncodeParamFile(records);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    // An import asks for the file at once, without the snapshot chooser. The handler ticks nothing
    // itself, so the differing row has to come ticked already; in the compare started from the
    // tools, the test ticks its rows by hand.
    ui.QueueOpenFile(path);
    ui.QueueDialog([](QDialog& dialog) { Click(dialog, "writeTicked"); });
    page->findChild<QPushButton*>(QStringLiteral("import"))->click();
    EXPECT_EQ(sim->Parameter(n), before + 9);
    ASSERT_EQ(Writes().size(), 1u) << "only the parameter that differs";
    const std::vector<ConfirmedWrite> writes = workbench.History()->WritesOf("elevator", n);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].source, WriteSource::Import);
    EXPECT_EQ(writes[0].oldValue, before);
    EXPECT_EQ(writes[0].origin.elevatorId, "DT-0001");
    EXPECT_TRUE(Tooltip(n).contains(QString::number(before))) << "marked as written";
}

// A list whose read did not end whole is exported or compared only when the
// user, told what it lacks, says so.
TEST_F(Workbench, AShortListIsExportedOrComparedOnlyWhenTheUserSaysSo) {
    TabElevParam& tab = Open();
    // Must be set before OnActivate, which makes the read that is to fall short. 0C is 12 in hex,
    // so the list ends up with 113 rows.
    sim->InjectFault(sim::Fault(sim::FaultKind::kDrop, 0, "A50C"), 2);  // F12
    tab.OnActivate();
    ASSERT_EQ(List().RowCount(), kRows - 1);
    const QString csvPath = folder.filePath(QStringLiteral("short.csv"));
    // The refusal has to come first: it must leave no file, whereas a file written in the accepted
    // round would still be there and spoil that check.
    for (bool yes : {false, true}) {
        ui.Clear();
        ui.QueueConfirm(yes);
        QueueExport(false);
        ui.QueueSaveFile(csvPath);
        Page().Tools().Export();
        // The question comes before the export dialog, so it is the first item shown, and it names
        // the parameter that is lacking.
        ASSERT_FALSE(ui.Shown().empty());
        EXPECT_EQ(ui.Shown().front().kind, ShownItem::Kind::Confirm);
        EXPECT_TRUE(ui.Shown().front().text.contains(QStringLiteral("F12")))
            << ui.Shown().front().text.toStdString();
        EXPECT_EQ(QFileInfo::exists(csvPath), yes);
    }
    ui.Clear();
    Page().Tools().Compare();  // no to the question: no snapshot chooser
    // The question is the only item shown, so the refusal ended the compare before any other
    // dialog opened.
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown().front().kind, ShownItem::Kind::Confirm);
}

TEST_F(Workbench, ExportWritesTheListAsCsvAndAsAPdfRecord) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    const QString csvPath = folder.filePath(QStringLiteral("list.csv"));
    QueueExport(false);
    ui.QueueSaveFile(csvPath);
    Page().Tools().Export();
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray text = csv.readAll();
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF"));
    // After the 3-byte mark is cut off, splitting at the line feed gives 1 heading, 114 rows and 1
    // empty piece, 116 in all. Line i + 1 belongs to Fi, so F12 is at index 13. The carriage
    // return stays at the end of each line, which is why the heading is trimmed.
    const QList<QByteArray> lines = text.mid(3).split('\n');
    ASSERT_EQ(lines.size(), kRows + 2) << "heading, rows, and the empty piece after the last CRLF";
    // The list's columns: its headings, in its order.
    EXPECT_EQ(lines[0].trimmed(), QByteArray("编号,参数,说明"));
    EXPECT_TRUE(lines[13].startsWith("F12," + List().ValueText(12).toUtf8() + ","))
        << lines[13].toStdString();
    EXPECT_TRUE(
        QString::fromUtf8(lines[13]).contains(QString::fromStdString(ParamText(ParamSet::B, 12))));

    // The record, with the fault records the fault page read and their texts.
    workbench.SetFaultRecords({{"0", "18", "1", "23-06-15 12:30", "自学习不能完成"}});
    const QString pdfPath = folder.filePath(QStringLiteral("record.pdf"));
    QueueExport(true, QStringLiteral("滨江花园3号楼"), QStringLiteral("李工"));
    ui.QueueSaveFile(pdfPath);
    Page().Tools().Export();
    const QString record = PdfText(pdfPath);
    // Both sides are in NFKC form, since PdfText has already normalised the record.
    for (const char* expected :
         {"DT-0001", "滨江花园3号楼", "李工", "自学习不能完成", "23-06-15 12:30"})
        EXPECT_TRUE(
            record.contains(QString::fromUtf8(expected).normalized(QString::NormalizationForm_KC)))
            << expected;
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
}

// The format chosen decides what is written: a name typed without an
// extension gets the format's, and the save dialog offers only that format
// and proposes the elevator ID and the day.
TEST_F(Workbench, ExportWritesTheChosenFormatUnderTheProposedOrTypedName) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    struct Case {
        bool pdf;
        const char* filter;
        const char* suffix;
        // The first bytes the file must have, so that the content is checked and not just the
        // extension.
        QByteArray starts;
    };
    const Case cases[] = {
        {true, "PDF 文件 (*.pdf)", ".pdf", "%PDF"},
        {false, "CSV 文件 (*.csv)", ".csv", "\xEF\xBB\xBF"},
    };
    for (const Case& c : cases) {
        // Forgets the earlier round, so that the search below finds the save dialog of this
        // format.
        ui.Clear();
        // The flag becomes a digit, giving typed-1 for the PDF and typed-0 for the CSV, so the
        // rounds don't share a file.
        const QString typed = folder.filePath(QStringLiteral("typed-%1").arg(c.pdf));
        QueueExport(c.pdf);
        ui.QueueSaveFile(typed);
        Page().Tools().Export();
        // The export dialog comes up as well, so the save dialog is looked up by its kind rather
        // than by position.
        const auto save =
            std::find_if(ui.Shown().begin(), ui.Shown().end(),
                         [](const ShownItem& i) { return i.kind == ShownItem::Kind::SaveFile; });
        ASSERT_NE(save, ui.Shown().end());
        EXPECT_EQ(save->filter, QString::fromUtf8(c.filter));
        EXPECT_EQ(save->proposedName,
                  QStringLiteral("DT-0001_") + Today() + QString::fromLatin1(c.suffix));
        QFile written(typed + QString::fromLatin1(c.suffix));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << written.fileName().toStdString();
        EXPECT_TRUE(written.readAll().startsWith(c.starts)) << c.suffix;
        EXPECT_FALSE(QFileInfo::exists(typed)) << "nothing under the name without extension";
    }
}

// Site, engineer and format are asked once: the next export offers them.
TEST_F(Workbench, TheExportDialogKeepsSiteEngineerAndFormat) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    QueueExport(true, QStringLiteral("滨江花园3号楼"), QStringLiteral("李工"));
    ui.QueueSaveFile(folder.filePath(QStringLiteral("first.pdf")));
    Page().Tools().Export();
    QString site, engineer, elevatorId;
    // Starts as false, so the final check passes only if the second dialog really came up with PDF
    // chosen.
    bool pdf = false;
    // Only reads the fields of the second dialog and fills in nothing, so whatever they hold was
    // put there by the program.
    ui.QueueDialog([&](QDialog& dialog) {
        site = dialog.findChild<QLineEdit*>(QStringLiteral("site"))->text();
        engineer = dialog.findChild<QLineEdit*>(QStringLiteral("engineer"))->text();
        elevatorId = dialog.findChild<QLineEdit*>(QStringLiteral("elevatorId"))->text();
        pdf = dialog.findChild<QRadioButton*>(QStringLiteral("pdf"))->isChecked();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("导出参数"));
    });
    Page().Tools().Export();
    EXPECT_EQ(site, QStringLiteral("滨江花园3号楼"));
    EXPECT_EQ(engineer, QStringLiteral("李工"));
    EXPECT_EQ(elevatorId, QStringLiteral("DT-0001")) << "the controller's ID";
    EXPECT_TRUE(pdf);
}

TEST_F(Workbench, ADamagedHistoryIsToldOnceAndThePageWorksWithoutIt) {
    // 2048 letters z lack the header of an SQLite database, so the file exists but can't be opened
    // as a history.
    const QString garbage = folder.filePath(QStringLiteral("garbage.sqlite"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'z'));
    }
    // Uses the same ui as the fixture's workbench, so its message is counted with all others.
    ParamWorkbench damaged{ui};
    damaged.UseHistory(garbage);
    EXPECT_EQ(damaged.History(), nullptr);
    ASSERT_EQ(ui.Messages().size(), 1);
    TabElevParam& tab = Open();
    // Replaces the fixture's working workbench, which Open has just set, before the first read.
    tab.Tools().SetWorkbench(&damaged);
    tab.OnActivate();
    EXPECT_EQ(List().RowCount(), kRows);
    const int n = ValueParameter(40);
    EditTo(n, QStringLiteral("55"));
    EXPECT_EQ(sim->Parameter(n), 55);
    tab.Refresh();
    // Two reads and a write have passed without a history to store them in, and the message from
    // UseHistory is still the only one.
    EXPECT_EQ(ui.Messages().size(), 1) << ui.Messages().join('|').toStdString();
}

// What the shared history brought from a colleague's laptop (received
// records of the same controller) is offered beside this laptop's reads, by
// engineer, compares with the list, and is in the elevator's maintenance
// record.
TEST_F(Workbench, AColleaguesReadAndWriteOfTheSameControllerAreOfferedAndRecorded) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    ParamHistory& history = *workbench.History();
    const std::vector<SnapshotSummary> own = history.ListSnapshots("elevator");
    ASSERT_EQ(own.size(), 1u);
    // Starts from a copy of this laptop's own read, so controller and values agree. One value is
    // then raised by 4, which makes it the only difference to the list.
    std::optional<Snapshot> theirs = history.LoadSnapshot(own[0].id);
    ASSERT_TRUE(theirs);
    const int changed = ValueParameter(30);
    theirs->values[static_cast<size_t>(changed)].value += 4;
    // A uid, day and author of its own make the copy a separate record instead of the read it was
    // taken from.
    theirs->summary.uid = QStringLiteral("6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b");
    theirs->summary.takenAt = own[0].takenAt.addDays(-3);
    theirs->summary.author = {QStringLiteral("Bo"), QStringLiteral("laptop-b")};
    ASSERT_EQ(history.AddReceived(*theirs), ParamHistory::Kept::Added);
    ConfirmedWrite write(own[0].takenAt.addDays(-3), own[0].origin, changed, 1, 2);
    write.uid = QStringLiteral("7a2b3c4d-5e6f-4a1b-9c2d-3e4f5a6b7c8d");
    write.author = theirs->summary.author;
    ASSERT_EQ(history.AddReceived(write), ParamHistory::Kept::Added);

    QStringList engineers;
    int differences = -1;
    ui.QueueDialog([&](QDialog& dialog) {
        auto* rows = dialog.findChild<QTreeWidget*>(QStringLiteral("snapshots"));
        ASSERT_NE(rows, nullptr);
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            engineers << rows->topLevelItem(i)->text(4);
        // AddReceived reports only whether the record was kept, so the id to select is looked up
        // through the received flag.
        for (const SnapshotSummary& s : history.ListSnapshots("elevator"))
            if (s.received) static_cast<CSnapshotChooserDlg&>(dialog).Select(s.id);
        Click(dialog, "ok");
    });
    ui.QueueDialog([&](QDialog& dialog) {
        differences = static_cast<CCompareDlg&>(dialog).DifferenceCount();
    });
    Page().Tools().Compare();
    // Newest first: today's own read, then the one dated three days earlier. The dash stands for
    // an engineer whose name isn't set.
    EXPECT_EQ(engineers, (QStringList{QStringLiteral("—"), QStringLiteral("Bo")}))
        << "this laptop's read (no name set) and the colleague's";
    EXPECT_EQ(differences, 1);

    const QString pdfPath = folder.filePath(QStringLiteral("record.pdf"));
    QueueExport(true);
    ui.QueueSaveFile(pdfPath);
    Page().Tools().Export();
    const QString text = PdfText(pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("维护记录"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("laptop-b")));
    EXPECT_TRUE(text.contains(QStringLiteral("F%1").arg(changed)));
}

// "历史…" without a shared history: the controller's reads and writes of
// this laptop, newest first, and why no other laptop's are there; nothing
// goes to the controller while the list is open.
TEST_F(Workbench, TheHistoryListsThisControllersReadsAndWritesWithoutAServer) {
    TabElevParam& tab = Open();
    tab.OnActivate();
    // With the first read above, this edit and the refresh after it, the history holds three
    // entries: read, write, read.
    const int n = ValueParameter(20);
    const uint16_t before = sim->Parameter(n);
    EditTo(n, QStringLiteral("77"));
    ASSERT_EQ(sim->Parameter(n), 77);
    tab.Refresh();
    ASSERT_EQ(List().RowCount(), kRows);

    QStringList rows;
    QString notice, controller;
    // Starts as true, the opposite of what is expected, so the check can't pass unless the handler
    // has run.
    bool waiting = true;
    size_t requests = 0;
    ui.QueueDialog([&](QDialog& dialog) {
        auto& history = static_cast<CParamHistoryDlg&>(dialog);
        requests = sim->Requests().size();
        const ParamHistoryModel& model = history.Model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            // Begins at kKind and leaves out the columns before it. Cells are joined with bars, so
            // empty ones show as bars in a row: a read has three empty cells between its count and
            // the dash.
            for (int c = ParamHistoryModel::kKind; c < model.columnCount(); ++c)
                cells << model.index(row, c).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        waiting = history.Waiting();
        notice = history.ServerNotice();
        controller = dialog.findChild<QLabel*>(QStringLiteral("controller"))->text();
        // Lets the event loop run with the dialog open, so that a request started by a timer or a
        // queued call would show up in the count.
        PumpFor(200);
        EXPECT_EQ(sim->Requests().size(), requests) << "the list asks the controller nothing";
    });
    QPushButton* button = tab.findChild<QPushButton*>(QStringLiteral("history"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    button->click();
    ASSERT_EQ(ui.Dialogs().last(), QStringLiteral("参数历史"));
    // The three rows expected below are the refresh, the edit and the first read. The write's row
    // also gives the old value, the new one and 修改 as its source.
    const QString count = QStringLiteral("%1 个参数").arg(kRows);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("读取|") + count + QStringLiteral("||||—|") +
                                     QSysInfo::machineHostName() + QStringLiteral("|本机"),
                                 QStringLiteral("写入|F%1|%2|77|修改|—|").arg(n).arg(before) +
                                     QSysInfo::machineHostName() + QStringLiteral("|本机"),
                                 QStringLiteral("读取|") + count + QStringLiteral("||||—|") +
                                     QSysInfo::machineHostName() + QStringLiteral("|本机")}));
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(notice.contains(QStringLiteral("未设置共享历史服务器"))) << notice.toStdString();
    EXPECT_TRUE(controller.contains(QStringLiteral("DT-0001"))) << controller.toStdString();
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
}

}  // namespace
}  // namespace zevido::test
