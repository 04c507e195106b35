// The program's own UI services: boxes and progress hold the delivery gate
// closed while they are open; the link's error box carries its title.

#include "ui/qt_ui_services.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <QtTest/QTest>

#include "app/shell_link_ui.h"
#include "tests/ui/support/scripted_ui.h"

namespace zevido::test {
namespace {

// Finds an open box by its Qt class, since the services under test hand out no pointer to it. The
// first match wins and null means none exists, so callers must test the result before using it,
// and a test should keep one box of a type alive at a time.
template <typename T>
T* OpenTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(w)) return found;
    return nullptr;
}

TEST(QtUiServices, MessageBoxHoldsTheGateWhileOpen) {
    Link link;
    QtUiServices ui(&link.Frames);
    // Starts as true, the value the test rejects, so a callback that does not run fails the check
    // below.
    bool gateOpenInside = true;
    QString text;
    // Queued before the call because ShowMessage returns only once the box is closed; the timer
    // fires in the event loop that runs meanwhile. Capturing locals by reference works for the
    // same reason.
    QTimer::singleShot(100, [&] {
        QMessageBox* box = OpenTopLevel<QMessageBox>();
        ASSERT_NE(box, nullptr);
        text = box->text();
        gateOpenInside = link.Frames.GateOpen();
        // Comes last: the click closes the box, so its text and the gate must be read before it.
        box->buttons().front()->click();
    });
    ui.ShowMessage(QStringLiteral("故障码: 32"), UiServices::Icon::Warning, QString());
    EXPECT_EQ(text, QStringLiteral("故障码: 32"));
    EXPECT_FALSE(gateOpenInside);
    EXPECT_TRUE(link.Frames.GateOpen());
}

TEST(QtUiServices, ProgressHoldsTheGateAndReportsCancel) {
    Link link;
    QtUiServices ui(&link.Frames);
    {
        std::unique_ptr<ProgressTask> task = ui.BeginProgress(QStringLiteral("读参数"), 10, true);
        EXPECT_FALSE(link.Frames.GateOpen());
        task->SetValue(3);
        EXPECT_FALSE(task->Cancelled());
        QProgressDialog* dialog = OpenTopLevel<QProgressDialog>();
        ASSERT_NE(dialog, nullptr);
        dialog->cancel();
        EXPECT_TRUE(task->Cancelled());
    }
    EXPECT_TRUE(link.Frames.GateOpen());
    {
        std::unique_ptr<ProgressTask> task = ui.BeginProgress(QStringLiteral("读参数"), 10, false);
        // Finding no dialog is accepted too. If there is one, even a direct cancel() must leave
        // the task uncancelled.
        if (QProgressDialog* dialog = OpenTopLevel<QProgressDialog>()) dialog->cancel();
        EXPECT_FALSE(task->Cancelled()) << "no Cancel where the operation has no stop";
    }
}

// A question guards a reset, a learning run or a write: Return (pressed on
// site to close boxes) and Escape answer no, and a click on the first button
// answers yes.
TEST(QtUiServices, QuestionsDefaultToNo) {
    enum class Answer { Return, Escape, FirstButton };
    struct Case {
        UiServices::Buttons buttons;
        Answer answer;
        bool expected;
    };
    // Both button sets are crossed with the three answers, and only FirstButton expects true.
    const Case cases[] = {
        {UiServices::Buttons::OkCancel, Answer::Return, false},
        {UiServices::Buttons::OkCancel, Answer::Escape, false},
        {UiServices::Buttons::OkCancel, Answer::FirstButton, true},
        {UiServices::Buttons::YesNo, Answer::Return, false},
        {UiServices::Buttons::YesNo, Answer::Escape, false},
        {UiServices::Buttons::YesNo, Answer::FirstButton, true},
    };
    for (const Case& c : cases) {
        Link link;
        QtUiServices ui(&link.Frames);
        QString title;
        QTimer::singleShot(50, [&] {
            QMessageBox* box = OpenTopLevel<QMessageBox>();
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            switch (c.answer) {
                case Answer::Return:
                    // The key goes to the box, not to a button, so the box's own default button
                    // decides the answer.
                    QTest::keyClick(box, Qt::Key_Return);
                    break;
                case Answer::Escape:
                    QTest::keyClick(box, Qt::Key_Escape);
                    break;
                case Answer::FirstButton:
                    box->buttons().front()->click();
                    break;
            }
        });
        EXPECT_EQ(ui.Confirm(QStringLiteral("确定复位吗?"), c.buttons), c.expected)
            << int(c.buttons) << " " << int(c.answer);
        // Also shows that the callback ran, as title would otherwise still be empty.
        EXPECT_EQ(title, QStringLiteral("ZEVIDO"));
    }
}

TEST(QtUiServices, ProgressCarriesTheProgramCaption) {
    Link link;
    QtUiServices ui(&link.Frames);
    // The task must stay in scope while its dialog is looked up.
    std::unique_ptr<ProgressTask> task = ui.BeginProgress(QStringLiteral("读参数"), 10, true);
    QProgressDialog* dialog = OpenTopLevel<QProgressDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ZEVIDO"));
}

TEST(ShellLinkUi, FailedPortStepShowsTheApplicationErrorBoxWithTheGateClosed) {
    Link link;
    ScriptedUi ui(&link.Frames);
    ShellLinkUi linkUi(link, ui);
    link.SetUi(&linkUi);
    bool gateOpenInside = true;
    // Samples the gate while the scripted message counts as open; after the call it would be too
    // late.
    ui.whileMessageOpen = [&](const QString&) { gateOpenInside = link.Frames.GateOpen(); };
    link.Port.ReportCommError(QStringLiteral("SetCommState()"));
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].title, QStringLiteral("Application Error"));
    EXPECT_EQ(ui.Shown()[0].icon, UiServices::Icon::Error);
    // The reported step name is placed between the "WARNING:  " prefix, with two spaces, and "
    // Failed"; text after that is left unchecked.
    EXPECT_TRUE(ui.Shown()[0].text.startsWith(QStringLiteral("WARNING:  SetCommState() Failed")));
    EXPECT_FALSE(gateOpenInside);
    // Locals are destroyed in reverse order, so linkUi goes before link; detaching keeps link from
    // holding a pointer to a destroyed object.
    link.SetUi(nullptr);
}

// The program opens the line before its window exists: what the line has
// to say meanwhile waits for the window, then shows in order, and once
// released a box shows at once again.
TEST(ShellLinkUi, BoxesHeldWhileTheWindowIsBuiltShowInOrderOnRelease) {
    Link link;
    ScriptedUi ui(&link.Frames);
    ShellLinkUi linkUi(link, ui);
    link.SetUi(&linkUi);
    linkUi.HoldBoxes();
    link.Port.ReportCommError(QStringLiteral("SetCommState()"));
    // One box comes through the port's error path and one directly, so both routes must share the
    // same hold and order.
    linkUi.ShowMessage(QStringLiteral("second"));
    EXPECT_TRUE(ui.Shown().empty());
    linkUi.ReleaseBoxes();
    ASSERT_EQ(ui.Shown().size(), 2u);
    EXPECT_EQ(ui.Shown()[0].title, QStringLiteral("Application Error"));
    EXPECT_EQ(ui.Shown()[1].text, QStringLiteral("second"));
    linkUi.ShowMessage(QStringLiteral("third"));
    // Two released boxes plus this one make 3, with no second ReleaseBoxes call.
    EXPECT_EQ(ui.Messages().size(), 3);
    link.SetUi(nullptr);
}

}  // namespace
}  // namespace zevido::test
