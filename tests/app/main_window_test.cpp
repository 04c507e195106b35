// Start-up, the eight pages, page switching with the door machine baud, the
// delivery of replies to the current page, timer 1, shutdown and the loss of
// the device.

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "app/line_at_start.h"
#include "link/exchange.h"
#include "tests/app/shell_fixture.h"
#include "ui/page_captions.h"
#include "ui/qt_ui_services.h"

namespace zevido::test {
namespace {

const QString kPortFailed = QStringLiteral("串口初始化失败，请重新设置");
const QString kSettingsTitle = QStringLiteral("串口及专用码设置");

using MainWindow = ShellOnSim;

TEST_F(MainWindow, FirstStartWithoutSettingsShowsTheDialogThenThePages) {
    Window().Initialise();
    EXPECT_EQ(ui.Dialogs(), QStringList{kSettingsTitle});
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_TRUE(Tabs().PagesCreated()) << "a window without pages is a dead end";
    EXPECT_EQ(Tabs().TabBar()->count(), kPageCount);
    EXPECT_EQ(Tabs().CurrentPageIndex(), 0);
    EXPECT_FALSE(link.Port.IsPortOpen()) << "Cancel without stored settings leaves the line closed";
    EXPECT_FALSE(Window().CloseRequested());
}

TEST_F(MainWindow, SettingsStoredFromTheStartDialogEndTheProgramWithoutPages) {
    config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    config.SetDevice(1, QStringLiteral("/nonexistent/ttyZ"));
    config.SetDevice(2, SimDevice());
    ui.QueueDialog([](QDialog& dialog) {
        auto* port = dialog.findChild<QComboBox*>(QStringLiteral("port"));
        ASSERT_NE(port, nullptr);
        port->setCurrentIndex(port->findData(2));
        Click(dialog, "ok");
    });
    Window().Initialise();
    EXPECT_TRUE(Window().CloseRequested()) << ui.Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Tabs().PagesCreated()) << "no page starts on a program that is ending";
}

TEST_F(MainWindow, WithSettingsTheEightCaptionsAppearInOrder) {
    pages = nullptr;  // the program's own
    StoreSettings(QStringLiteral("1N81"), QStringLiteral("19200"), QStringLiteral("38400"),
                  QStringLiteral("A"));
    Window().Initialise();
    EXPECT_EQ(Captions(), (QStringList{"电梯状态", "一般参数", "井道数据", "I/O状态", "故障代码",
                                       "电梯参数", "常用参数", "门机参数"}));
    EXPECT_TRUE(ui.Shown().empty());
    EXPECT_TRUE(link.Port.IsPortOpen());
    EXPECT_EQ(LineSpeedSettled(19200), 19200);
    EXPECT_EQ(link.SpecialCode, 'A');
    EXPECT_EQ(Window().CurrentPageIndex(), 0);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("ZEVIDO002"));
    EXPECT_FALSE(Window().windowIcon().isNull());
}

// A start on a page other than the status page builds that page alone and
// asks only the board type before the page's own load: none of the status
// page's start (probe, floor count parameters) goes out.
TEST_F(MainWindow, AStartOnAnotherPageMakesOnlyThatPagesExchanges) {
    pages = nullptr;  // the program's own
    StoreSettings();
    link.BoardType = 0;
    Window().Initialise(4);  // 故障代码
    EXPECT_EQ(Tabs().CurrentPageIndex(), 4);
    EXPECT_EQ(Tabs().TabBar()->currentIndex(), 4);
    EXPECT_EQ(Window().findChildren<CPage*>().size(), 1) << "only the page shown is built";
    EXPECT_EQ(link.BoardType, 1) << "learnt before the page's load";
    const std::vector<sim::Request> sent = sim.Requests();
    ASSERT_GT(sent.size(), 1u) << "the version query, then the fault page's load";
    EXPECT_EQ(std::string({sent[0].cls, sent[0].cmd}), "AB");
    for (size_t i = 1; i < sent.size(); ++i) {
        EXPECT_NE(std::string({sent[i].cls, sent[i].cmd}), "AB") << "one version query";
        EXPECT_NE(std::string({sent[i].cls, sent[i].cmd}), "A5") << "no parameter read";
    }
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
}

