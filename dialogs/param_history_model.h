#pragma once
// The rows of a controller's history list (the dialog "参数历史"): each
// snapshot and write once, newest first, with when, what (a read of how many
// parameters, or the parameter written with its old and new value and where
// the write came from), the engineer and laptop that made it, and where the
// record is kept: this laptop's file, the shared history server, or both.

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "history/controller_history.h"

namespace zevido {

// 修改, 导入, 对比 or 命令行: a write's source as the window names it.
QString ShownSource(WriteSource source);

class ParamHistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        kTime,
        kKind,
        kParameter,
        kOldValue,
        kNewValue,
        kSource,
        kEngineer,
        kLaptop,
        kKept,
        kColumnCount
    };
    // A written value as the list of the record's set shows it.
    using ValueFormat = std::function<QString(const HistoryRecord& record, uint16_t value)>;

    explicit ParamHistoryModel(ValueFormat format, QObject* parent = nullptr);

    void SetRecords(std::vector<HistoryRecord> records);
    const std::vector<HistoryRecord>& Records() const { return m_records; }

    // The record's id is the Qt::UserRole of every cell.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString Text(const HistoryRecord& record, int column) const;

    ValueFormat m_format;
    std::vector<HistoryRecord> m_records;
};

}  // namespace zevido
