/*
 * Presents a bounded store of traffic records as a flat table and filters it by class or command.
 * A new frame enters through Add, which wraps each change of the store in the matching begin and
 * end calls, so that views and proxies stay in step; data() then reads the records straight from
 * the store. Row n is record n of the store, oldest first, and the filter proxy relies on this to
 * test the record itself rather than the text shown.
 */
#include "dialogs/traffic_model.h"

#include <QColor>

#include "i18n/shown_text.h"

namespace zevido {

namespace {
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}
}  // namespace

void TrafficModel::Add(TrafficDirection direction, const std::string& bytes, int64_t atMs) {
    // The row that drops out is announced before the new one comes in, so
    // that the view and the filter never see both at once.
    if (m_store.Full()) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_store.DropOldest();
        endRemoveRows();
    }
    // Counted after the drop: a full store of 3 records goes down to 2, and the new one comes in
    // as row 2.
    const int row = static_cast<int>(m_store.Records().size());
    beginInsertRows(QModelIndex(), row, row);
    m_store.Add(direction, bytes, atMs);
    endInsertRows();
    // Read back from the store, since it is the store that works out code and meaning from the
    // bytes. The signal goes out after endInsertRows, so a slot that reads the model finds the row
    // in place.
    const TrafficRecord& record = m_store.Records().back();
    const QString code = Text(record.code);
    if (!code.isEmpty() && !m_codes.contains(code)) {
        m_codes.insert(code);
        emit CodeSeen(code, ShownCommandMeaning(record.meaning));
    }
}

void TrafficModel::Clear() {
    // A reset covers the whole table in one step; views drop their selection and indexes with it.
    beginResetModel();
    m_store.Clear();
    endResetModel();
}

// A table has no child rows, so a valid parent gets 0.
int TrafficModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_store.Records().size());
}

int TrafficModel::columnCount(const QModelIndex& parent) const {
    // ColumnCount is the enumerator after the last column, so a column added before it is counted
    // by itself.
    return parent.isValid() ? 0 : ColumnCount;
}

// The special roles are answered first, each for its own columns; whatever else is not the display
// role gets an empty value, which leaves the view its default.
QVariant TrafficModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TrafficRecord& record = m_store.Records()[static_cast<size_t>(index.row())];
    if (role == Qt::ForegroundRole && index.column() == Checksum &&
        record.verdict == ChecksumVerdict::Bad)
        return QColor(Qt::red);
    if (role == Qt::TextAlignmentRole && (index.column() == Time || index.column() == ReplyTime))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // A long frame or meaning is whole in its tooltip.
    if (role == Qt::ToolTipRole && (index.column() == Command || index.column() == Frame))
        return data(index, Qt::DisplayRole);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case Time:
            return QString::number(record.atMs);
        case Direction:
            return ShownTrafficText(DirectionText(record.direction));
        case Command:
            // Code and meaning are joined by a blank; a code without a known meaning stands alone,
            // without a trailing blank.
            return record.meaning.empty()
                       ? Text(record.code)
                       : Text(record.code) + QLatin1Char(' ') + ShownCommandMeaning(record.meaning);
        case Checksum:
            return ShownTrafficText(VerdictText(record.verdict));
        case ReplyTime:
            // Blank when the record has no request to be timed against, which keeps it apart from
            // a reply after 0 ms.
            return record.sinceRequestMs ? QString::number(*record.sinceRequestMs) : QString();
        case Frame:
            // The frame as it went on the wire, never translated.
            return record.text.empty() ? ShownTrafficText(FrameColumnText(record))
                                       : Text(record.text);
        default:
            return {};
    }
}

QVariant TrafficModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Time:
            return tr("时间(ms)");
        case Direction:
            return tr("方向");
        case Command:
            return tr("命令");
        case Checksum:
            return tr("校验");
        case ReplyTime:
            return tr("应答(ms)");
        case Frame:
            return tr("帧");
        default:
            return {};
    }
}

TrafficFilterModel::TrafficFilterModel(TrafficModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source) {
    setSourceModel(source);
}

void TrafficFilterModel::SetFilter(const TrafficFilter& filter) {
    m_filter = filter;
    // Has every source row tested again with the new filter; without it the rows shown would still
    // be those of the old one.
    invalidateFilter();
}

// The row number indexes the store directly. The bounds test comes first because Records() must
// not be read past its end.
bool TrafficFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const auto& records = m_source->Store().Records();
    if (sourceRow < 0 || static_cast<size_t>(sourceRow) >= records.size()) return false;
    return Matches(records[static_cast<size_t>(sourceRow)], m_filter);
}

}  // namespace zevido