// On the door machine page the line goes to the door machine baud at once.
TEST_F(MainWindow, AStartOnTheDoorPageOpensTheDoorBaudFirst) {
    StoreSettings();
    Window().Initialise(7);
    EXPECT_EQ(Tabs().CurrentPageIndex(), 7);
    EXPECT_EQ(link.DoorMode, 1);
    EXPECT_EQ(LineSpeedSettled(38400), 38400);
    for (const sim::Request& r : sim.Requests()) EXPECT_EQ(r.baud, 38400);
}

// The program's start: the line opens, and the start's first request goes
// out, before the window is built. The start page's own start then asks the
// version no second time (the status page's start, the query before the
// fault page's load), and the door machine page asks nothing at the
// controller's baud.
class StartAhead : public ShellOnSim, public ::testing::WithParamInterface<int> {};

TEST_P(StartAhead, ThePageAsksTheVersionOnceAndGoesOn) {
    const int page = GetParam();
    // The program's own pages; on the door machine page the line alone
    // tells (its page would read the door machine's whole set).
    if (page != kDoorPageIndex) pages = nullptr;
    StoreSettings();
    link.BoardType = 0;
    ASSERT_EQ(OpenLineAhead(link, page), LineAtStart::Open);
    Window().Initialise(page, LineAtStart::Open);
    EXPECT_EQ(Tabs().CurrentPageIndex(), page);
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
    if (page == kDoorPageIndex) {
        for (const sim::Request& r : sim.Requests()) EXPECT_EQ(r.baud, 38400) << r.frame;
        return;
    }
    // The status page's start has ended at its first status request; the
    // fault page has loaded by now.
    const auto statusAsked = [&] {
        for (const sim::Request& r : sim.Requests())
            if (r.cls == 'A' && r.cmd == '0') return true;
        return false;
    };
    if (page == 0) {
        ASSERT_TRUE(PumpUntil(statusAsked, 3000));
    }
    const std::vector<sim::Request> sent = sim.Requests();
    ASSERT_GT(sent.size(), 1u);
    EXPECT_EQ(std::string({sent[0].cls, sent[0].cmd}), "AB");
    for (size_t i = 1; i < sent.size(); ++i)
        EXPECT_NE(std::string({sent[i].cls, sent[i].cmd}), "AB") << "request " << i;
    EXPECT_EQ(link.BoardType, 1) << "learnt from the reply to the request sent ahead";
}

INSTANTIATE_TEST_SUITE_P(StartPages, StartAhead, ::testing::Values(0, 4, kDoorPageIndex));

TEST_F(MainWindow, PortThatDoesNotOpenAtStartGivesTheMessageThenTheDialog) {
    config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    config.SetDevice(1, QStringLiteral("/nonexistent/ttyZ"));
    Window().Initialise();
    ASSERT_GE(ui.Shown().size(), 2u);
    EXPECT_EQ(ui.Shown()[0].text, kPortFailed);
    EXPECT_EQ(ui.Shown()[1].kind, ShownItem::Kind::Dialog);
    EXPECT_EQ(ui.MaxOpenDepth(), 2) << "only the dialog's own message on top of it";
    EXPECT_TRUE(Tabs().PagesCreated());
    EXPECT_FALSE(link.Port.IsPortOpen());
}

