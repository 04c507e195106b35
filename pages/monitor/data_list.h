#pragma once
// The report lists of the data pages (shaft data, fault records): centred
// columns of fixed widths, full-row selection that stays visible, no sortable
// header, the pages' list background.

#include <QStringList>
#include <QTreeWidget>
#include <initializer_list>

namespace zevido {

struct DataColumn {
    const char* heading;  // QT_TRANSLATE_NOOP("zevido::CDataList", ...): shown translated
    int widthPx;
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
};

}  // namespace zevido
