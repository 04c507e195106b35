#pragma once
// The parameter list of the parameter pages: the columns "编号" (F and the
// number from the reply), "参数" (the value) and "说明" (the text), one row per
// parameter with a key as its item data (the parameter number on the
// elevator page, the row's position on the common page), full-row selection
// and grid lines on the pages' background colour.

#include <QColor>
#include <QString>
#include <QTableWidget>
#include <cstdint>
#include <optional>

namespace zevido {

// "F" and the parameter number, as the lists label a row.
inline QString ParamLabel(int number) {
    return QStringLiteral("F%1").arg(number);
}

class CParamList : public QTableWidget {
    Q_OBJECT
public:
    // `descriptionWidth`: the width of "说明" in pixels.
    explicit CParamList(int descriptionWidth, QWidget* parent = nullptr);

    // Appends a row: "F<labelNumber>", the value, and the text of string id
    // `textId` as the interface shows it; `key` as item data.
    void AddRow(unsigned labelNumber, int key, const QString& value, int textId);
    void Clear();
    int RowCount() const { return rowCount(); }

    // The first row from the top whose key equals `key`; -1 when none does.
    int FindRowByParam(int key) const;
    int RowKey(int row) const;
    QString Label(int row) const;
    QString ValueText(int row) const;
    // The text as shown.
    QString Description(int row) const;
    // The string id of the row's text: what decides by text (the bit-field
    // labels) takes the catalogue's own text by this id, never the shown one.
    int TextId(int row) const;
    void SetValueText(int row, const QString& text);
    // The value as the controller reported it (a display code row shows its
    // low byte alone); none for a row that has no such value.
    void SetRawValue(int row, uint16_t value);
    std::optional<uint16_t> RawValue(int row) const;
    // The parameter number a row shows ("F12" gives 12); -1 when none.
    int LabelNumber(int row) const;
    // Marks a row with a background colour and a tooltip; an invalid colour
    // and an empty tooltip clear the mark.
    void SetMark(int row, const QColor& colour, const QString& tooltip);
    // Hides the rows whose number and text `query` does not match (see
    // ParamRowMatches); an empty query shows every row.
    void ApplyFilter(const QString& query);
    // The first selected row; -1 when none is.
    int SelectedRow() const;

signals:
    // A click on a row (NM_CLICK).
    void RowClicked(int row);
};

}  // namespace zevido
