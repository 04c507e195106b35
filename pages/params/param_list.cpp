#include "pages/params/param_list.h"

#include <QHeaderView>

#include "i18n/shown_text.h"
#include "core/params/param_filter.h"
#include "ui/look.h"

namespace zevido {

namespace {
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}
}  // namespace

CParamList::CParamList(int descriptionWidth, QWidget* parent) : QTableWidget(0, 3, parent) {
    setObjectName(QStringLiteral("params"));
    setHorizontalHeaderLabels({tr("编号"), tr("参数"), tr("说明")});
    setColumnWidth(0, 40);
    setColumnWidth(1, 60);
    setColumnWidth(2, descriptionWidth);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    ApplyListBackground(this);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) { emit RowClicked(row); });
}

void CParamList::AddRow(unsigned labelNumber, int key, const QString& value, int textId) {
    const int row = rowCount();
    insertRow(row);
    auto* label = Cell(QStringLiteral("F%1").arg(labelNumber), Qt::AlignHCenter);
    label->setData(Qt::UserRole, key);
    setItem(row, 0, label);
    setItem(row, 1, Cell(value, Qt::AlignHCenter));
    auto* description = Cell(ShownText(textId), Qt::AlignLeft);
    description->setData(Qt::UserRole, textId);
    setItem(row, 2, description);
}

void CParamList::Clear() {
    setRowCount(0);
}

int CParamList::FindRowByParam(int key) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (RowKey(row) == key) return row;
    }
    return -1;
}

int CParamList::RowKey(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(Qt::UserRole).toInt() : -1;
}

QString CParamList::Label(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->text() : QString();
}

QString CParamList::ValueText(int row) const {
    const QTableWidgetItem* cell = item(row, 1);
    return cell ? cell->text() : QString();
}

QString CParamList::Description(int row) const {
    const QTableWidgetItem* cell = item(row, 2);
    return cell ? cell->text() : QString();
}

int CParamList::TextId(int row) const {
    const QTableWidgetItem* cell = item(row, 2);
    return cell ? cell->data(Qt::UserRole).toInt() : 0;
}

void CParamList::SetValueText(int row, const QString& text) {
    if (QTableWidgetItem* cell = item(row, 1)) cell->setText(text);
}

void CParamList::SetRawValue(int row, uint16_t value) {
    if (QTableWidgetItem* cell = item(row, 1)) cell->setData(Qt::UserRole, value);
}

std::optional<uint16_t> CParamList::RawValue(int row) const {
    const QTableWidgetItem* cell = item(row, 1);
    if (!cell) return std::nullopt;
    const QVariant value = cell->data(Qt::UserRole);
    if (!value.isValid()) return std::nullopt;
    return static_cast<uint16_t>(value.toUInt());
}

int CParamList::LabelNumber(int row) const {
    const QString label = Label(row);
    bool ok = false;
    const int number = label.mid(1).toInt(&ok);
    return label.startsWith(QLatin1Char('F')) && ok ? number : -1;
}

void CParamList::SetMark(int row, const QColor& colour, const QString& tooltip) {
    for (int column = 0; column < columnCount(); ++column) {
        QTableWidgetItem* cell = item(row, column);
        if (!cell) continue;
        cell->setBackground(colour.isValid() ? QBrush(colour) : QBrush());
        cell->setToolTip(tooltip);
    }
}

void CParamList::ApplyFilter(const QString& query) {
    const std::string typed = query.toStdString();
    for (int row = 0; row < rowCount(); ++row)
        setRowHidden(row,
                     !ParamRowMatches(LabelNumber(row), Description(row).toStdString(), typed));
}

int CParamList::SelectedRow() const {
    int first = -1;
    for (const QTableWidgetItem* cell : selectedItems()) {
        if (first < 0 || cell->row() < first) first = cell->row();
    }
    return first;
}

}  // namespace zevido
