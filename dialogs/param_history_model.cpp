/*
 * Turns a vector of history records into a read-only table with one row per record and a fixed set
 * of columns. Views call data, which finds the record by row and lets Text pick the wording by
 * column; a write fills the columns for values and source, a read leaves them empty. The rows
 * stand in the order SetRecords got them: nothing here sorts or filters.
 */
#include "dialogs/param_history_model.h"

namespace zevido {

namespace {
QString OrDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("—") : text;
}
}  // namespace

// Edit leaves the switch and takes the last return, as would a value outside the enum. With no
// default label, a compiler can warn when a new source has no case.
QString ShownSource(WriteSource source) {
    switch (source) {
        case WriteSource::Import:
            return ParamHistoryModel::tr("导入");
        case WriteSource::Compare:
            return ParamHistoryModel::tr("对比");
        case WriteSource::Cli:
            return ParamHistoryModel::tr("命令行");
        case WriteSource::Edit:
            break;
    }
    return ParamHistoryModel::tr("修改");
}

ParamHistoryModel::ParamHistoryModel(ValueFormat format, QObject* parent)
    : QAbstractTableModel(parent), m_format(std::move(format)) {}

void ParamHistoryModel::SetRecords(std::vector<HistoryRecord> records) {
    // The reset must enclose the swap: attached views drop their old indexes and read the new rows
    // afterwards.
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
}

int ParamHistoryModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children; without this a tree view would find
    // the whole table again under each row.
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int ParamHistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString ParamHistoryModel::Text(const HistoryRecord& r, int column) const {
    const bool write = r.kind == HistoryRecord::Kind::Write;
    switch (column) {
        case kTime:
            return r.at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case kKind:
            return write ? tr("写入") : tr("读取");
        case kParameter:
            // A write to number 12 reads F12; a snapshot shows how many values it holds.
            return write ? QStringLiteral("F%1").arg(r.number) : tr("%1 个参数").arg(r.valueCount);
        case kOldValue:
            // The formatter gets the whole record, not just the value, and must be set: calling an
            // empty std::function throws.
            return write ? m_format(r, r.oldValue) : QString();
        case kNewValue:
            return write ? m_format(r, r.newValue) : QString();
        case kSource:
            return write ? ShownSource(r.source) : QString();
        case kEngineer:
            return OrDash(r.author.engineer);
        case kLaptop:
            return OrDash(r.author.laptop);
        case kKept:
            // Both places first; after that a record not in the local file reads as the server's.
            if (r.inLocalFile && r.onServer) return tr("本机和服务器");
            return r.inLocalFile ? tr("本机") : tr("服务器");
        default:
            return {};
    }
}

QVariant ParamHistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const HistoryRecord& r = m_records[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return Text(r, index.column());
        case Qt::ToolTipRole: {
            // Who made it, whole, also where a narrow column cuts the name.
            QString who =
                tr("工程师 %1，电脑 %2").arg(OrDash(r.author.engineer), OrDash(r.author.laptop));
            if (r.received) who += tr("（另一台电脑的记录，来自共享历史）");
            return who;
        }
        case Qt::TextAlignmentRole:
            if (index.column() == kOldValue || index.column() == kNewValue)
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case Qt::UserRole:
            return r.uid;
        default:
            return {};
    }
}

QVariant ParamHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case kTime:
            return tr("时间");
        case kKind:
            return tr("记录");
        case kParameter:
            return tr("参数");
        case kOldValue:
            return tr("原值");
        case kNewValue:
            return tr("新值");
        case kSource:
            return tr("来源");
        case kEngineer:
            return tr("工程师");
        case kLaptop:
            return tr("电脑");
        case kKept:
            return tr("保存在");
        default:
            return {};
    }
}

}  // namespace zevido