TEST_F(MainWindow, CancelAfterAFailedStartLeavesThePagesAndAWorkingSettingsButton) {
    pages = nullptr;  // the program's own
    config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    config.SetDevice(1, QStringLiteral("/nonexistent/ttyZ"));
    Window().show();
    Window().Initialise();  // the message, the dialog, 取消 (re-opening fails again)
    EXPECT_EQ(Captions(), (QStringList{"电梯状态", "一般参数", "井道数据", "I/O状态", "故障代码",
                                       "电梯参数", "常用参数", "门机参数"}));
    ASSERT_EQ(Window().CurrentPageIndex(), 0);
    CPage* status = Tabs().Page(0);
    auto* notice = status->findChild<QLabel*>(QStringLiteral("linkNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return notice->isVisible(); }, 3000));
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("串口设备不存在：COM1 (/nonexistent/ttyZ)")))
        << notice->text().toStdString();
    const size_t boxes = ui.Shown().size();

    // The device is there now: the page's own button, 取消, and the page
    // comes to life by itself.
    config.SetDevice(1, SimDevice());
    auto* button = status->findChild<QPushButton*>(QStringLiteral("settingsButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    button->click();
    EXPECT_EQ(ui.Dialogs().size(), 2) << "the settings dialog from the page";
    EXPECT_TRUE(link.Port.IsPortOpen());
    const uint64_t mark = sim.RequestCount();
    EXPECT_TRUE(PumpUntil(
        [&] {
            for (const sim::Request& r : sim.Requests())
                if (r.index >= mark && r.cls == 'A' && r.cmd == '0') return true;
            return false;
        },
        6000))
        << "the status page polls";
    EXPECT_TRUE(PumpUntil([&] { return !notice->isVisible(); }, 2000));
    EXPECT_EQ(ui.Shown().size(), boxes + 1) << "only the dialog";
}

TEST_F(MainWindow, DoorPageRunsTheLineAtTheDoorBaud) {
    StoreSettings();
    Window().Initialise();
    ASSERT_EQ(LineSpeedSettled(9600), 9600);
    const int waits = ui.WaitCursorsShown();

    Tabs().SelectTab(kDoorPageIndex);
    EXPECT_EQ(LineSpeedSettled(38400), 38400);
    EXPECT_EQ(link.DoorMode, 1);
    EXPECT_EQ(Window().CurrentPageIndex(), 7);
    EXPECT_EQ(ui.WaitCursorsShown(), waits + 1);
    EXPECT_EQ(ui.WaitCursorDepth(), 0);

    Tabs().SelectTab(3);
    EXPECT_EQ(LineSpeedSettled(9600), 9600);
    EXPECT_EQ(link.DoorMode, 0);
    EXPECT_EQ(ui.WaitCursorsShown(), waits + 2);

    // Neither another ordinary page nor the current one touches the line.
    Tabs().SelectTab(5);
    Tabs().ShowPage(5);
    EXPECT_EQ(ui.WaitCursorsShown(), waits + 2);
    EXPECT_EQ(Window().CurrentPageIndex(), 5);
    EXPECT_TRUE(link.Port.IsPortOpen());
    EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(MainWindow, NoDoorBaudStoredMeansTheElevatorBaudInDoorMode) {
    StoreSettings(QStringLiteral("1N81"), QStringLiteral("19200"), QString(), QStringLiteral("A"));
    Window().Initialise();
    Tabs().SelectTab(kDoorPageIndex);
    EXPECT_EQ(link.DoorMode, 1);
    EXPECT_TRUE(link.Port.IsPortOpen());
    EXPECT_EQ(LineSpeedSettled(19200), 19200);
}

TEST_F(MainWindow, FailedReopenOnAPageSwitchShowsOneMessageThenTheDialog) {
    StoreSettings();
    Window().Initialise();
    config.SetDevice(1, QStringLiteral("/nonexistent/ttyZ"));
    Tabs().SelectTab(kDoorPageIndex);
    ASSERT_GE(ui.Shown().size(), 2u);
    EXPECT_EQ(ui.Shown()[0].text, kPortFailed);
    EXPECT_EQ(ui.Shown()[0].waitCursorDepth, 0) << "the wait cursor ends before the message";
    EXPECT_EQ(ui.Shown()[1].text, kSettingsTitle);
    // The dialog's Cancel tried the same device and said so once more.
    EXPECT_EQ(ui.Messages(), (QStringList{kPortFailed, kPortFailed}));
    EXPECT_EQ(Window().CurrentPageIndex(), 7);
    EXPECT_EQ(link.DoorMode, 1);
    EXPECT_FALSE(link.Port.IsPortOpen());

    // Once the device is back, leaving the door page re-opens at the elevator baud.
    config.SetDevice(1, SimDevice());
    ui.Clear();
    Tabs().SelectTab(0);
    EXPECT_TRUE(ui.Shown().empty());
    EXPECT_TRUE(link.Port.IsPortOpen());
    EXPECT_EQ(link.DoorMode, 0);
    EXPECT_EQ(LineSpeedSettled(9600), 9600);
}

// --- Pages that record what the tab control and the frame path tell them ---

struct PageLog {
    std::vector<std::string> events;
    int ticks[kPageCount] = {};
    bool portOpenAtDeletion[kPageCount] = {};
};

class RecordingPage : public CPage {
public:
    RecordingPage(const PageContext& context, int index, PageLog& log)
        : CPage(context, index), m_log(log) {}
    ~RecordingPage() override {
        m_log.portOpenAtDeletion[PageIndex()] = GetLink().Port.IsPortOpen();
    }

    void OnActivate() override {
        Log("activate");
        // An asynchronous status request, answered through OnReplyReady.
        PostRequest(GetLink(), Request::Plain('A', '0'));
    }
    void OnDeactivate() override {
        Log("deactivate");
        CPage::OnDeactivate();
    }
    void OnReplyReady(const VerifiedReply& reply) override {
        Log(std::string("reply ") + reply.Class() + reply.Command() +
            (IsCurrentPage() ? " current" : " not current"));
    }
    void OnTimer1() override { ++m_log.ticks[PageIndex()]; }

    using CPage::StartTimer1;
    using CPage::Timer1Running;

private:
    void Log(const std::string& what) {
        m_log.events.push_back(what + " " + std::to_string(PageIndex()));
    }
    PageLog& m_log;
};

class MainWindowPages : public ShellOnSim {
protected:
    MainWindowPages() {
        pages = [this](int index, const PageContext& context) {
            return new RecordingPage(context, index, log);
        };
    }
    RecordingPage* Page(int index) { return static_cast<RecordingPage*>(Tabs().Page(index)); }
    bool Logged(const std::string& event) {
        return std::find(log.events.begin(), log.events.end(), event) != log.events.end();
    }

    PageLog log;
};

TEST_F(MainWindowPages, RepliesGoToTheCurrentPageOnly) {
    StoreSettings();
    Window().Initialise();
    EXPECT_EQ(log.events.front(), "activate 0");
    ASSERT_TRUE(PumpUntil([&] { return Logged("reply A0 current 0"); }, 3000));

    log.events.clear();
    Tabs().SelectTab(3);
    ASSERT_TRUE(PumpUntil([&] { return Logged("reply A0 current 3"); }, 3000));
    EXPECT_EQ(log.events[0], "deactivate 0");
    EXPECT_EQ(log.events[1], "activate 3");
    for (size_t i = 2; i < log.events.size(); ++i)
        EXPECT_EQ(log.events[i].back(), '3') << log.events[i];

    // Selecting the current tab again tells nobody anything.
    log.events.clear();
    Tabs().ShowPage(3);
    PumpFor(100);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(MainWindowPages, Timer1TicksUntilDeactivationAndSkipsWhileAnExchangeWaits) {
    StoreSettings();
    Window().Initialise();
    Page(0)->StartTimer1(10);
    ASSERT_TRUE(PumpUntil([&] { return log.ticks[0] >= 3; }, 2000));
    {
        BusyScope busy(link);
        const int before = log.ticks[0];
        PumpFor(100);
        EXPECT_EQ(log.ticks[0], before) << "a tick under CommBusy would overwrite TxFrame";
    }
    ASSERT_TRUE(PumpUntil([&] { return log.ticks[0] >= 6; }, 2000));
    Tabs().SelectTab(1);
    EXPECT_FALSE(Page(0)->Timer1Running());
}

// --- Waiting with the event loop: what may and may not run inside a wait ---

// Counts paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

TEST_F(MainWindowPages, AnExchangeWaitPaintsAndTicksButNoRequestOrPageTickGetsIn) {
    StoreSettings();
    Window().show();
    Window().Initialise();
    ASSERT_TRUE(PumpUntil([&] { return Logged("reply A0 current 0"); }, 2000));
    sim.InjectFault(sim::Fault{sim::FaultKind::kDrop}, 10);
    Page(0)->StartTimer1(10);
    PaintCounter paints;
    Window().installEventFilter(&paints);

    // A 10 ms timer of the test's own: how late it comes, and whether an
    // asynchronous request can slip in while the exchange waits.
    QElapsedTimer clock;
    qint64 last = -1, worst = 0;
    int ticks = 0, refused = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0) worst = std::max(worst, now - last);
        last = now;
        if (++ticks == 5) Window().update();
        refused += !PostRequest(link, Request::Plain('A', '4'));
    });
    const int pageTicks = log.ticks[0];
    const uint64_t mark = sim.RequestCount();
    clock.start();
    probe.start(10);
    const bool answered = static_cast<bool>(Exchange(link, Request::Plain('A', 'X'), ExchangeTiming{50, 1}));
    probe.stop();

    EXPECT_FALSE(answered);
    EXPECT_GE(clock.elapsed(), 1600) << "the whole reply budget was waited";
    EXPECT_GT(ticks, 50);
    EXPECT_LT(worst, Patient(150)) << "the window thread was held " << worst << " ms";
    EXPECT_GT(paints.paints, 0) << "the window painted while waiting";
    EXPECT_EQ(refused, ticks) << "no asynchronous request while CommBusy is 1";
    EXPECT_EQ(log.ticks[0], pageTicks) << "a page tick inside the wait would write TxFrame";
    int written = 0;
    for (const sim::Request& r : sim.Requests()) written += r.index >= mark;
    EXPECT_EQ(written, 1) << "only the exchange's own request went out";
}

TEST_F(MainWindow, ABoxForALostLineWaitsUntilTheExchangeIsOver) {
    // Without pages (the settings dialog was never left) the loss is told in
    // a box.
    StoreSettings();
    Window();
    ASSERT_TRUE(link.OpenPort(LinkSettings{1, 'N', 8, 1, 9600, 38400, 'A'}, 9600));
    sim.InjectFault(sim::Fault{sim::FaultKind::kDrop}, 10);
    bool exchangeOver = false, overWhenShown = false;
    int busyWhenShown = -1;
    ui.whileMessageOpen = [&](const QString&) {
        overWhenShown = exchangeOver;
        busyWhenShown = link.Port.CommBusy.load();
    };
    QTimer::singleShot(200, [&] { sim.Stop(); });  // the line goes inside the wait
    Exchange(link, Request::Plain('A', 'X'), ExchangeTiming{50, 2});
    exchangeOver = true;
    EXPECT_FALSE(link.Port.IsPortOpen()) << "the loss was seen inside the exchange";
    ASSERT_TRUE(PumpUntil([&] { return !ui.Messages().isEmpty(); }, 2000));
    PumpFor(100);
    EXPECT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(overWhenShown) << "the box opened in the middle of the exchange";
    EXPECT_EQ(busyWhenShown, 0);
}

TEST_F(MainWindow, WhileAProgressDialogIsOpenOnlyItTakesInput) {
    StoreSettings();
    Window().show();
    Window().Initialise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    const QPoint tab = Tabs().TabBar()->mapTo(&Window(), Tabs().TabBar()->tabRect(3).center());
    QtUiServices real(&link.Frames);
    real.SetParentWindow(&Window());
    {
        std::unique_ptr<ProgressTask> task =
            real.BeginProgress(QStringLiteral("读参数"), 10, /*cancellable=*/true);
        // The dialog shows once the operation has lasted a second.
        ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() != nullptr; }, 3000));
        QTest::mouseClick(Window().windowHandle(), Qt::LeftButton, {}, tab);
        PumpFor(50);
        EXPECT_EQ(Window().CurrentPageIndex(), 0) << "a click reached the window under the progress";
    }
    QTest::mouseClick(Window().windowHandle(), Qt::LeftButton, {}, tab);
    EXPECT_TRUE(PumpUntil([&] { return Window().CurrentPageIndex() == 3; }, 1000))
        << "the same click once the progress is gone";
}

