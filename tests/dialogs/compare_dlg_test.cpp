/*
 * Drives the compare dialog with a fixed list of entries and a write callback that stands in for
 * the controller. The callback logs each write and returns the value read back, which is the
 * written one unless the test put another in the refusal map. The tests tick rows, start the
 * write, then check the log, the remaining difference count and what the scripted UI recorded.
 */
#include "dialogs/compare_dlg.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/ui/support/scripted_ui.h"

namespace zevido {
namespace {

using test::ScriptedUi;

// Four parameters, three of them differing from the file.
std::vector<CompareEntry> Entries() {
    return {
        {{1, 30, 30}, "F1", "开门时间"},
        {{2, 40, 45}, "F2", "关门时间"},
        {{3, 1000, 1750}, "F3", "额定速度"},
        {{4, 12, 16}, "F4", "楼层数"},
        {{5, std::nullopt, 7}, "F5", "只在文件中"},
    };
}

class CompareView : public ::testing::Test {
protected:
    CCompareDlg Make() {
        return CCompareDlg(
            ui, QStringLiteral("文件"), Entries(),
            [](int, uint16_t v) { return QString::number(v); },
            [this](int number, uint16_t value) -> std::optional<uint16_t> {
                writes.emplace_back(number, value);
                // The attempt is already logged here, so a refused write still counts in the log.
                if (refuse.count(number)) return refuse[number];
                return value;
            });
    }
    ScriptedUi ui;
    std::vector<std::pair<int, uint16_t>> writes;
    std::map<int, uint16_t> refuse;  // the controller keeps this value instead
};

TEST_F(CompareView, WritesExactlyTheTickedRowsAndShowsWhatIsLeft) {
    CCompareDlg dialog = Make();
    EXPECT_EQ(dialog.DifferenceCount(), 3);
    dialog.SetTicked(2, true);
    dialog.SetTicked(4, true);
    dialog.SetTicked(1, true);  // equal: nothing to write
    dialog.SetTicked(5, true);  // not on the controller: nothing to write
    dialog.WriteTicked();

    EXPECT_EQ(writes, (std::vector<std::pair<int, uint16_t>>{{2, 45}, {4, 16}}));
    EXPECT_EQ(dialog.DifferenceCount(), 1);
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages()[0].contains(QStringLiteral("已写入并确认：F2、F4")))
        << ui.Messages()[0].toStdString();
    ASSERT_EQ(ui.ProgressValues().size(), 1u);
    // Progress ends at 2, not 4: the ticked rows 1 and 5 had nothing to write and are not counted.
    EXPECT_EQ(ui.ProgressValues()[0].back(), 2);
}

TEST_F(CompareView, AReadBackThatDisagreesIsReportedUnconfirmed) {
    // The file holds 1750 for F3; a read-back of 1000 disagrees, so the row stays a difference.
    refuse[3] = 1000;
    CCompareDlg dialog = Make();
    dialog.SetTicked(3, true);
    dialog.WriteTicked();
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages()[0].contains(QStringLiteral("未能确认：F3")));
    EXPECT_EQ(dialog.DifferenceCount(), 3) << "the controller kept its value";
}

TEST_F(CompareView, CancelStopsBeforeTheNextRow) {
    ui.CancelProgressAt(1);
    CCompareDlg dialog = Make();
    for (int n : {2, 3, 4}) dialog.SetTicked(n, true);
    dialog.WriteTicked();
    EXPECT_EQ(writes.size(), 1u);
    ASSERT_EQ(ui.Messages().size(), 1);
    // Three rows ticked, one written before the cancel took effect, so two are reported.
    EXPECT_TRUE(ui.Messages()[0].contains(QStringLiteral("2 个参数未写入")));
}

TEST_F(CompareView, OnlyDifferencesHidesEqualRowsAndNothingTickedWritesNothing) {
    CCompareDlg dialog = Make();
    dialog.SetOnlyDifferences(true);
    EXPECT_FALSE(dialog.RowShown(1));
    // Row 5 has no controller value, so it is hidden like an equal row.
    EXPECT_FALSE(dialog.RowShown(5));
    EXPECT_TRUE(dialog.RowShown(3));
    dialog.SetOnlyDifferences(false);
    EXPECT_TRUE(dialog.RowShown(1));
    dialog.WriteTicked();
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(ui.Messages().size(), 1);
}

}  // namespace
}  // namespace zevido
