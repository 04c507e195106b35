// Every page and every dialog, in both languages, at its minimum size and at
// 1500 x 1050, shows each of its texts whole: no label, button, tab, header
// or cell narrower than its text (a cell whose tooltip holds its text
// passes), nothing outside its window. The same program runs at the scale
// factor 2 (ZEVIDO_TEST_SCALE=2, registered as "AtScale2."), where rounding
// of the fonts differs. The screen is 1366 x 768 (logical) in both runs, and
// the window's minimum size must fit it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "app/main_app.h"
#include "core/params/bit_labels.h"
#include "core/params/param_catalogue.h"
#include "dialogs/bits_dlg.h"
#include "dialogs/clock_dlg.h"
#include "dialogs/com_set_dlg.h"
#include "dialogs/compare_dlg.h"
#include "dialogs/disp_code_dlg.h"
#include "dialogs/export_dlg.h"
#include "dialogs/floor_lock_dlg.h"
#include "dialogs/ic_dlg.h"
#include "dialogs/login_dlg.h"
#include "dialogs/param_history_dlg.h"
#include "dialogs/period_dlg.h"
#include "dialogs/recorder_dlg.h"
#include "dialogs/recorder_settings_dlg.h"
#include "dialogs/shared_history_dlg.h"
#include "dialogs/snapshot_chooser_dlg.h"
#include "dialogs/traffic_monitor_dlg.h"
#include "dialogs/value_dlg.h"
#include "i18n/shown_text.h"
#include "i18n/translation.h"
#include "link/exchange.h"
#include "link/settings_store.h"
#include "tests/app/shell_fixture.h"
#include "tests/ui/support/text_fit.h"

namespace zevido::test {
namespace {

// The laptop screen every run has, in logical pixels.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
const QSize kLarge(1500, 1050);

struct LanguageCase {
    const char* name;
    Language language;
};

class LayoutFit : public ShellOnSim, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        ShellOnSim::SetUp();
        ASSERT_TRUE(translation.Install(GetParam().language));
        pages = nullptr;  // the program's own
    }
    // The cut texts of `widget` at `size` (its minimum when empty).
    QStringList CutAt(QWidget& widget, QSize size = QSize()) {
        if (!size.isValid()) size = widget.minimumSize().expandedTo(widget.minimumSizeHint());
        widget.resize(size);
        PumpFor(150);
        return CutTexts(widget);
    }
    void ExpectWhole(QWidget& widget, const QString& where) {
        for (const QSize& size : {QSize(), kLarge}) {
            const QStringList cut = CutAt(widget, size);
            SaveShot(widget, where);
            EXPECT_TRUE(cut.isEmpty())
                << GetParam().name << ", " << where.toStdString() << " at " << widget.width() << "x"
                << widget.height() << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
        }
    }
    // A dialog shown at its minimum size and large, with its own caption.
    void ExpectDialogWhole(QDialog& dialog, const QString& where) {
        dialog.show();
        PumpFor(50);
        EXPECT_FALSE(dialog.windowTitle().isEmpty()) << where.toStdString();
        EXPECT_NE(dialog.windowTitle(), QStringLiteral("Dialog")) << where.toStdString();
        ExpectWhole(dialog, where);
        dialog.hide();
    }

    // With ZEVIDO_LAYOUT_SHOTS=DIR each window checked is kept as a picture
    // too, for a look by eye: DIR/<language>-<where>-<width>x<height>.png.
    static void SaveShot(QWidget& widget, QString where) {
        const QString folder = qEnvironmentVariable("ZEVIDO_LAYOUT_SHOTS");
        if (folder.isEmpty()) return;
        where.replace(QLatin1Char(' '), QLatin1Char('_'));
        widget.grab().save(
            QDir(folder).filePath(QStringLiteral("%1-%2-%3x%4.png")
                                      .arg(QString::fromLatin1(GetParam().name), where)
                                      .arg(widget.width())
                                      .arg(widget.height())));
    }

    InterfaceTranslation translation;
};

TEST_P(LayoutFit, EveryPageAtTheMinimumSizeAndLarge) {
    StoreSettings();
    // The fast line: the parameter pages read their lists sooner.
    config.WriteRaw(QStringLiteral("fastline"), QStringLiteral("1"));
    sim.AddFaultRecord(42, 7);
    Window().show();
    Window().Initialise();
    ASSERT_TRUE(Tabs().PagesCreated());
    const QSize least = Window().minimumSize().expandedTo(Window().minimumSizeHint());
    EXPECT_LE(least.width(), kScreenWidth);
    // The title bar and a task bar take some 80 pixels of the screen.
    EXPECT_LE(least.height(), kScreenHeight - 80);
    for (int i = 0; i < kPageCount; ++i) {
        Tabs().SelectTab(i);
        // The data pages read inside the switch; the live ones take a few polls.
        PumpFor(1500);
        ExpectWhole(Window(), QStringLiteral("page %1").arg(i));
    }
}