TEST_F(MainWindowPages, ShutdownClosesTheLineBeforeThePagesGo) {
    StoreSettings();
    Window().Initialise();
    ASSERT_TRUE(link.Port.IsPortOpen());
    window.reset();
    for (int i = 0; i < kPageCount; ++i) EXPECT_FALSE(log.portOpenAtDeletion[i]) << "page " << i;
}

// The line behind a path of its own that goes away with the simulator: a
// bare /dev/pts/N would be handed to the next pseudo-terminal another test
// opens, and the window would rightly reconnect to that one.
class MainWindowOnLink : public ShellOnSim {
protected:
    MainWindowOnLink() : ShellOnSim(LinkedSimOptions()) {}
};

TEST_F(MainWindowOnLink, UnpluggedDeviceGivesOneNoticeAndTheSettingsDialogRecovers) {
    config.SetDevice(1, QString::fromStdString(sim.GetOptions().linkPath));
    config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    Window().Initialise();
    ASSERT_TRUE(link.Port.IsPortOpen());
    QStringList notices;
    QObject::connect(&Tabs(), &CPageTabCtrl::LineNoticeChanged,
                     [&](const QString& text) { notices << text; });
    sim.Stop();  // the line goes away under the open port, for good
    ASSERT_TRUE(PumpUntil([&] { return !notices.isEmpty(); }, 3000));
    PumpFor(500);
    EXPECT_EQ(notices, QStringList{QStringLiteral("连接已断开，等待设备…")});
    EXPECT_TRUE(ui.Shown().empty()) << "no box for a lost line";
    EXPECT_FALSE(link.Port.IsPortOpen());
    EXPECT_FALSE(PostRequest(link, Request::Plain('A', '0'))) << "the port is closed";

    // A new line, chosen through the settings dialog with Cancel, ends the wait.
    sim::Simulator other(DefaultSimOptions());
    ASSERT_TRUE(other.Start()) << other.Error();
    config.SetDevice(1, QString::fromStdString(other.DevicePath()));
    Window().RunLinkSettings();  // the status page's "串口及专用码设置", then 取消
    EXPECT_EQ(ui.Dialogs(), QStringList{kSettingsTitle});
    EXPECT_TRUE(link.Port.IsPortOpen());
    EXPECT_TRUE(PumpUntil([&] { return other.LineSpeed() == 9600; }, 1000));
    EXPECT_TRUE(PumpUntil([&] { return notices.size() == 2; }, 2000));
    EXPECT_EQ(notices.value(1), QStringLiteral("已重新连接"));
    EXPECT_TRUE(ui.Messages().isEmpty());
    window.reset();
    other.Stop();
}

