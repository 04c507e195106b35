#pragma once
// The parameter list of the parameter pages: the columns "编号" (F and the
// number from the reply), "参数" (the value) and "说明" (the text), one row per
// parameter with a key as its item data (the parameter number on the
// elevator page, the row's position on the common page), full-row selection
// and grid lines on the pages' background colour.

#include <QString>
#include <QTableWidget>

namespace zevido {

class CParamList : public QTableWidget {
    Q_OBJECT
public:
    // `descriptionWidth`: the width of "说明" in pixels.
    explicit CParamList(int descriptionWidth, QWidget* parent = nullptr);

    // Appends a row: "F<labelNumber>", the value, the text; `key` as item data.
    void AddRow(unsigned labelNumber, int key, const QString& value, const QString& description);
    void Clear();
    int RowCount() const { return rowCount(); }

    // The first row from the top whose key equals `key`; -1 when none does.
    int FindRowByParam(int key) const;
    int RowKey(int row) const;
    QString Label(int row) const;
    QString ValueText(int row) const;
    QString Description(int row) const;
    void SetValueText(int row, const QString& text);
    // The first selected row; -1 when none is.
    int SelectedRow() const;

signals:
    // A click on a row (NM_CLICK).
    void RowClicked(int row);
};

}  // namespace zevido
