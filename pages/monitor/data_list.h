#pragma once
// The report lists of the data pages (shaft data, fault records): centred
// columns, full-row selection that stays visible, no sortable header, the
// pages' list background. Each column is as wide as its texts, but one takes
// the room that is left (the shaft data's description, the fault records'
// time); a text longer than that room is whole in its tooltip.

#include <QStringList>
#include <QTreeWidget>
#include <initializer_list>

namespace zevido {

struct DataColumn {
    const char* heading;  // QT_TRANSLATE_NOOP("zevido::CDataList", ...): shown translated
    int widthPx;          // the least width of the column that takes the room
    bool takesRoom = false;
};

class CDataList : public QTreeWidget {
    Q_OBJECT
public:
    CDataList(std::initializer_list<DataColumn> columns, QWidget* parent = nullptr);

    // Appends a row; `data` goes to the row's item data (column 0).
    void AddRow(const QStringList& texts, int data = 0);
    // The texts of row `row`, column by column.
    QStringList RowTexts(int row) const;
    int RowCount() const { return topLevelItemCount(); }

private:
    int m_roomColumn = -1;
};

}  // namespace zevido