TEST_F(MainWindow, ReturnPressesNoButtonOnAnyPage) {
    // The program's own pages with their buttons; the two parameter pages,
    // whose first load reads for seconds, as plain pages with a button of
    // the page base.
    int plainPresses = 0;
    pages = [&plainPresses](int index, const PageContext& context) -> CPage* {
        if (index != 5 && index != kDoorPageIndex) return CPageTabCtrl::MakeDefaultPage(index, context);
        auto* page = new CPage(context, index);
        auto* button = new QPushButton(QStringLiteral("刷新"), page);
        QObject::connect(button, &QPushButton::clicked, [&plainPresses] { ++plainPresses; });
        return page;
    };
    StoreSettings();
    Window().show();
    Window().Initialise();
    ASSERT_TRUE(Tabs().PagesCreated());
    int buttons = 0;
    for (int index = 0; index < kPageCount; ++index) {
        Tabs().SelectTab(index);
        PumpFor(50);
        // What the page shows of itself on entering (a progress box) is no
        // concern here.
        const size_t shown = ui.Shown().size();
        for (QPushButton* button : Tabs().Page(index)->findChildren<QPushButton*>()) {
            ++buttons;
            EXPECT_FALSE(button->isDefault()) << "page " << index;
            EXPECT_FALSE(button->autoDefault()) << "page " << index;
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(&Window(), Qt::Key_Return);
            QTest::keyClick(&Window(), Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(ui.Shown().size(), shown)
                << "page " << index << ", " << button->text().toStdString() << ": "
                << ui.Shown().back().text.toStdString();
        }
    }
    EXPECT_GT(buttons, 0);
    EXPECT_EQ(plainPresses, 0);
    EXPECT_TRUE(ui.Dialogs().isEmpty()) << "the settings button was not pressed";
    // Nor does Escape end the program.
    QTest::keyClick(&Window(), Qt::Key_Escape);
    PumpFor(50);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(Window().CloseRequested());
}

}  // namespace
}  // namespace zevido::test
