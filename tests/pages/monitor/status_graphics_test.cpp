// The lamp, the arrow and the call list's focused cell, checked on grabbed
// images at a few known pixels.

#include <gtest/gtest.h>

#include <string>

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "pages/monitor/arrow_ctrl.h"
#include "pages/monitor/cell_list_ctrl.h"
#include "pages/monitor/lamp_ctrl.h"

namespace zevido::test {
namespace {

// Colours compare at 8 bits a channel, as the screen holds them.
QColor Rgb(const QColor& colour) {
    // QColor equality also compares the colour spec and channels wider than 8 bits, so a palette
    // colour is rebuilt here the same way as the colours read from images.
    return QColor(colour.rgb());
}

QColor PixelAt(QWidget& widget, int x, int y) {
    // The grabbed image can be larger than the widget on a scaled screen. At a ratio of 2, a
    // 24-pixel widget gives 48 image pixels and x = 12 reads pixel 24.
    QImage image = widget.grab().toImage();
    return QColor(
        image.pixel(x * image.width() / widget.width(), y * image.height() / widget.height()));
}

// --- Lamp ---

struct LampCase {
    const char* name;
    // Passed to SetLamp to pick the sprite. The rows used are multiples of the 16-pixel cell
    // height, the columns small cell numbers.
    int row, column;
    QColor centre;  // the middle of the sprite
    bool round;
};

class LampDrawing : public ::testing::TestWithParam<LampCase> {};

TEST_P(LampDrawing, CentredSpriteWithTransparentCorners) {
    const LampCase& c = GetParam();
    CLampCtrl lamp;
    lamp.resize(24, 24);
    lamp.SetLamp(c.row, c.column, 0);
    const QColor background = Rgb(lamp.palette().color(QPalette::Midlight));
    // The 16 x 16 cell sits at (4, 4): its centre at (12, 12).
    EXPECT_EQ(PixelAt(lamp, 12, 12), c.centre);
    EXPECT_EQ(PixelAt(lamp, 0, 0), background) << "outside the cell";
    EXPECT_EQ(PixelAt(lamp, 23, 23), background) << "outside the cell";
    // The cell's own corner: magenta, so background, on a round lamp; the
    // square lamp's body reaches it.
    if (c.round) {
        EXPECT_EQ(PixelAt(lamp, 5, 5), background);
    } else {
        // With the cell at (4, 4) this is its pixel (3, 3), slightly further in than the pixel
        // checked on a round lamp.
        EXPECT_EQ(PixelAt(lamp, 7, 7), c.centre);
    }
}

// The last argument names each case after its name field, which must therefore be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sprites, LampDrawing,
    ::testing::Values(LampCase{"LitRedAtStart", 0, 0, QColor(255, 0, 0), true},
                      LampCase{"LitGreen", 16, 0, QColor(0, 255, 0), true},
                      LampCase{"Grey", 0, 2, QColor(128, 128, 128), true},
                      LampCase{"DarkRed", 0, 1, QColor(128, 0, 0), true},
                      LampCase{"DarkBlue", 48, 1, QColor(0, 0, 128), true},
                      LampCase{"SquareYellow", 96, 0, QColor(255, 255, 0), false}),
    [](const ::testing::TestParamInfo<LampCase>& info) { return info.param.name; });

TEST(LampCtrl, NewLampShowsLitRed) {
    CLampCtrl lamp;
    // The control is exactly one cell in size, so there is no margin and the sprite's centre is at
    // (8, 8).
    lamp.resize(16, 16);
    EXPECT_EQ(PixelAt(lamp, 8, 8), QColor(255, 0, 0));
}

TEST(LampCtrl, SmallControlDrawsTheCellAtTheTopLeftClipped) {
    CLampCtrl lamp;
    // Smaller than the 16 x 16 cell both ways. Centring would give offsets of -2 and -3 and move
    // the sprite's centre to (6, 5).
    lamp.resize(12, 10);
    lamp.SetLamp(16, 0, 0);
    // Not centred: the sprite's centre pixel (8, 8) stays at (8, 8).
    EXPECT_EQ(PixelAt(lamp, 8, 8), QColor(0, 255, 0));
    EXPECT_NE(PixelAt(lamp, 1, 1), QColor(255, 0, 255)) << "magenta must not show";
}

TEST(LampCtrl, RowAdjustMovesTheSourceDown) {
    CLampCtrl lamp;
    lamp.resize(16, 16);
    // Row 0 without the adjustment is the lit red lamp, so yellow proves that the 32 was added to
    // the source row.
    lamp.SetLamp(0, 0, 32);
    EXPECT_EQ(PixelAt(lamp, 8, 8), QColor(255, 255, 0));
}

// --- Arrow ---

struct ArrowCase {
    // Passed to SetArrow; it selects both the colour and the direction.
    int code;
    QColor colour;  // black: nothing drawn
    bool up;
};

class ArrowDrawing : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowDrawing, CellAtEightPixelsFromTheLeft) {
    const ArrowCase& c = GetParam();
    CArrowCtrl arrow;
    arrow.resize(36, 21);
    arrow.SetArrow(c.code);
    const QColor black(0, 0, 0);
    // The cell starts at x = 8 and has its middle at 16, so x = 2 and x = 30 below fall on either
    // side of it.
    EXPECT_EQ(PixelAt(arrow, 16, 10), c.colour) << "middle of the cell";
    EXPECT_EQ(PixelAt(arrow, 2, 10), black) << "left of the cell";
    EXPECT_EQ(PixelAt(arrow, 30, 10), black) << "right of the cell";
    // Codes that draw nothing have black as their colour, which would make the two shape checks
    // pass without proving anything.
    if (c.colour != black) {
        // Wide head at the top for up, at the bottom for down.
        EXPECT_EQ(PixelAt(arrow, 11, 8), c.up ? c.colour : black);
        // Both shape pixels lie five columns left of the middle, where the wide head reaches but
        // the rest of the arrow does not.
        EXPECT_EQ(PixelAt(arrow, 11, 12), c.up ? black : c.colour);
    }
}

