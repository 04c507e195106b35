// Window captions, as the title bar shows them: the main window's is exactly
// "ZEVIDO002" and a box carries its own caption, with nothing the platform
// appends. Runs offscreen and, under a virtual X server, on xcb, where the
// title bar's text is the window's _NET_WM_NAME property.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "app/main_app.h"
#include "app/main_dlg.h"
#include "tests/ui/support/scripted_ui.h"

namespace zevido::test {
namespace {

// What the platform shows as the title of a shown window.
QString PlatformTitle(QWidget& widget) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return widget.windowHandle()->title();
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(widget.winId()), QStringLiteral("-notype"),
                 QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(5000)) return QStringLiteral("<xprop did not answer>");
    // _NET_WM_NAME = "ZEVIDO002"
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype open = out.indexOf(QLatin1Char('"'));
    const qsizetype close = out.lastIndexOf(QLatin1Char('"'));
    if (open < 0 || close <= open) return QStringLiteral("<no title: %1>").arg(out);
    return out.mid(open + 1, close - open - 1);
}

class WindowCaption : public ::testing::Test {
protected:
    void SetUp() override { CMainApp::ConfigureApplication(); }
};

TEST_F(WindowCaption, MainWindowIsExactlyTheProgramCaption) {
    Link link;
    ScriptedUi ui(&link.Frames);
    CMainDlg window(link, ui, [](int index, const PageContext& context) {
        return new CPage(context, index);
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle().toStdString(), "ZEVIDO002");
    EXPECT_EQ(PlatformTitle(window).toStdString(), "ZEVIDO002");
}

TEST_F(WindowCaption, BoxesCarryTheirOwnCaptionOnly) {
    struct Case {
        QString title;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("Application Error"), QStringLiteral("Application Error")},
        {QString(), QStringLiteral("ZEVIDO")},
    };
    for (const Case& c : cases) {
        Link link;
        QtUiServices ui(&link.Frames);
        QString seen;
        QTimer::singleShot(50, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                if (QTest::qWaitForWindowExposed(box)) seen = PlatformTitle(*box);
                box->buttons().front()->click();
            }
        });
        ui.ShowMessage(QStringLiteral("故障码: 32"), UiServices::Icon::Warning, c.title);
        EXPECT_EQ(seen.toStdString(), c.shown.toStdString());
    }
}

}  // namespace
}  // namespace zevido::test