// A silent controller: the notices of the status and I/O pages in their room.
TEST_P(LayoutFit, TheNoticesOfASilentLineFit) {
    StoreSettings();
    Window().show();
    Window().Initialise();
    link.SpecialCode = 'q';  // the controller answers 'A' only
    for (int i : {0, 3}) {
        Tabs().SelectTab(i);
        PumpFor(2500);
        ExpectWhole(Window(), QStringLiteral("silent page %1").arg(i));
    }
}

TEST_P(LayoutFit, EveryDialogAtItsMinimumSizeAndLarge) {
    // The settings dialog with a stored port that is gone: the line under
    // the lists says why.
    StoreSettings(QStringLiteral("2N81"));
    config.SetDevice(2, QStringLiteral("/nonexistent/ttyUSB0"));
    {
        CComSetDlg dialog(link, ui);
        ExpectDialogWhole(dialog, QStringLiteral("settings"));
    }
    StoreSettings();
    ASSERT_TRUE(link.OpenPort(*LoadLinkSettings(), 9600));
    {
        CLoginDlg dialog(link, ui);
        ExpectDialogWhole(dialog, QStringLiteral("login"));
    }
    {
        CClockDlg dialog(ui);
        dialog.SetFields(ClockFields{26, 12, 31, 23, 59, 59});
        ExpectDialogWhole(dialog, QStringLiteral("clock"));
    }
    {
        // The longest parameter text of every set.
        QString longest;
        for (ParamSet set : {ParamSet::A, ParamSet::B, ParamSet::C, ParamSet::D, ParamSet::Door})
            for (int n = 0; n < ParamCount(set); ++n)
                if (ShownText(TextId(set, n)).size() > longest.size())
                    longest = ShownText(TextId(set, n));
        CValueDlg dialog(ui);
        dialog.SetDescription(longest);
        dialog.SetValueText(QStringLiteral("-32768"));
        ExpectDialogWhole(dialog, QStringLiteral("value"));
    }
    for (size_t k = 0; k < kBitLabelKeyCount; ++k) {
        CBitsDlg dialog;
        dialog.SetTitle(ShownText(kBitLabelKeys[k].textId), kBitLabelKeys[k].text);
        dialog.SetValueText("A5F0");
        ExpectDialogWhole(dialog, QStringLiteral("bits %1").arg(kBitLabelKeys[k].textId));
    }
    {
        CDispCodeDlg dialog(ui);
        dialog.SetDescription(ShownText(TextId(ParamSet::A, 65)));
        dialog.SetCode(12);
        ExpectDialogWhole(dialog, QStringLiteral("display code"));
    }
    {
        CPeriodDlg dialog(ui, 8, 30, 17, 45);
        ExpectDialogWhole(dialog, QStringLiteral("period"));
    }
    {
        CFloorLockDlg dialog(link, ui, true);
        dialog.ReadPeriods();
        ExpectDialogWhole(dialog, QStringLiteral("floor lock"));
    }
    {
        CICDlg dialog(link, ui);
        ExpectDialogWhole(dialog, QStringLiteral("IC card"));
    }
    {
        std::vector<CompareEntry> entries;
        for (int n = 0; n < 40; ++n) {
            entries.push_back({{n, uint16_t(n * 100), uint16_t(n % 3 ? n * 100 : 65535)},
                               QStringLiteral("F%1").arg(n),
                               ShownText(TextId(ParamSet::A, n))});
        }
        CCompareDlg dialog(
            ui, QStringLiteral("电梯参数 2026-12-31 23:59"), entries,
            [](int, uint16_t v) { return QString::number(v); },
            [](int, uint16_t v) -> std::optional<uint16_t> { return v; });
        ExpectDialogWhole(dialog, QStringLiteral("compare"));
    }
    {
        std::vector<SnapshotSummary> snapshots;
        for (int i = 0; i < 3; ++i) {
            SnapshotSummary s;
            s.id = i + 1;
            s.takenAt = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58));
            s.origin = {QStringLiteral("elevator"), 1, QStringLiteral("C"),
                        QStringLiteral("N32-MB V3.02"), QStringLiteral("楼1号梯A")};
            s.valueCount = 255;
            snapshots.push_back(s);
        }
        CSnapshotChooserDlg dialog(snapshots, true);
        ExpectDialogWhole(dialog, QStringLiteral("snapshot chooser"));
    }
    {
        // Both kinds of record from three places, and the longest line under
        // the list: a server that failed.
        std::vector<HistoryRecord> records;
        for (int i = 0; i < 6; ++i) {
            HistoryRecord r;
            r.kind = i % 2 ? HistoryRecord::Kind::Write : HistoryRecord::Kind::Snapshot;
            r.at = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58 - i));
            r.uid = QStringLiteral("uid-%1").arg(i);
            r.origin = {QStringLiteral("elevator"), 1, QStringLiteral("C"),
                        QStringLiteral("N32-MB V3.02"), QStringLiteral("楼1号梯A")};
            r.author = {i < 2 ? QStringLiteral("欧阳明远") : QString(),
                        QStringLiteral("SERVICE-LAPTOP-07")};
            r.valueCount = 255;
            r.number = 254;
            r.oldValue = 65535;
            r.newValue = 32768;
            r.source = static_cast<WriteSource>(i % 4);
            r.inLocalFile = i % 3 != 2;
            r.onServer = i % 3 != 0;
            r.received = i >= 2;
            records.push_back(r);
        }
        CParamHistoryDlg dialog(
            {QStringLiteral("N32-MB V3.02"), QStringLiteral("楼1号梯A")}, records,
            [](const HistoryRecord&, uint16_t v) { return QString::number(v); }, nullptr,
            QString());
        SharedListing failed;
        failed.problem = SharedProblem::Password;
        failed.text = SharedProblemText(SharedProblem::Password,
                                        *ParseSharedServerAddress(QStringLiteral(
                                            "postgresql://service@history.example:5432/zevido")),
                                        QString());
        dialog.ShowServerAnswer(failed);
        ExpectDialogWhole(dialog, QStringLiteral("parameter history"));
    }
    {
        CExportDlg dialog({QStringLiteral("楼1号梯A"), QStringLiteral("N32-MB V3.02"), 1,
                           QStringLiteral("C"), QStringLiteral("2026-12-31 23:59")});
        ExpectDialogWhole(dialog, QStringLiteral("export"));
    }
    {
        CTrafficMonitorDlg dialog(link, ui);
        dialog.show();
        // A few frames of each kind in the list.
        for (int i = 0; i < 3; ++i) Exchange(link, Request::Plain('A', 'B'), ExchangeTiming{50, 1});
        Exchange(link, Request::Plain('A', 'Z'), ExchangeTiming{20, 1});
        ExpectDialogWhole(dialog, QStringLiteral("traffic monitor"));
    }
    {
        CSharedHistoryDlg dialog(ui);
        ExpectDialogWhole(dialog, QStringLiteral("shared history"));
    }
    {
        CRecorderSettingsDlg dialog(RecorderSettings{});
        ExpectDialogWhole(dialog, QStringLiteral("recorder settings"));
    }
    {
        // The recorder window on the live recording of the simulator.
        QTemporaryDir folder;
        RecordingStore store;
        ASSERT_TRUE(store.Open(folder.filePath(QStringLiteral("history.sqlite"))));
        Recorder recorder(link);
        recorder.AddSink(&store);
        EXPECT_TRUE(recorder.Start());
        CRecorderDlg dialog(recorder, store, ui);
        dialog.ListRecordings();
        dialog.show();
        PumpFor(1500);
        ExpectDialogWhole(dialog, QStringLiteral("recorder"));
        recorder.Stop();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutFit,
                         ::testing::Values(LanguageCase{"Chinese", Language::Chinese},
                                           LanguageCase{"English", Language::English}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zevido::test

// A main of its own: the offscreen screen is made 1366 x 768 logical pixels
// at the scale factor asked for (ZEVIDO_TEST_SCALE, default 1) before the
// application exists.
int main(int argc, char** argv) {
    bool ok = false;
    int scale = qEnvironmentVariableIntValue("ZEVIDO_TEST_SCALE", &ok);
    if (!ok || scale < 1) scale = 1;
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(zevido::test::kScreenWidth * scale)
                   .arg(zevido::test::kScreenHeight * scale)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    if (scale != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication app(argc, argv);
    zevido::CMainApp::ConfigureApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