// In these codes the low two bits give the direction, 1 for up and 2 for down, while 0 and 3 draw
// nothing. Adding 4 turns red into green: 5 is 4 + 1, a green up arrow.
INSTANTIATE_TEST_SUITE_P(
    Codes, ArrowDrawing,
    ::testing::Values(ArrowCase{0, Qt::black, false}, ArrowCase{1, QColor(255, 0, 0), true},
                      ArrowCase{2, QColor(255, 0, 0), false}, ArrowCase{3, Qt::black, false},
                      ArrowCase{4, Qt::black, false}, ArrowCase{5, QColor(0, 255, 0), true},
                      ArrowCase{6, QColor(0, 255, 0), false}, ArrowCase{7, Qt::black, false}),
    [](const ::testing::TestParamInfo<ArrowCase>& info) {
        return "Code" + std::to_string(info.param.code);
    });

// --- Call list ---

class CellList : public ::testing::Test {
protected:
    void SetUp() override {
        list.setHeaderLabels({QStringLiteral("楼层"), QStringLiteral("内选"),
                              QStringLiteral("上召↑"), QStringLiteral("下召↓")});
        // Floors are added from the top down, so row 0 is floor 3 and row 2 is floor 1.
        for (int floor = 3; floor >= 1; --floor) {
            // Giving the list as parent appends the item and hands over its ownership, so nothing
            // here deletes it.
            auto* item = new QTreeWidgetItem(&list);
            item->setText(0, QString::number(floor));
            item->setData(0, Qt::UserRole, floor);
        }
        // Four columns of 60 pixels take 240 of the 300, so no column is cut off until a test
        // narrows the list.
        for (int c = 0; c < 4; ++c) list.header()->resizeSection(c, 60);
        list.resize(300, 200);
        list.show();
        // Cell rectangles and mouse clicks depend on a laid-out, visible window. A failure here
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // The column is the model's, not the displayed position; visualRect follows a moved header and
    // a scrolled view, and answers in viewport coordinates.
    QRect CellRect(int row, int column) {
        return list.visualRect(list.model()->index(row, column));
    }
    void ClickCell(int row, int column) {
        // Sent to the viewport, which receives an item view's mouse events and whose coordinates
        // CellRect uses.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CellRect(row, column).center());
    }
    QColor ViewportPixel(QPoint p) {
        QImage image = list.viewport()->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        return QColor(image.pixel(int(p.x() * scale), int(p.y() * scale)));
    }

    CCellListCtrl list;
};

TEST_F(CellList, ClickRecordsTheDisplayPositionAndDrawsASunkenCell) {
    QSignalSpy clicks(&list, &CCellListCtrl::Clicked);
    // -1 stands for no focused cell until the first click.
    EXPECT_EQ(list.FocusedColumn(), -1);
    ClickCell(1, 2);
    EXPECT_EQ(list.FocusedColumn(), 2);
    EXPECT_EQ(list.currentIndex().row(), 1);
    EXPECT_EQ(clicks.count(), 1);

    const QPalette palette = list.palette();
    const QRect cell = CellRect(1, 2);
    // The sunken frame is two pixels deep: Dark on the outer edge and Shadow inside it at the top
    // left, Light on the inner line at the bottom right. QRect's bottomRight is still inside the
    // cell, so one pixel back from it is that inner line.
    EXPECT_EQ(ViewportPixel(cell.topLeft()), Rgb(palette.color(QPalette::Dark)));
    EXPECT_EQ(ViewportPixel(cell.topLeft() + QPoint(1, 1)), Rgb(palette.color(QPalette::Shadow)));
    EXPECT_EQ(ViewportPixel(cell.bottomRight() - QPoint(1, 1)),
              Rgb(palette.color(QPalette::Light)));
    // Four pixels in from the right edge is clear of the frame.
    EXPECT_EQ(ViewportPixel(QPoint(cell.right() - 4, cell.center().y())),
              Rgb(palette.color(QPalette::Button)))
        << "the cell is filled with the button face";
    // The next cell of the row is not framed.
    EXPECT_NE(ViewportPixel(CellRect(1, 3).topLeft() + QPoint(1, 1)),
              Rgb(palette.color(QPalette::Shadow)));
}

TEST_F(CellList, ClickBelowTheLastRowIsSwallowed) {
    ClickCell(0, 1);
    // The spies start after the first click, so their counts cover just the click on the blank
    // area.
    QSignalSpy clicks(&list, &CCellListCtrl::Clicked);
    QSignalSpy pressed(&list, &QTreeWidget::itemClicked);
    const QPoint below(CellRect(2, 3).center().x(), CellRect(2, 3).bottom() + 30);
    // Guards the setup: if a row reached this point, the checks below would test an ordinary
    // click.
    ASSERT_FALSE(list.indexAt(below).isValid());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(list.FocusedColumn(), 1);
    EXPECT_EQ(list.currentIndex().row(), 0);
    ASSERT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.selectedItems()[0], list.topLevelItem(0));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(pressed.count(), 0);
}

