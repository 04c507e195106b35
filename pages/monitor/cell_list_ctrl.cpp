/*
 * Adds a focused cell to a row-selecting tree list: the row is the tree's current index, the
 * column is kept here as a display position. A left press on an item sets the column, scrolls it
 * into view, lets the base class move the selection and then emits Clicked. The delegate reads
 * both halves back while painting. A press on blank space sets m_swallowing, which eats the moves
 * and the release that follow.
 */
#include "pages/monitor/cell_list_ctrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "ui/look.h"

namespace zevido {

namespace {

// Win32 Draw3dRect: top and left edges in one colour, bottom and right in
// the other.
void Draw3dRect(QPainter& painter, const QRect& r, const QColor& topLeft,
                const QColor& bottomRight) {
    // One pixel short: the top right and bottom left corners belong to the second colour.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
}

class FocusedCellDelegate : public QStyledItemDelegate {
public:
    explicit FocusedCellDelegate(CCellListCtrl* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QModelIndex focus = m_list->currentIndex();
        // Compared by display position: when the user moves a header, the sunken cell keeps its
        // place on screen and does not follow its former column.
        const bool focused =
            focus.isValid() && focus.row() == index.row() && focus.parent() == index.parent() &&
            m_list->header()->visualIndex(index.column()) == m_list->FocusedColumn();
        if (!focused) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QPalette& palette = option.palette;
        const QRect cell = option.rect;
        painter->save();
        painter->fillRect(cell, palette.color(QPalette::Button));
        const int inset = 2 * option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
        painter->setFont(option.font);
        painter->setPen(palette.color(QPalette::ButtonText));
        painter->drawText(cell.adjusted(inset, 0, -inset, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        // Two rings, the second one pixel further in; darker above and lighter below makes the
        // cell look sunken.
        Draw3dRect(*painter, cell, palette.color(QPalette::Dark), palette.color(QPalette::Button));
        Draw3dRect(*painter, cell.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow),
                   palette.color(QPalette::Light));
        painter->restore();
    }

private:
    CCellListCtrl* m_list;
};

}  // namespace

CCellListCtrl::CCellListCtrl(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // The row's focus frame would be drawn over the focused cell.
    setAllColumnsShowFocus(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // BringColumnIntoView adds a pixel distance to the bar's value, so the bar must count in
    // pixels, not columns.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(true);
    header()->setStretchLastSection(false);
    // A view does not own its delegate; the list deletes this one as its parent.
    setItemDelegate(new FocusedCellDelegate(this));
    ApplyListBackground(this);
}

void CCellListCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    const QModelIndex hit = indexAt(event->position().toPoint());
    m_swallowing = !hit.isValid();
    if (m_swallowing) {
        event->accept();
        return;
    }
    // Set before the base class moves the current row, so that slots on the selection change
    // already see the new column.
    m_focusedColumn = header()->visualIndex(hit.column());
    BringColumnIntoView(hit.column());
    QTreeWidget::mousePressEvent(event);
    // A click on another column of the current row changes no selection, so the sunken cell's move
    // needs its own repaint.
    viewport()->update();
    emit Clicked();
}

void CCellListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    if (m_swallowing) {
        m_swallowing = false;
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CCellListCtrl::mouseMoveEvent(QMouseEvent* event) {
    // No drag selection from a swallowed press, nor from a press on an item:
    // the focused cell is chosen by the press alone.
    if (m_swallowing || (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void CCellListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!indexAt(event->position().toPoint()).isValid()) {
        // Qt sends the second press of a double click here and not to mousePressEvent, so the flag
        // must be set again for the coming release.
        m_swallowing = true;
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CCellListCtrl::BringColumnIntoView(int logicalColumn) {
    // Position relative to the viewport: the widths of the columns before it
    // in display order, minus the scroll offset.
    const int left = header()->sectionViewportPosition(logicalColumn);
    const int right = left + header()->sectionSize(logicalColumn);
    if (left < 0 || right > viewport()->width()) {
        QScrollBar* bar = horizontalScrollBar();
        // Lines up the left edges: with the bar at 100 and `left` at -30 it goes to 70. setValue
        // clamps to the bar's range.
        bar->setValue(bar->value() + left);
    }
}

}  // namespace zevido
