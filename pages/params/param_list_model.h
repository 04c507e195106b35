#pragma once
// The rows a parameter list shows, over the link's table of a set: "编号"
// (F and the number), "参数" (the value as the table holds it, formatted for
// the set) and "说明" (the text). The model keeps which parameters are rows
// and in what order, and each row's mark; the values are the table's, so a
// value the parameter service puts into the table shows in every list of
// that set at once.

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <memory>
#include <vector>

#include "core/params/param_table.h"

namespace zevido {

struct ParamListRow {
    int number = 0;  // the parameter the row shows
    int key = 0;     // the page's own key (the number, or the row's place)
};

class ParamListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ParamListModel(QObject* parent = nullptr);
    ~ParamListModel() override;

    // Shows `rows`, each with `table`'s value of its parameter, now and
    // whenever the table changes; marks are cleared.
    void Show(std::shared_ptr<ParamTable> table, std::vector<ParamListRow> rows);
    void Clear();

    const ParamListRow& Row(int row) const { return m_rows[static_cast<size_t>(row)].row; }
    // The value the controller reported for the row's parameter; null when
    // there is none.
    const ParamValue* Value(int row) const;
    // The set of the table shown; none while no table is.
    const ParamTable* Table() const { return m_table.get(); }
    void SetMark(int row, const QColor& colour, const QString& tooltip);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The texts of a row's columns, as shown.
    QString LabelText(int row) const;
    QString ValueText(int row) const;
    QString DescriptionText(int row) const;

private:
    void Detach();
    void OnChanged(int number);

    struct Shown {
        ParamListRow row;
        QColor mark;
        QString tooltip;
    };
    std::shared_ptr<ParamTable> m_table;
    int m_listener = -1;
    std::vector<Shown> m_rows;
};

}  // namespace zevido
