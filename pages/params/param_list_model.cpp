/*
 * Joins a page's choice of rows with the shared parameter table and serves the result to Qt views.
 * Show takes over a table and registers a listener with it; from then on a change in the table
 * reaches OnChanged, which tells the views to fetch the value again through data(). The listener
 * holds a bare pointer to the model, so Detach has to run before the table is replaced or the
 * model dies.
 */
#include "pages/params/param_list_model.h"

#include <QCoreApplication>

#include "i18n/shown_text.h"

namespace zevido {

namespace {
// The order fixes the column numbers for the headings and for callers that use plain numbers;
// kColumns is their count and has to stay last.
enum Column { kLabel, kValue, kDescription, kColumns };
}  // namespace

ParamListModel::ParamListModel(QObject* parent) : QAbstractTableModel(parent) {}

ParamListModel::~ParamListModel() {
    Detach();
}

// The table is shared and may outlive the model, so the listener is withdrawn before the reference
// is dropped. A second call does nothing, since both members are cleared.
void ParamListModel::Detach() {
    if (m_table && m_listener >= 0) m_table->Forget(m_listener);
    m_listener = -1;
    m_table.reset();
}

// The reset brackets the whole exchange, so that views drop their old indexes and selection. The
// old table is left before the new one is stored, because Detach works on m_table.
void ParamListModel::Show(std::shared_ptr<ParamTable> table, std::vector<ParamListRow> rows) {
    beginResetModel();
    Detach();
    m_table = std::move(table);
    m_rows.clear();
    for (const ParamListRow& row : rows) m_rows.push_back({row, QColor(), QString()});
    if (m_table) m_listener = m_table->Listen([this](int number) { OnChanged(number); });
    endResetModel();
}

void ParamListModel::Clear() {
    Show(nullptr, {});
}

// The search does not stop at the first hit: a parameter shown in several rows is refreshed in
// each. Only the value cell is announced, as number and description do not depend on the value.
void ParamListModel::OnChanged(int number) {
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (m_rows[r].row.number != number) continue;
        const QModelIndex value = index(static_cast<int>(r), kValue);
        emit dataChanged(value, value);
    }
}

const ParamValue* ParamListModel::Value(int row) const {
    if (!m_table || row < 0 || row >= rowCount()) return nullptr;
    return m_table->Find(Row(row).number);
}

void ParamListModel::SetMark(int row, const QColor& colour, const QString& tooltip) {
    if (row < 0 || row >= rowCount()) return;
    Shown& shown = m_rows[static_cast<size_t>(row)];
    // Marking runs over whole lists again and again, so an unchanged mark is dropped here without
    // a repaint.
    if (shown.mark == colour && shown.tooltip == tooltip) return;
    shown.mark = colour;
    shown.tooltip = tooltip;
    emit dataChanged(index(row, 0), index(row, kColumns - 1));
}

int ParamListModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows; Qt expects 0 for any valid parent.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ParamListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

// Row() indexes without a range check, so the caller must pass an existing row here and in
// DescriptionText.
QString ParamListModel::LabelText(int row) const {
    return QStringLiteral("F%1").arg(Row(row).number);
}

QString ParamListModel::ValueText(int row) const {
    // Value() is null for an unreported parameter, and the cell then stays blank instead of
    // showing 0.
    const ParamValue* value = Value(row);
    if (!value) return QString();
    return QString::fromStdString(
        FormatValue(m_table->Set(), Row(row).number, value->valueText.c_str()));
}

QString ParamListModel::DescriptionText(int row) const {
    return m_table ? ShownText(TextId(m_table->Set(), Row(row).number)) : QString();
}

QVariant ParamListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Shown& shown = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            if (index.column() == kLabel) return LabelText(index.row());
            if (index.column() == kValue) return ValueText(index.row());
            return DescriptionText(index.row());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                (index.column() == kDescription ? Qt::AlignLeft : Qt::AlignHCenter) |
                Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // An empty variant leaves the view's own background in place.
            return shown.mark.isValid() ? QVariant(shown.mark) : QVariant();
        case Qt::ToolTipRole: {
            // The whole text, where the column is narrower than it, beside
            // the row's mark.
            QStringList tip;
            if (index.column() == kDescription) tip << DescriptionText(index.row());
            if (!shown.tooltip.isEmpty()) tip << shown.tooltip;
            return tip.isEmpty() ? QVariant() : QVariant(tip.join(QLatin1Char('\n')));
        }
        default:
            return {};
    }
}

QVariant ParamListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kHeaders[] = {QT_TRANSLATE_NOOP("zevido::CParamList", "编号"),
                                           QT_TRANSLATE_NOOP("zevido::CParamList", "参数"),
                                           QT_TRANSLATE_NOOP("zevido::CParamList", "说明")};
    if (section < 0 || section >= kColumns) return {};
    // The context has to be the one the headings were marked with above, or the translation is not
    // found.
    return QCoreApplication::translate("zevido::CParamList", kHeaders[section]);
}

Qt::ItemFlags ParamListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace zevido
