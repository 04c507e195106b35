#pragma once
// The parameter list of the parameter pages: the columns "编号" (F and the
// number), "参数" (the value) and "说明" (the text), one row per parameter
// with a key (the parameter number on the elevator and door pages, the row's
// position on the common page), full-row selection and grid lines on the
// pages' background colour. It shows the link's table of a set
// (ParamListModel): the list holds no value of its own. The number and the
// value are as wide as their texts; "说明" takes the rest of the room, and a
// text longer than that is whole in its tooltip.

#include <QColor>
#include <QString>
#include <QTableView>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "pages/params/param_list_model.h"

namespace zevido {

// "F" and the parameter number, as the lists label a row.
inline QString ParamLabel(int number) {
    return QStringLiteral("F%1").arg(number);
}

class CParamList : public QTableView {
    Q_OBJECT
public:
    // `descriptionWidth`: the least width of "说明" in pixels.
    explicit CParamList(int descriptionWidth, QWidget* parent = nullptr);

    // The rows, in order, each showing `table`'s value of its parameter.
    void Show(std::shared_ptr<ParamTable> table, std::vector<ParamListRow> rows);
    void Clear();
    int RowCount() const;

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
    // The whole value the controller reported (a display code row shows its
    // low byte alone); none for a row that has no such value.
    std::optional<uint16_t> RawValue(int row) const;
    // The parameter number a row shows; -1 when there is no such row.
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

private:
    bool HasRow(int row) const { return row >= 0 && row < RowCount(); }

    ParamListModel* m_model;
};

}  // namespace zevido