TEST_F(CellList, MovedHeaderGivesTheNewDisplayPosition) {
    // Moving section 3 to the front shifts the others right, so model column 3 is displayed at 0
    // and model column 0 at 1. FocusedColumn reports the displayed position.
    list.header()->moveSection(3, 0);  // "下召↓" dragged to the first place
    ClickCell(0, 3);
    EXPECT_EQ(list.FocusedColumn(), 0);
    ClickCell(0, 0);
    EXPECT_EQ(list.FocusedColumn(), 1);
}

TEST_F(CellList, ClickedColumnIsScrolledIntoView) {
    list.resize(150, 200);  // columns 2 and 3 lie past the right edge
    // Lets the resize be processed, so that the viewport width and scroll range are current.
    QTest::qWait(20);
    QRect partly = CellRect(0, 2);
    ASSERT_GT(partly.right(), list.viewport()->width());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(partly.left() + 5, partly.center().y()));
    // The click went five pixels inside the left edge because column 2 spans 120 to 180 in a list
    // 150 wide, which leaves its centre at or past the visible edge.
    EXPECT_EQ(list.FocusedColumn(), 2);
    // Scrolled by the widths of the two columns before it, as far as it goes.
    QScrollBar* bar = list.horizontalScrollBar();
    // Columns 0 and 1 are 60 wide each, hence 120; the scroll bar's maximum may stop it earlier.
    EXPECT_EQ(bar->value(), std::min(120, bar->maximum()));
    EXPECT_GE(list.header()->sectionViewportPosition(2), 0);
}

}  // namespace
}  // namespace zevido::test
