/*
 * Builds a list with fixed headings from column descriptions and fills it row by row. The
 * constructor looks for the column that takes the spare room, hands it to KeepColumnsWhole and
 * keeps its index, by which AddRow knows the cells that need a tooltip.
 */
#include "pages/monitor/data_list.h"

#include <QHeaderView>

#include "ui/look.h"

namespace zevido {

CDataList::CDataList(std::initializer_list<DataColumn> columns, QWidget* parent)
    : QTreeWidget(parent) {
    setColumnCount(static_cast<int>(columns.size()));
    auto* heading = new QTreeWidgetItem;
    int c = 0;
    for (const DataColumn& column : columns) {
        heading->setText(c, tr(column.heading));
        heading->setTextAlignment(c, Qt::AlignCenter);
        ++c;
    }
    setHeaderItem(heading);
    header()->setStretchLastSection(false);
    int roomLeast = 0;
    c = 0;
    for (const DataColumn& column : columns) {
        if (column.takesRoom) {
            // If several columns ask for the room, the last one gets it; if none does, the index
            // stays -1 and no cell gets a tooltip.
            m_roomColumn = c;
            roomLeast = column.widthPx;
        }
        ++c;
    }
    KeepColumnsWhole(this, header(), m_roomColumn, roomLeast);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    header()->setSectionsClickable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplyListBackground(this);
}

void CDataList::AddRow(const QStringList& texts, int data) {
    auto* item = new QTreeWidgetItem(this);
    // Surplus texts are dropped; missing ones leave their cells empty.
    for (int c = 0; c < texts.size() && c < columnCount(); ++c) {
        item->setText(c, texts[c]);
        item->setTextAlignment(c, Qt::AlignCenter);
        if (c == m_roomColumn) item->setToolTip(c, texts[c]);
    }
    item->setData(0, Qt::UserRole, data);
}

QStringList CDataList::RowTexts(int row) const {
    QStringList texts;
    const QTreeWidgetItem* item = topLevelItem(row);
    // A row out of range gives an empty list, not a list of empty texts.
    if (!item) return texts;
    for (int c = 0; c < columnCount(); ++c) texts << item->text(c);
    return texts;
}

}  // namespace zevido
