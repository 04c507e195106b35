#pragma once
// The traffic monitor's table: the records of a `TrafficStore` as rows
// (time, direction, command, checksum, reply time, frame), and a filter
// proxy that shows the rows of one class or one command.

#include <QAbstractTableModel>
#include <QSet>
#include <QSortFilterProxyModel>

#include "core/wire/traffic_record.h"

namespace zevido {

class TrafficModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Time, Direction, Command, Checksum, ReplyTime, Frame, ColumnCount };

    explicit TrafficModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Adds a record; the oldest row goes first when the store is full.
    void Add(TrafficDirection direction, const std::string& bytes, int64_t atMs);
    void Clear();
    const TrafficStore& Store() const { return m_store; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A record with a code not seen before (for the filter's list).
    void CodeSeen(const QString& code, const QString& meaning);

private:
    TrafficStore m_store;
    QSet<QString> m_codes;
};

class TrafficFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TrafficFilterModel(TrafficModel* source, QObject* parent = nullptr);
    void SetFilter(const TrafficFilter& filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TrafficModel* m_source;
    TrafficFilter m_filter;
};

}  // namespace zevido
