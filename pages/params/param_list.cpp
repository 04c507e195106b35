/*
 * Presents a ParamListModel as a read-only table and answers questions about its rows by number.
 * The widget keeps no rows or values itself: each accessor asks the model, mostly after HasRow has
 * checked the range, and returns -1, 0 or an empty result for a row that does not exist. Filtering
 * only hides rows in the view, so the row numbers stay the model's.
 */
#include "pages/params/param_list.h"

#include <QHeaderView>

#include "core/params/param_catalogue.h"
#include "core/params/param_filter.h"
#include "ui/look.h"

namespace zevido {

CParamList::CParamList(int descriptionWidth, QWidget* parent)
    : QTableView(parent), m_model(new ParamListModel(this)) {
    setObjectName(QStringLiteral("params"));
    setModel(m_model);
    QHeaderView* header = horizontalHeader();
    KeepColumnsWhole(this, header, 2, descriptionWidth);
    verticalHeader()->hide();
    // The row height follows the font with 4 pixels to spare: a font height of 16 gives rows of
    // 20.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Dragging a column changes only its place on screen. The model's column numbers stay as they
    // are, so code that reads column 2 still gets the description.
    header->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    ApplyListBackground(this);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { emit RowClicked(index.row()); });
}

void CParamList::Show(std::shared_ptr<ParamTable> table, std::vector<ParamListRow> rows) {
    m_model->Show(std::move(table), std::move(rows));
}

void CParamList::Clear() {
    m_model->Clear();
}

int CParamList::RowCount() const {
    return m_model->rowCount();
}

int CParamList::FindRowByParam(int key) const {
    for (int row = 0; row < RowCount(); ++row) {
        if (RowKey(row) == key) return row;
    }
    return -1;
}

int CParamList::RowKey(int row) const {
    return HasRow(row) ? m_model->Row(row).key : -1;
}

QString CParamList::Label(int row) const {
    return HasRow(row) ? m_model->LabelText(row) : QString();
}

QString CParamList::ValueText(int row) const {
    return HasRow(row) ? m_model->ValueText(row) : QString();
}

QString CParamList::Description(int row) const {
    return HasRow(row) ? m_model->DescriptionText(row) : QString();
}

int CParamList::TextId(int row) const {
    const ParamTable* table = m_model->Table();
    // The qualified name is required, because the member TextId hides the free function of the
    // same name.
    return HasRow(row) && table ? zevido::TextId(table->Set(), m_model->Row(row).number) : 0;
}

std::optional<uint16_t> CParamList::RawValue(int row) const {
    // The model checks the row itself, so a missing row, a missing table and an unreported value
    // all arrive here as null.
    const ParamValue* value = m_model->Value(row);
    if (!value) return std::nullopt;
    return value->value;
}

int CParamList::LabelNumber(int row) const {
    return HasRow(row) ? m_model->Row(row).number : -1;
}

void CParamList::SetMark(int row, const QColor& colour, const QString& tooltip) {
    m_model->SetMark(row, colour, tooltip);
}

void CParamList::ApplyFilter(const QString& query) {
    const std::string typed = query.toStdString();
    // Each row is set either way, so rows hidden by the previous query come back when they match
    // the new one.
    for (int row = 0; row < RowCount(); ++row)
        setRowHidden(row,
                     !ParamRowMatches(LabelNumber(row), Description(row).toStdString(), typed));
}

int CParamList::SelectedRow() const {
    int first = -1;
    // A selected row yields one index per column, in no promised order, so the smallest row number
    // is searched for.
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (first < 0 || index.row() < first) first = index.row();
    }
    return first;
}

}  // namespace zevido
