// The clock dialog's OK: the first field, in the dialog's order, that is no
// number or out of range is refused with its prompt and gets the focus;
// month 0 and day 0 pass; Cancel keeps the caller's fields.

#include "dialogs/clock_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "tests/ui/support/scripted_ui.h"

namespace zevido::test {
namespace {

// Types texts into the clock dialog's line edits, clicks its buttons and checks what Fields()
// returns afterwards. One test runs the table of OK cases, each on a fresh dialog, and checks
// either the accepted numbers or the prompt, the focus and the untouched fields; the other covers
// the opening values and Cancel. The names here are the object names of the line edits, and their
// order is shared by the texts of a case and the expected values, so one index means the same
// field in all of them.
const char* const kNames[] = {"year", "month", "day", "hour", "minute", "second"};

struct OkCase {
    const char* name;
    const char* texts[6];
    const char* prompt;  // nullptr: accepted
    const char* focus;   // the refused field
    ClockFields result;  // when accepted
};

// A leading blank, a plus sign and trailing letters pass, and 030 is decimal 30, not octal 24. An
// empty text has a prompt of its own, whereas -5 and a number too large for the field get the
// range prompt, so neither may wrap round to a valid value. With hour 24, the later x and 99 bring
// no second prompt, because checking ends at the first refusal.
const OkCase kCases[] = {
    {"month and day 0", {"0", "0", "0", "0", "0", "0"}, nullptr, nullptr, {0, 0, 0, 0, 0, 0}},
    {"upper bounds",
     {"99", "12", "31", "23", "59", "59"},
     nullptr,
     nullptr,
     {99, 12, 31, 23, 59, 59}},
    {"leading number of digits and letters",
     {"26", "12abc", " 21", "+10", "030", "45"},
     nullptr,
     nullptr,
     {26, 12, 21, 10, 30, 45}},
    {"hour 24; minute and second not examined",
     {"26", "12", "21", "24", "x", "99"},
     "请输入 0 到 23 之间的整数。",
     "hour",
     {}},
    {"negative month",
     {"26", "-5", "21", "10", "30", "45"},
     "请输入 0 到 12 之间的整数。",
     "month",
     {}},
    {"no number",
     {"26", "12", "", "10", "30", "45"},
     "请输入一个非负整数。",
     "day",
     {}},
    {"year 100",
     {"100", "12", "21", "10", "30", "45"},
     "请输入 0 到 99 之间的整数。",
     "year",
     {}},
    {"second 60",
     {"26", "12", "21", "10", "30", "60"},
     "请输入 0 到 59 之间的整数。",
     "second",
     {}},
    {"huge",
     {"26", "12", "99999999999999999999", "10", "30", "45"},
     "请输入 0 到 31 之间的整数。",
     "day",
     {}},
};

TEST(ClockDlg, OkChecksTheFieldsInOrder) {
    for (const OkCase& c : kCases) {
        ScriptedUi ui;
        QWidget window;
        window.show();
        CClockDlg dialog(ui, &window);
        // No case types hour 4, so finding 4 after a refused OK shows that nothing was copied from
        // the edits.
        dialog.SetFields(ClockFields{1, 2, 3, 4, 5, 6});
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        for (int i = 0; i < 6; ++i)
            dialog.findChild<QLineEdit*>(QLatin1String(kNames[i]))->setText(c.texts[i]);
        Click(dialog, "ok");
        if (!c.prompt) {
            EXPECT_TRUE(ui.Messages().isEmpty()) << c.name;
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
            const ClockFields f = dialog.Fields();
            EXPECT_EQ((std::vector<unsigned>{f.year, f.month, f.day, f.hour, f.minute, f.second}),
                      (std::vector<unsigned>{c.result.year, c.result.month, c.result.day,
                                             c.result.hour, c.result.minute, c.result.second}))
                << c.name;
            continue;
        }
        EXPECT_EQ(ui.Messages(), QStringList{QString::fromUtf8(c.prompt)}) << c.name;
        EXPECT_TRUE(dialog.isVisible()) << c.name << ": stays open";
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QLineEdit*>(QLatin1String(c.focus)))
            << c.name;
        EXPECT_EQ(dialog.Fields().hour, 4u) << c.name << ": the caller's fields stay";
    }
}

TEST(ClockDlg, OpensWithTheFieldsAndCancelKeepsThem) {
    ScriptedUi ui;
    CClockDlg dialog(ui);
    dialog.SetFields(ClockFields{26, 0, 7, 23, 5, 0});
    // Values below ten are shown without a leading zero.
    const char* const shown[] = {"26", "0", "7", "23", "5", "0"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QLatin1String(kNames[i]))->text(), shown[i]);
    // The edit gives Cancel something to discard; without it hour 23 would prove nothing.
    dialog.findChild<QLineEdit*>(QStringLiteral("hour"))->setText("9");
    dialog.show();
    Click(dialog, "cancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Fields().hour, 23u);
}

}  // namespace
}  // namespace zevido::test
