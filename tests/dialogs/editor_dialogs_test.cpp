// The editors that never talk to the controller, driven through their real
// widgets offscreen: what OK hands back, and what it refuses.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "dialogs/bits_dlg.h"
#include "dialogs/disp_code_dlg.h"
#include "dialogs/period_dlg.h"
#include "dialogs/value_dlg.h"
#include "tests/ui/support/scripted_ui.h"

namespace zevido::test {
namespace {

// Finds a widget by object name and type together. A miss is reported with the name looked for,
// which tells which lookup of a test failed.
template <class T>
T* Child(QDialog& dialog, const char* name) {
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

struct ValueCase {
    const char* typed;
    bool accepted;
    // The 16 bits handed back. A negative entry comes back as its two's complement, so -1 is
    // 65535; not compared for refused entries.
    uint16_t value;
};

TEST(ValueDlg, OkTakesOnlyANumberThatFitsAndKeepsTheDialogOpenOtherwise) {
    // The accepted range joins the signed and unsigned 16-bit ranges. 70000 lies above 65535 and
    // -32769 just below -32768, so both are refused, as are an empty text and trailing letters.
    // Blanks around a number are accepted.
    const ValueCase cases[] = {
        {"12", true, 12}, {" 300 ", true, 300}, {"-1", true, 65535}, {"65535", true, 65535},
        {"", false, 0},   {"12abc", false, 0},  {"70000", false, 0}, {"-32769", false, 0},
    };
    for (const ValueCase& c : cases) {
        ScriptedUi ui;
        CValueDlg dialog(ui);
        dialog.SetDescription(QStringLiteral("检修速度"));
        dialog.SetValueText(QStringLiteral("250"));
        EXPECT_EQ(Child<QLabel>(dialog, "description")->text(), QStringLiteral("检修速度"));
        QLineEdit* edit = Child<QLineEdit>(dialog, "value");
        EXPECT_EQ(edit->text(), QStringLiteral("250"));
        edit->setText(QString::fromUtf8(c.typed));
        Click(dialog, "ok");
        // A dialog that has not been closed also has the result Rejected, so this comparison
        // covers the refused entries that leave it open.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(dialog.Value(), c.value) << c.typed;
            // The text comes back exactly as typed: " 300 " keeps its blanks although the value is
            // 300.
            EXPECT_EQ(dialog.ValueText(), QString::fromUtf8(c.typed));
            EXPECT_TRUE(ui.Messages().isEmpty());
        } else {
            EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("请输入-32768到65535之间的整数")})
                << c.typed;
            // A refused OK leaves the text given by SetValueText in place, not the one typed.
            EXPECT_EQ(dialog.ValueText(), QStringLiteral("250"));
        }
    }
}

TEST(ValueDlg, CancelKeepsTheCallersText) {
    ScriptedUi ui;
    CValueDlg dialog(ui);
    dialog.SetValueText(QStringLiteral("7"));
    Child<QLineEdit>(dialog, "value")->setText(QStringLiteral("9"));
    Click(dialog, "cancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.ValueText(), QStringLiteral("7"));
}

// Collects the numbers of the ticked boxes in ascending order, so the result can be compared with
// a sorted list.
std::vector<int> Ticked(QDialog& dialog) {
    std::vector<int> ticked;
    for (int k = 0; k < 16; ++k) {
        // The temporary byte array behind constData() lives until the end of the whole condition,
        // so the name stays valid during the lookup.
        if (Child<QCheckBox>(dialog, QStringLiteral("bit%1").arg(k).toLatin1().constData())
                ->isChecked())
            ticked.push_back(k);
    }
    return ticked;
}

TEST(BitsDlg, TicksTheBitsLowBytePairFirstAndGivesUpperCaseDigitsBack) {
    CBitsDlg dialog;
    dialog.SetTitle(QStringLiteral("停靠层站1-16"), "停靠层站1-16");
    // The first two digits hold bits 0 to 7 and the last two bits 8 to 15. Here ff ticks 0 to 7
    // and 01 ticks bit 8.
    dialog.SetValueText("ff01");
    EXPECT_EQ(Ticked(dialog), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Child<QCheckBox>(dialog, "bit0")->text(), QStringLiteral("1楼"));
    EXPECT_EQ(Child<QCheckBox>(dialog, "bit15")->text(), QStringLiteral("16楼"));
    // Clearing bit 1 turns the first byte from FF into FD, and setting bit 15 turns the second
    // from 01 into 81, which gives FD81. The digits come back in upper case though they were given
    // in lower case.
    Child<QCheckBox>(dialog, "bit1")->setChecked(false);
    Child<QCheckBox>(dialog, "bit15")->setChecked(true);
    Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ValueText(), "FD81");
}

TEST(BitsDlg, AnUnknownTitleKeepsNumbersAndCancelKeepsTheDigits) {
    CBitsDlg dialog;
    // The trailing blank makes this a different title from the one above, so the boxes get plain
    // numbers, counted from 1, instead of floor names.
    dialog.SetTitle(QStringLiteral("停靠层站1-16 "), "停靠层站1-16 ");
    dialog.SetValueText("0100");
    EXPECT_EQ(Child<QCheckBox>(dialog, "bit0")->text(), QStringLiteral("1"));
    EXPECT_EQ(Child<QCheckBox>(dialog, "bit15")->text(), QStringLiteral("16"));
    // With OK this tick would change the digits to 0900; after a cancel they must still be 0100.
    Child<QCheckBox>(dialog, "bit3")->setChecked(true);
    Click(dialog, "cancel");
    EXPECT_EQ(dialog.ValueText(), "0100");
}

TEST(DispCodeDlg, OffersTheWholeListUnsortedAndReturnsTheChosenCode) {
    ScriptedUi ui;
    CDispCodeDlg dialog(ui);
    QComboBox* combo = Child<QComboBox>(dialog, "codes");
    ASSERT_EQ(combo->count(), 255);
    // Entries stand in code order starting at code 1, so index 98 belongs to code 99. Sorting the
    // list would break this relation.
    EXPECT_EQ(combo->itemText(98), QStringLiteral("出口"));
    dialog.SetCode(99);
    EXPECT_EQ(combo->currentText(), QStringLiteral("出口"));
    Click(dialog, "ok");
    EXPECT_EQ(dialog.Code(), 99);
}

TEST(DispCodeDlg, TheSecondBlankEntryKeepsItsOwnCode) {
    ScriptedUi ui;
    CDispCodeDlg dialog(ui);
    // Another entry has the same blank text, so a lookup by text alone could return that entry's
    // code. The code has to follow the selected entry.
    dialog.SetCode(59);
    Click(dialog, "ok");
    EXPECT_EQ(dialog.Code(), 59);
}

struct TypedCase {
    const char* typed;
    bool accepted;
    int code;
};

TEST(DispCodeDlg, ATypedTextMustBeAnEntrysText) {
    // Typed text is matched against the entries' texts and not read as a code: "49" is the text of
    // code 119. The match is case-sensitive, so "KE5" is found and "ke5" is refused.
    const TypedCase cases[] = {{"KE5", true, 155}, {"49", true, 119}, {"255", true, 255},
                               {"XYZ", false, 0},  {"", false, 0},    {"ke5", false, 0}};
    for (const TypedCase& c : cases) {
        ScriptedUi ui;
        CDispCodeDlg dialog(ui);
        // 300 has no entry in the list of 255. The combo box then shows the first entry, while
        // Code() keeps 300 until an OK is accepted, so a refused entry can be told from one taken
        // over.
        dialog.SetCode(300);
        QComboBox* combo = Child<QComboBox>(dialog, "codes");
        EXPECT_EQ(combo->currentText(), QStringLiteral("1"));
        combo->setEditText(QString::fromUtf8(c.typed));
        Click(dialog, "ok");
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.typed;
        EXPECT_EQ(dialog.Code(), c.accepted ? c.code : 300) << c.typed;
        EXPECT_EQ(ui.Messages().size(), c.accepted ? 0 : 1) << c.typed;
    }
}

struct PeriodCase {
    // In the order start hour, start minute, end hour, end minute, the same as the names array in
    // the test.
    const char* fields[4];
    const char* prompt;   // null: accepted
    const char* focused;  // the field refused
};

TEST(PeriodDlg, RefusesTheFirstFieldOutOfRangeAndFocusesIt) {
    // The first case ends at an earlier hour than it starts and is accepted. "30abc" passes too,
    // while "x", which has no leading digits, gets the prompt about a non-negative integer. In the
    // third case minute 60 and hour 24 are both out of range, and the prompt and focus go to the
    // minute because it comes first.
    const PeriodCase cases[] = {
        {{"18", "0", "6", "0"}, nullptr, nullptr},
        {{"8", "30abc", "9", "5"}, nullptr, nullptr},
        {{"8", "60", "24", "5"}, "请输入 0 到 59 之间的整数。", "startMinute"},
        {{"24", "0", "9", "5"}, "请输入 0 到 23 之间的整数。", "startHour"},
        {{"8", "0", "-5", "0"}, "请输入 0 到 23 之间的整数。", "endHour"},
        {{"8", "0", "9", "x"}, "请输入一个非负整数。", "endMinute"},
    };
    const char* const names[4] = {"startHour", "startMinute", "endHour", "endMinute"};
    for (const PeriodCase& c : cases) {
        ScriptedUi ui;
        CPeriodDlg dialog(ui, 1, 2, 3, 4);
        dialog.show();
        EXPECT_EQ(Child<QLineEdit>(dialog, "startHour")->text(), QStringLiteral("1"));
        for (int i = 0; i < 4; ++i)
            Child<QLineEdit>(dialog, names[i])->setText(QString::fromUtf8(c.fields[i]));
        Click(dialog, "ok");
        if (!c.prompt) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.fields[0];
            EXPECT_TRUE(ui.Messages().isEmpty());
            continue;
        }
        // Rejected is also the result of a dialog that is still open, so the prompt and the focus
        // below are what show the refusal.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(ui.Messages(), QStringList{QString::fromUtf8(c.prompt)});
        EXPECT_EQ(dialog.focusWidget(), Child<QLineEdit>(dialog, c.focused)) << c.prompt;
        // Nothing taken over from a refused OK.
        EXPECT_EQ(dialog.StartHour(), 1u);
        EXPECT_EQ(dialog.EndMinute(), 4u);
    }
}

TEST(PeriodDlg, OkTakesTheFields) {
    ScriptedUi ui;
    // All four fields start at zero. The start minute is not edited below, so its 0 shows that an
    // untouched field is read back as it was shown.
    CPeriodDlg dialog(ui, 0, 0, 0, 0);
    Child<QLineEdit>(dialog, "startHour")->setText(QStringLiteral("18"));
    Child<QLineEdit>(dialog, "endHour")->setText(QStringLiteral("6"));
    Child<QLineEdit>(dialog, "endMinute")->setText(QStringLiteral("45"));
    Click(dialog, "ok");
    EXPECT_EQ(dialog.StartHour(), 18u);
    EXPECT_EQ(dialog.StartMinute(), 0u);
    EXPECT_EQ(dialog.EndHour(), 6u);
    EXPECT_EQ(dialog.EndMinute(), 45u);
}

}  // namespace
}  // namespace zevido::test
